// Runs the objects of the current screen in the frame's fixed order, and changes screens.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/program.h"
#include "runtime/canvas.h"
#include "runtime/screen_object.h"
#include "runtime/stage.h"

namespace hotcargo {

class Runtime : public Program {
public:
    void run_frame(const FrameInput& input) final;
    const DrawList& draw_list() const final { return canvas_.draw_list(); }
    bool has_quit() const final { return has_quit_; }

    // Puts an object on the current screen, where it stays until the screen changes. The first is
    // the screen's controller: it runs before the others in every phase, and what it draws lies on
    // top of theirs.
    template <class Object, class... Args>
    Object& spawn(Args&&... args) {
        auto object = std::make_unique<Object>(std::forward<Args>(args)...);
        Object& spawned = *object;
        objects_.push_back(std::move(object));
        return spawned;
    }

protected:
    // Enters the title for the first time. `resident` is created once and then lives on every
    // screen, after that screen's own objects.
    void launch(ScreenObject& resident);

    // Spawns the objects that a screen starts with.
    virtual void populate(Screen screen) = 0;
    virtual void draw_backdrop(Canvas& canvas) = 0;

    Stage& stage() { return stage_; }

private:
    template <class Handler>
    void each_object(Handler handler);
    void fire_alarms();
    void deliver_input(const FrameInput& input);
    void draw();
    void change_screen();

    Stage stage_;
    Canvas canvas_;
    std::vector<std::unique_ptr<ScreenObject>> objects_;
    ScreenObject* resident_ = nullptr;
    bool has_quit_ = false;
};

}  // namespace hotcargo
