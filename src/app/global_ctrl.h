// The game controller. One lives on every screen, and hands each event to the code that owns it.
#pragma once

#include <functional>

#include "front_end/ad_ctrl.h"
#include "runtime/screen_object.h"
#include "shared/game.h"

namespace hotcargo {

class GlobalCtrl final : public ScreenObject {
public:
    GlobalCtrl(Game& game, front_end::AdCtrl& ad_ctrl) : game_(game), ad_ctrl_(ad_ctrl) {}

    // Puts up the rate-us prompt. Set on the title, which is where every game start happens.
    std::function<void()> ask_for_rating;

    void on_create() override;
    void on_game_start() override;
    void on_room_start() override;
    void on_alarm1() override;
    void on_global_press(Point at) override;
    void on_global_release(Point at) override;
    void on_step(const FrameInput& input) override;
    void on_draw(Canvas& canvas) override;

private:
    Game& game_;
    front_end::AdCtrl& ad_ctrl_;
};

}  // namespace hotcargo
