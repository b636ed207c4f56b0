// The bar along the bottom of a city: the way to the map, into the safe house, and to the end.
#pragma once

#include "runtime/screen_object.h"
#include "shared/game.h"

namespace hotcargo::city_input {

// Away from home the whole bar is one button; at home it has two halves. The controller draws it.
class TravelBar final : public ScreenObject {
public:
    explicit TravelBar(Game& game) : game_(game) {}

    Box bounds() const override;
    void on_press() override;
    void on_global_press(Point at) override;
    void on_step(const FrameInput& input) override;

private:
    bool nothing_in_the_way() const;
    void open_map();
    void travel_half_press();
    void home_half_press();

    Game& game_;
};

}  // namespace hotcargo::city_input
