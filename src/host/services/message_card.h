// The card on which a service says what happened, so that no tap on it looks dead.
#pragma once

#include "platform/draw_list.h"

namespace hotcargo::host {

// Each is a frame of the card.
enum class Message { signed_in, page_not_set, page_not_opened };

inline constexpr Sprite message_card{"services", "message_card", {360, 210}, Origin::centre, 3};

// For the overlay: the card over the dimmed game.
inline DrawList card_saying(Message message) {
    constexpr Box bounds = message_card.bounds(screen_centre);
    return {{},
            {DrawRect{screen_box, black, 0.8},
             DrawSprite{message_card, static_cast<int>(message), bounds, bounds}}};
}

}  // namespace hotcargo::host
