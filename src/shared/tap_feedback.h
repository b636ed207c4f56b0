// What the player feels and hears when a tap is accepted.
#pragma once

#include <array>

#include "platform/platform.h"
#include "shared/game.h"

namespace hotcargo {

inline constexpr Sound click_sound{"click"};                // menus and the travel bar
inline constexpr Sound second_click_sound{"second_click"};  // everything else
inline constexpr Sound page_turn_sound{"page_turn"};
inline constexpr std::array all_sounds{click_sound, second_click_sound, page_turn_sound};

// A pulse and the sound from its start, as far as the options allow.
void tap_feedback(const Game& game, Sound sound);
// The same, but a sound that is still playing rings on.
void page_feedback(const Game& game, Sound sound);

// Restarts the debounce and gives the feedback: how most controls end.
void accept_tap(Game& game, Sound sound);

}  // namespace hotcargo
