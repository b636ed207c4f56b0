// The title's own menu: Play, the choice between a new game and the saved one, and the options.
#pragma once

#include "runtime/screen_object.h"
#include "shared/game.h"

namespace hotcargo::front_end {

// Its buttons act where the finger is lifted.
class MainScreenCtrl final : public ScreenObject {
public:
    explicit MainScreenCtrl(Game& game) : game_(game), title_(game.title) {}

    void on_create() override;
    void on_alarm0() override { title_.newload = false; }
    void on_alarm1() override { title_.hider = false; }
    void on_global_press(Point at) override;
    void on_global_release(Point at) override;
    void on_step(const FrameInput& input) override;
    void on_draw(Canvas& canvas) override;

private:
    bool menu_takes_taps() const;
    void chooser_release(Point at);
    void play_release(Point at);
    void options_button_release(Point at);

    Game& game_;
    TitleFlags& title_;
};

}  // namespace hotcargo::front_end
