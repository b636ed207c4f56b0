/*
 * Starts a new game from a map: the city pressed becomes both the home and the place where play
 * begins. A prompt may lie over the map first, and the selector keeps a pointer to it and ignores
 * presses until it is removed.
 */
#include "front_end/home_pick.h"

#include "shared/setting_keys.h"
#include "shared/tap_feedback.h"

namespace hotcargo::front_end {
namespace {

constexpr Point prompt_corner = art::first_play_panel.bounds(screen_centre).corner();
constexpr Box tutorial_button = Box{20, 215, 183, 255} + prompt_corner;
constexpr Box skip_button = Box{200, 215, 362, 255} + prompt_corner;

}  // namespace

void FirstPlayPrompt::on_global_release(Point at) {
    if (tutorial_button.contains(at)) {
        tap_feedback(game_, second_click_sound);
        game_.stage.enter(Screen::tutorial);
    } else if (skip_button.contains(at)) {
        tap_feedback(game_, second_click_sound);
        remove();
    }
}

void FirstPlayPrompt::on_draw(Canvas& canvas) {
    canvas.sprite(art::first_play_panel, screen_centre);
}

void SafeHouseSelector::on_create() {
    Settings& settings = game_.platform.settings;
    if (prompt_counters::first_play.read(settings) != 0) return;
    prompt_ = &runtime_.spawn<FirstPlayPrompt>(game_);
    // Written when the prompt appears rather than when it is answered, so it does not come back
    // even if it is left unanswered.
    prompt_counters::first_play.write(settings, 1);
}

void SafeHouseSelector::on_global_press(Point at) {
    // The prompt acts on release, so the press that begins a tap on its skip button still finds it
    // there and cannot pick the city beneath.
    if (prompt_ && !prompt_->removed()) return;

    GameState& state = game_.state;
    state.times = 0;
    state.timem = state.maxm;

    if (const CityInfo* city = city_at(at)) {
        tap_feedback(game_, second_click_sound);
        state.safe_house_room = city->id;
        state.room_at = city->id;
        state.travel = false;
        game_.stage.enter(Screen::city);
    }
}

void SafeHouseSelector::on_draw(Canvas& canvas) {
    canvas.sprite(art::travel_map, {});
    canvas.sprite(art::home_pick_caption, {240, 612});
}

}  // namespace hotcargo::front_end
