// The advertisement banner's two places. It is never switched off, only moved off the display.
#pragma once

#include "platform/platform.h"

namespace hotcargo {

inline constexpr Point banner_off_screen{0, 5000};

inline Point banner_bottom_place(const Ads& ads) {
    constexpr double banner_share = 68.0 / 720;
    const double height = ads.display_height();
    return {0, height - height * banner_share};
}

}  // namespace hotcargo
