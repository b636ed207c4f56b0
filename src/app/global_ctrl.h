// The game controller. One lives on every screen, and hands each event to the code that owns it.
#pragma once

#include "front_end/ad_ctrl.h"
#include "runtime/screen_object.h"
#include "shared/game.h"

namespace hotcargo {

class GlobalCtrl final : public ScreenObject {
public:
    GlobalCtrl(Game& game, front_end::AdCtrl& ad_ctrl) : game_(game), ad_ctrl_(ad_ctrl) {}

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
