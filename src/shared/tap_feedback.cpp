/*
 * Answers a tap with a haptic pulse and a sound, each allowed by its own flag in the game state,
 * so switching one off leaves the other working. The pulse comes first in both kinds of feedback.
 */
#include "shared/tap_feedback.h"

namespace hotcargo {
namespace {

void pulse(const Game& game) {
    constexpr double strength = 0.2;
    if (game.state.haptic) game.platform.haptics.pulse(strength);
}

}  // namespace

void tap_feedback(const Game& game, Sound sound) {
    pulse(game);
    if (!game.state.sound) return;
    game.platform.audio.stop(sound);
    game.platform.audio.play(sound);
}

void page_feedback(const Game& game, Sound sound) {
    pulse(game);
    if (game.state.sound) game.platform.audio.play(sound);
}

void accept_tap(Game& game, Sound sound) {
    game.ctrl.debounce.restart();
    tap_feedback(game, sound);
}

}  // namespace hotcargo
