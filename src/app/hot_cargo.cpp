/*
 * Fills each screen with the objects that run it and paints what lies behind them. The global
 * controller joins every screen first and one object particular to that screen follows, all of
 * them given the same game_. The backdrop is picked by the stage's current screen.
 */
#include "app/hot_cargo.h"

#include "app/global_ctrl.h"
#include "city_draw/frame.h"
#include "city_input/travel_bar.h"
#include "front_end/home_pick.h"
#include "front_end/main_screen_ctrl.h"
#include "front_end/tutorial_ctrl.h"

namespace hotcargo {

// ad_ctrl_ is built from game_, and members are built in the order the class declares them, so
// game_ has to stay declared first.
HotCargo::HotCargo(const Platform& platform) : game_{platform, stage()}, ad_ctrl_(game_) {
    launch(ad_ctrl_);
}

void HotCargo::populate(Screen screen) {
    spawn<GlobalCtrl>(game_, ad_ctrl_);
    switch (screen) {
        case Screen::title: spawn<front_end::MainScreenCtrl>(game_, *this); break;
        case Screen::home_pick: spawn<front_end::SafeHouseSelector>(game_, *this); break;
        case Screen::tutorial: spawn<front_end::TutorialCtrl>(game_); break;
        case Screen::city: spawn<city_input::TravelBar>(game_); break;
    }
}

void HotCargo::draw_backdrop(Canvas& canvas) {
    switch (stage().screen()) {
        case Screen::title: canvas.sprite(art::title_backdrop, {}); break;
        case Screen::home_pick: break;  // the map covers everything
        case Screen::tutorial: canvas.sprite(art::tutorial_backdrop, {}); break;
        case Screen::city: city_draw::draw_backdrop(canvas, game_.state, stage().view); break;
    }
}

}  // namespace hotcargo
