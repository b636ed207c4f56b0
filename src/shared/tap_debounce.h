// The counter that keeps one press from acting twice.
#pragma once

namespace hotcargo {

// The first frame after an accepted tap in which a control takes the next one.
// Each value is the highest `timeout` that it admits.
enum class Wait {
    next_frame = 0,
    second_frame = -1,
    twelfth_frame = -11,
};

struct TapDebounce {
    int timeout = 5;       // falls by one in every frame
    bool released = true;  // false: the coming release counts as a tap too

    bool admits(Wait wait) const { return timeout <= static_cast<int>(wait); }
    void restart() { timeout = 1; }

    friend bool operator==(const TapDebounce&, const TapDebounce&) = default;
};

}  // namespace hotcargo
