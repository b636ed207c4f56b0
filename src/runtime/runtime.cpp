/*
 * Drives the screens frame by frame: alarms, then input, then steps, then either a change of
 * screen or a drawing. A change asked for by a handler is carried out at the end of a frame, once
 * the object list is no longer being walked. The resident outlives the screens and takes its turn
 * after the screen's own objects.
 */
#include "runtime/runtime.h"

namespace hotcargo {
namespace {

bool runs_out(int& alarm) {
    // A count of 1 fires at the next check; 0 means off, and a fired alarm stays off until it is
    // set again.
    return alarm > 0 && --alarm == 0;
}

}  // namespace

// Once a change of screen has been asked for, no further handler of the old screen runs.
template <class Handler>
void Runtime::each_object(Handler handler) {
    const auto run = [&](ScreenObject& object) {
        // Tested before each call, so the handler that asks for the change still finishes.
        if (!stage_.change_ && !object.removed_) handler(object);
    };
    // NOLINTNEXTLINE(modernize-loop-convert): a handler may spawn, which moves the vector.
    for (std::size_t i = 0; i < objects_.size(); ++i) run(*objects_[i]);
    run(*resident_);
}

void Runtime::launch(ScreenObject& resident) {
    resident_ = &resident;
    resident.on_create();
    stage_.restart();
    change_screen();
}

void Runtime::run_frame(const FrameInput& input) {
    if (has_quit_) return;

    fire_alarms();
    deliver_input(input);
    each_object([&](ScreenObject& object) { object.on_step(input); });

    // The old picture stands for this one frame: the new screen draws after its first rules.
    if (stage_.change_) {
        change_screen();
    } else {
        draw();
    }
}

void Runtime::fire_alarms() {
    each_object([](ScreenObject& object) {
        if (runs_out(object.alarm0_)) object.on_alarm0();
    });
    each_object([](ScreenObject& object) {
        if (runs_out(object.alarm1_)) object.on_alarm1();
    });
}

void Runtime::deliver_input(const FrameInput& input) {
    // Shifted by the view once, so every handler gets the same point even if one of them moves the
    // view.
    const Point at = input.pointer + stage_.view;
    if (input.back_pressed) each_object([](ScreenObject& object) { object.on_back_key(); });
    if (input.pressed) {
        each_object([&](ScreenObject& object) { object.on_global_press(at); });
        each_object([&](ScreenObject& object) {
            if (object.bounds().contains(at)) object.on_press();
        });
    }
    if (input.released) each_object([&](ScreenObject& object) { object.on_global_release(at); });
}

void Runtime::draw() {
    canvas_.begin(stage_.view);
    draw_backdrop(canvas_);

    const std::size_t controller_from = canvas_.mark();
    std::size_t controller_to = controller_from;
    each_object([&](ScreenObject& object) {
        object.on_draw(canvas_);
        // The first object is the one lifted over the rest, the resident included, so a screen has
        // to hold at least one.
        if (&object == objects_.front().get()) controller_to = canvas_.mark();
    });
    canvas_.raise(controller_from, controller_to);
}

void Runtime::change_screen() {
    using Kind = Stage::Change::Kind;
    // Emptied first, or each_object would skip the handlers below. A request that one of them
    // makes waits for the end of the next frame.
    const Stage::Change change = *std::exchange(stage_.change_, std::nullopt);
    if (change.kind == Kind::quit) {
        has_quit_ = true;
        return;
    }

    objects_.clear();
    stage_.screen_ = change.screen;
    stage_.view = change.view;
    populate(change.screen);
    // Restoring stops here: no entry handler runs, so nothing is created or started anew.
    if (change.kind == Kind::restore) return;

    each_object([&](ScreenObject& object) {
        // The resident was created once, at launch.
        if (&object != resident_) object.on_create();
    });
    if (change.kind == Kind::restart) {
        canvas_.set_alpha(1);  // as at launch, whatever the last game was fading in
        each_object([](ScreenObject& object) { object.on_game_start(); });
    }
    each_object([](ScreenObject& object) { object.on_room_start(); });
}

}  // namespace hotcargo
