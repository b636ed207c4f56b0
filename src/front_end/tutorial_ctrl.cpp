#include "front_end/tutorial_ctrl.h"

#include "front_end/tutorial_pages.h"
#include "shared/banner.h"
#include "shared/tap_feedback.h"

namespace hotcargo::front_end {

void TutorialCtrl::on_create() {
    pages_ = tutorial_pages(game_.state);
    // To the controller this is the title, so that entering it is no arrival and saves nothing.
    game_.state.room_at = Room::main;
}

void TutorialCtrl::on_global_release(Point /*at*/) {
    if (tutpage_ == maxtut()) {
        page_feedback(game_, click_sound);
        game_.stage.restart();
    } else if (game_.ctrl.debounce.admits(Wait::second_frame)) {
        ++tutpage_;
        page_feedback(game_, click_sound);
    }
}

void TutorialCtrl::on_step(const FrameInput& input) {
    if (input.back_pressed) game_.stage.restart();
    game_.platform.ads.move_banner(banner_off_screen);
}

void TutorialCtrl::on_draw(Canvas& canvas) {
    draw_tutorial_page(canvas, pages_[tutpage_ - 1]);
}

}  // namespace hotcargo::front_end
