// The map on which a new game's home city is picked, and the prompt that greets a first visit.
#pragma once

#include "runtime/runtime.h"
#include "runtime/screen_object.h"
#include "shared/game.h"

namespace hotcargo::front_end {

// Offers the tutorial, once in an installation's life.
class FirstPlayPrompt final : public ScreenObject {
public:
    explicit FirstPlayPrompt(Game& game) : game_(game) {}

    void on_global_release(Point at) override;
    void on_draw(Canvas& canvas) override;

private:
    Game& game_;
};

class SafeHouseSelector final : public ScreenObject {
public:
    SafeHouseSelector(Game& game, Runtime& runtime) : game_(game), runtime_(runtime) {}

    void on_create() override;
    void on_back_key() override { game_.stage.restart(); }
    void on_global_press(Point at) override;
    void on_draw(Canvas& canvas) override;

private:
    Game& game_;
    Runtime& runtime_;
    const FirstPlayPrompt* prompt_ = nullptr;
};

}  // namespace hotcargo::front_end
