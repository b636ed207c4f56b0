// What a service lays over the whole game: the leaderboards, a card or an interstitial.
#pragma once

#include <optional>

#include "platform/program.h"

namespace hotcargo::host {

// It stands until a tap or the back key. Meanwhile the game gets no frames.
class Overlay {
public:
    void show(DrawList picture) { picture_ = std::move(picture); }
    void hide() { picture_.reset(); }
    const std::optional<DrawList>& picture() const { return picture_; }

    // The game's share of a frame's input, or nothing if the game is to get no frame.
    std::optional<FrameInput> filter(FrameInput input);

private:
    std::optional<DrawList> picture_;
    std::optional<Point> game_touch_;  // of a press that the game saw, until it sees the release
    bool own_touch_ = false;           // the touch that closed the overlay has not ended yet
    bool own_back_ = false;            // nor has the back key that did
};

}  // namespace hotcargo::host
