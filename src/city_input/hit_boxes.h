// The boxes that several groups of controls share, as they lie on the screen.
#pragma once

#include "platform/geometry.h"

namespace hotcargo::city_input {

// Of every dialog, on the market row or in the safe house.
inline constexpr Box slider_box{100, 340, 380, 368};
inline constexpr Box cancel_box{78, 387, 237, 454};
inline constexpr Box confirm_box{239, 388, 400, 455};

// Of the panel that offers a tier or the safe house.
inline constexpr Box purchase_box{100, 358, 377, 427};

// A box across the whole width, of which only the height is tested.
struct Band {
    double top;
    double bottom;

    constexpr bool contains(Point at) const { return top < at.y && at.y < bottom; }
};

}  // namespace hotcargo::city_input
