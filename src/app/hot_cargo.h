// The whole game: which objects live on which screen, and what lies behind them.
#pragma once

#include "front_end/ad_ctrl.h"
#include "runtime/runtime.h"
#include "shared/game.h"

namespace hotcargo {

class HotCargo final : public Runtime {
public:
    // Launches into the title.
    explicit HotCargo(const Platform& platform);

    Game& game() { return game_; }

private:
    void populate(Screen screen) override;
    void draw_backdrop(Canvas& canvas) override;

    Game game_;
    front_end::AdCtrl ad_ctrl_;
};

}  // namespace hotcargo
