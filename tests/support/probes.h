// Presses that find out where a control's box really lies.
#pragma once

#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "support/drawn.h"

namespace hotcargo::test {

struct Probe {
    Point at;
    bool inside;
};

// Just inside two corners, and exactly on each edge that is not also the screen's.
inline std::vector<Probe> probes_of(const Box& box) {
    const Point centre = box.centre();
    std::vector<Probe> probes{
        {{box.left + 0.5, box.top + 0.5}, true},
        {{box.right - 0.5, box.bottom - 0.5}, true},
        {{box.left, centre.y}, false},
        {{box.right, centre.y}, false},
        {{centre.x, box.top}, false},
        {{centre.x, box.bottom}, false},
    };
    std::erase_if(probes, [](const Probe& probe) { return !screen_box.contains(probe.at); });
    return probes;
}

inline void expect_tap_area(const Box& box, const std::function<bool(Point)>& acts) {
    for (const auto& [at, inside] : probes_of(box)) EXPECT_EQ(acts(at), inside) << "at " << at;
}

}  // namespace hotcargo::test
