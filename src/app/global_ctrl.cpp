#include "app/global_ctrl.h"

#include "city_draw/frame.h"
#include "city_input/press.h"
#include "rules/screen_entry.h"
#include "rules/step.h"

namespace hotcargo {

void GlobalCtrl::on_create() {
    rules::on_create(game_);
    if (!game_.on(Screen::city)) return;

    set_alarm1(1);
    if (rules::interstitial_due(game_.state)) ad_ctrl_.request_interstitial();
}

void GlobalCtrl::on_game_start() {
    rules::on_game_start(game_.state);
}

void GlobalCtrl::on_room_start() {
    rules::on_room_start(game_);
}

// A city opens on the page that the player last had, with no slide from the first.
void GlobalCtrl::on_alarm1() {
    game_.stage.view.x = page_left(game_.state.page);
}

void GlobalCtrl::on_global_press(Point at) {
    city_input::on_global_press(game_, at);
}

void GlobalCtrl::on_global_release(Point /*at*/) {
    rules::on_global_release(game_.ctrl);
}

void GlobalCtrl::on_step(const FrameInput& input) {
    rules::on_step(game_, input);
}

void GlobalCtrl::on_draw(Canvas& canvas) {
    city_draw::on_draw(canvas, game_);
}

}  // namespace hotcargo
