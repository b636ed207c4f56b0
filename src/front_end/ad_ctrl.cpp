/*
 * Puts the banner back at the bottom on a timer that re-arms itself, except on the title and the
 * tutorial, and shows an interstitial only if one is available.
 */
#include "front_end/ad_ctrl.h"

#include "shared/banner.h"

namespace hotcargo::front_end {

void AdCtrl::on_create() {
    set_alarm1(1);
    ads_.enable_banner(banner_bottom_place(ads_));
}

void AdCtrl::on_alarm0() {
    if (ads_.interstitial_available()) ads_.show_interstitial();
}

void AdCtrl::on_alarm1() {
    if (!game_.on(Screen::title) && !game_.on(Screen::tutorial)) {
        ads_.move_banner(banner_bottom_place(ads_));
    }
    set_alarm1(10);
}

}  // namespace hotcargo::front_end
