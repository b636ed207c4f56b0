// Turns touches and keys, which come at any time, into one record for each game frame.
#pragma once

#include <deque>

#include "platform/program.h"

namespace hotcargo::host {

// A frame gets at most one press, release or key, in the order in which they happened. So the
// briefest tap still spans two frames, and nothing is lost to a frame that changes the screen.
class InputQueue {
public:
    void press(Point at);
    void move(Point to);
    void release(Point at);
    void back_down();
    void back_up();
    void menu();
    // The window has lost the focus, and will not hear of the finger or the key coming up.
    void let_go();

    FrameInput next_frame();

private:
    enum class Kind { press, move, release, back_down, back_up, menu };
    struct Event {
        Kind kind;
        Point at = {};
    };

    std::deque<Event> events_;

    // As of the newest event.
    bool touching_ = false;
    Point finger_;

    // As of the latest frame.
    Point pointer_;
    bool back_held_ = false;
};

}  // namespace hotcargo::host
