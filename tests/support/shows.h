// Matchers for the lines of a drawn frame.
#pragma once

#include <algorithm>
#include <string>

#include <gmock/gmock.h>

#include "support/player.h"

namespace hotcargo::test {

MATCHER_P(HasRun, run, "") {
    return !std::ranges::search(arg, run).empty();
}

// These lines, one straight after the other.
inline auto Shows(const Lines& run) {
    return HasRun(run);
}

inline auto ShowsNo(const std::string& text) {
    return testing::Not(testing::Contains(testing::HasSubstr(text)));
}

// A line that starts with each of these, in this order, whatever lies between them.
MATCHER_P(HasLayers, starts, "") {
    auto next = starts.begin();
    for (const std::string& line : arg) {
        if (next != starts.end() && line.starts_with(*next)) ++next;
    }
    return next == starts.end();
}

inline auto ShowsInOrder(const Lines& starts) {
    return HasLayers(starts);
}

}  // namespace hotcargo::test
