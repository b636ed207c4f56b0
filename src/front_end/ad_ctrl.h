// Keeps the advertisement banner in its place, and shows an interstitial when asked to.
#pragma once

#include "runtime/screen_object.h"
#include "shared/game.h"

namespace hotcargo::front_end {

// One lives for the whole game. A screen that must not show the banner moves it away in its
// per-frame rules, which come after this object's timers and so have the last word.
class AdCtrl final : public ScreenObject {
public:
    explicit AdCtrl(const Game& game) : game_(game), ads_(game.platform.ads) {}

    void request_interstitial() { set_alarm0(5); }

    void on_create() override;
    void on_alarm0() override;
    void on_alarm1() override;

private:
    const Game& game_;
    Ads& ads_;
};

}  // namespace hotcargo::front_end
