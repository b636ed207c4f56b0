#include "host/services/overlay.h"

#include <utility>

namespace hotcargo::host {

std::optional<FrameInput> Overlay::filter(FrameInput input) {
    if (picture_) {
        if (!input.pressed && !input.back_pressed) return std::nullopt;

        picture_.reset();
        own_touch_ = input.pressed;
        own_back_ = input.back_pressed;
        // A touch that began before the overlay came up still has to end for the game.
        if (!game_touch_) return std::nullopt;
        return FrameInput{.pointer = *std::exchange(game_touch_, std::nullopt), .released = true};
    }

    own_back_ = own_back_ && input.back_held && !input.back_pressed;
    if (own_back_) input.back_held = false;
    if (own_touch_ && input.released) own_touch_ = input.released = false;

    if (input.pressed) game_touch_ = input.pointer;
    if (input.released) game_touch_.reset();
    return input;
}

}  // namespace hotcargo::host
