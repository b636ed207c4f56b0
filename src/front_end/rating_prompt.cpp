#include "front_end/rating_prompt.h"

#include "shared/setting_keys.h"
#include "shared/tap_feedback.h"

namespace hotcargo::front_end {
namespace {

// How long the title stays shut after the touch that ends the prompt.
constexpr int closing_frames = 2;

}  // namespace

bool count_play(Settings& settings) {
    using namespace prompt_counters;
    const double count = plays.read(settings);
    if (first_play.read(settings) == 1) plays.write(settings, count + 1);
    return (count == 3 || count == 6) && clicked.read(settings) == 0;
}

Box RatingPrompt::bounds() const {
    return under_exit_prompt_ ? Box{} : art::rating_panel.bounds(screen_centre);
}

void RatingPrompt::on_alarm0() {
    game_.title.hider = false;
    remove();
}

void RatingPrompt::on_press() {
    tap_feedback(game_, second_click_sound);
    game_.platform.links.open(Link::store);
    prompt_counters::clicked.write(game_.platform.settings, 1);
    // Play and Options lie beneath, and would take this touch's release.
    game_.ctrl.debounce.released = false;
    title_menu_.reopen_in(closing_frames);
    remove();
}

void RatingPrompt::on_global_release(Point /*at*/) {
    // A restart happens on a press, and the end of that touch is no answer to the prompt.
    if (!touched_) return;
    tap_feedback(game_, second_click_sound);
    set_alarm0(closing_frames);
}

void RatingPrompt::on_step(const FrameInput& /*input*/) {
    game_.title.hider = true;
    // Noted ahead of the press, since a press on No has closed the exit prompt before it gets here.
    under_exit_prompt_ = game_.ctrl.exitgame;
}

void RatingPrompt::on_draw(Canvas& canvas) {
    canvas.sprite(art::rating_panel, screen_centre);
}

}  // namespace hotcargo::front_end
