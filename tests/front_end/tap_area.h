// Feels out the edges of a control.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "support/drawn.h"

namespace hotcargo::test {

// `acts` must hold just inside the box's corners, and on none of its edges.
inline void expect_tap_area(const Box& box, const std::function<bool(Point)>& acts) {
    const Box inner = box.grown(-0.5);
    for (const Point inside : {inner.corner(), Point{inner.right, inner.bottom}}) {
        EXPECT_TRUE(acts(inside)) << "at " << inside;
    }
    const auto [x, y] = box.centre();
    for (const Point edge : {Point{box.left, y}, {box.right, y}, {x, box.top}, {x, box.bottom}}) {
        EXPECT_FALSE(acts(edge)) << "at " << edge;
    }
}

}  // namespace hotcargo::test
