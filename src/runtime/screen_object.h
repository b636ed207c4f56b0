// Something that lives on a screen and reacts to it through handlers.
#pragma once

#include "platform/interface.h"
#include "platform/program.h"
#include "runtime/canvas.h"

namespace hotcargo {

// The handlers stand in the order in which they run. Pointer positions are on the screen's sheet.
class ScreenObject : public Interface {
public:
    // Once, when the screen is entered.
    virtual void on_create() {}
    virtual void on_game_start() {}  // after a launch or a restart only
    virtual void on_room_start() {}

    // In every frame that calls for them.
    virtual void on_alarm0() {}
    virtual void on_alarm1() {}
    virtual void on_back_key() {}
    virtual void on_global_press(Point /*at*/) {}
    virtual void on_press() {}  // a press inside bounds()
    virtual void on_global_release(Point /*at*/) {}
    virtual void on_step(const FrameInput& /*input*/) {}
    virtual void on_draw(Canvas& /*canvas*/) {}

    virtual Box bounds() const { return {}; }

    // Its handler runs at the start of the frame that lies `frames` ahead.
    void set_alarm0(int frames) { alarm0_ = frames; }
    void set_alarm1(int frames) { alarm1_ = frames; }

    bool removed() const { return removed_; }

protected:
    // No handler of this object runs again.
    void remove() { removed_ = true; }

private:
    friend class Runtime;

    int alarm0_ = 0;  // frames left; 0 when not running
    int alarm1_ = 0;
    bool removed_ = false;
};

}  // namespace hotcargo
