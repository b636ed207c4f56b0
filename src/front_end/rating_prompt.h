// The prompt that stands over the title at two game starts and asks for a rating.
#pragma once

#include "front_end/main_screen_ctrl.h"
#include "runtime/screen_object.h"
#include "shared/game.h"

namespace hotcargo::front_end {

// Counts this start of the game, and tells whether it is one that asks for a rating.
bool count_play(Settings& settings);

// A press on it opens the store; any other touch dismisses it.
class RatingPrompt final : public ScreenObject {
public:
    RatingPrompt(Game& game, MainScreenCtrl& title_menu) : game_(game), title_menu_(title_menu) {}

    Box bounds() const override;
    void on_alarm0() override;
    void on_global_press(Point /*at*/) override { touched_ = true; }
    void on_press() override;
    void on_global_release(Point at) override;
    void on_step(const FrameInput& input) override;
    void on_draw(Canvas& canvas) override;

private:
    Game& game_;
    MainScreenCtrl& title_menu_;
    bool touched_ = false;
    bool under_exit_prompt_ = false;
};

}  // namespace hotcargo::front_end
