// The title's own menu: Play, the choice between a new game and the saved one, and the options.
#pragma once

#include "runtime/runtime.h"
#include "runtime/screen_object.h"
#include "shared/game.h"

namespace hotcargo::front_end {

// Its buttons act where the finger is lifted.
class MainScreenCtrl final : public ScreenObject {
public:
    MainScreenCtrl(Game& game, Runtime& runtime)
        : game_(game), title_(game.title), runtime_(runtime) {}

    // Takes taps again, this many frames after the rate-us prompt has gone.
    void reopen_in(int frames) { set_alarm1(frames); }

    void on_create() override;
    void on_game_start() override;
    void on_alarm0() override { title_.newload = false; }
    void on_alarm1() override { title_.hider = false; }
    void on_global_press(Point at) override;
    void on_global_release(Point at) override;
    void on_step(const FrameInput& input) override;
    void on_draw(Canvas& canvas) override;

private:
    bool menu_takes_taps() const;
    // These two tell whether they took the release.
    bool chooser_release(Point at);
    bool play_release(Point at);
    void options_button_release(Point at);

    Game& game_;
    TitleFlags& title_;
    Runtime& runtime_;
};

}  // namespace hotcargo::front_end
