/*
 * Handles releases on the open options panel and draws it. A release does at most one thing: close
 * the legal notice, flip a setting, follow a link or open the notice. Settings are stored as
 * numbers and mirrored in game.state; drawing reads the stored ones.
 */
#include "front_end/options_menu.h"

#include "shared/setting_keys.h"
#include "shared/tap_feedback.h"

namespace hotcargo::front_end {
namespace {

constexpr Box haptic_toggle{328, 89, 441, 151};
constexpr Box sound_toggle{328, 176, 441, 238};
constexpr Box store_link{56, 392, 422, 454};
constexpr Box social_link{56, 499, 422, 561};
constexpr Box legal_box{56, 607, 422, 669};

bool is_off(const Setting& option, Settings& settings) {
    return option.read(settings) == 0;
}

// The tap gives its feedback by the new setting, so that switching one on demonstrates it.
void toggle(Game& game, const Setting& option, bool& mirror) {
    // The stored value decides, not the mirror: a stored 0 makes the mirror true and writes 1, and
    // any other value makes it false and writes 0.
    mirror = is_off(option, game.platform.settings);
    option.write(game.platform.settings, mirror ? 1 : 0);
    tap_feedback(game, click_sound);
}

void follow(Game& game, Link link) {
    game.ctrl.debounce.restart();
    game.platform.audio.stop_all();
    game.platform.links.open(link);
}

void show_legal_notice(Game& game, bool shown) {
    game.title.legal = shown;
    game.ctrl.debounce.restart();
}

}  // namespace

void options_menu_release(Game& game, Point at) {
    if (!game.title.options || !game.ctrl.debounce.admits(Wait::second_frame)) return;

    // The notice is tested first because options stays set beneath it; otherwise the tap that
    // closes it would work whatever toggle or link lies under the finger.
    if (game.title.legal) {
        show_legal_notice(game, false);
    } else if (haptic_toggle.contains(at)) {
        toggle(game, option_settings::haptic, game.state.haptic);
    } else if (sound_toggle.contains(at)) {
        toggle(game, option_settings::sound, game.state.sound);
    } else if (social_link.contains(at)) {
        follow(game, Link::social);
    } else if (store_link.contains(at)) {
        follow(game, Link::store);
    } else if (legal_box.contains(at)) {
        show_legal_notice(game, true);
    }
}

void draw_options_menu(Canvas& canvas, const TitleFlags& title, Settings& settings) {
    if (title.options) {
        canvas.sprite(art::options_panel, {});
        if (is_off(option_settings::haptic, settings)) {
            // The marker takes its place from the box that takes the tap, so moving the box moves
            // both.
            canvas.sprite(art::off_marker, haptic_toggle.corner());
        }
        if (is_off(option_settings::sound, settings)) {
            canvas.sprite(art::off_marker, sound_toggle.corner());
        }
    }
    if (title.legal) canvas.sprite(art::legal_panel, {});
}

}  // namespace hotcargo::front_end
