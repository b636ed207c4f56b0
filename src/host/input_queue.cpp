/*
 * Events wait in one queue, and next_frame takes them from the front until one of them fills the
 * frame. Two views of the input are kept apart: touching_ and finger_ follow the newest event
 * queued, while pointer_ and back_held_ follow what the frames have been told.
 */
#include "host/input_queue.h"

namespace hotcargo::host {

void InputQueue::press(Point at) {
    if (touching_) return;
    touching_ = true;
    finger_ = at;
    events_.push_back({Kind::press, at});
}

void InputQueue::move(Point to) {
    if (!touching_ || to == finger_) return;
    finger_ = to;
    events_.push_back({Kind::move, to});
}

void InputQueue::release(Point at) {
    if (!touching_) return;
    // A release event carries no place, so a changed one goes ahead as a move, while touching_
    // still lets it through.
    move(at);
    touching_ = false;
    events_.push_back({Kind::release});
}

void InputQueue::back_down() {
    events_.push_back({Kind::back_down});
}

void InputQueue::back_up() {
    events_.push_back({Kind::back_up});
}

void InputQueue::menu() {
    events_.push_back({Kind::menu});
}

void InputQueue::let_go() {
    release(finger_);
    back_up();
}

// A press, a move and a release that come together take three frames: the press fills the first,
// the second takes the move and stops before the release, and the third gets the release.
FrameInput InputQueue::next_frame() {
    FrameInput input;
    bool moved = false;
    bool full = false;
    while (!full && !events_.empty()) {
        const Event event = events_.front();
        // A drag ends with its release, so the game gets a frame with the finger's last move first.
        if (event.kind == Kind::release && moved) break;
        events_.pop_front();

        switch (event.kind) {
            case Kind::move:
                pointer_ = event.at;
                moved = true;
                break;
            case Kind::back_up: back_held_ = false; break;
            case Kind::press:
                pointer_ = event.at;
                full = input.pressed = true;
                break;
            case Kind::release: full = input.released = true; break;
            case Kind::back_down: full = back_held_ = input.back_pressed = true; break;
            case Kind::menu: full = input.menu_pressed = true; break;
        }
    }
    input.pointer = pointer_;
    input.back_held = back_held_;
    return input;
}

}  // namespace hotcargo::host
