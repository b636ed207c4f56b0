// The game's one way of rounding.
#pragma once

#include <cmath>

namespace hotcargo {

// To the nearest whole number; an exact half goes up, towards plus infinity.
inline double round_half_up(double value) {
    const double below = std::floor(value);
    return below + (value - below >= 0.5 ? 1 : 0);
}

}  // namespace hotcargo
