// The game as its host sees it: one frame's input goes in, and a draw list comes out.
#pragma once

#include "platform/draw_list.h"
#include "platform/geometry.h"
#include "platform/interface.h"

namespace hotcargo {

inline constexpr int frames_per_second = 30;

struct FrameInput {
    Point pointer = {};  // where the finger is or last was, on the screen
    bool pressed = false;
    bool released = false;
    bool back_pressed = false;
    bool back_held = false;  // in every frame of the hold, the first included
    bool menu_pressed = false;

    friend bool operator==(const FrameInput&, const FrameInput&) = default;
};

class Program : public Interface {
public:
    virtual void run_frame(const FrameInput& input) = 0;
    virtual const DrawList& draw_list() const = 0;
    virtual bool has_quit() const = 0;
};

}  // namespace hotcargo
