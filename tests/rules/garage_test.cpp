// Which vehicles are on offer, and what buying one changes.
#include "rules/garage.h"

#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

// Being offered takes both a larger vehicle and enough cash. One dollar short of 250,000 offers
// nothing, while exactly 3,000,000 includes the Small Plane. The vehicle owned and smaller ones
// are left out whatever the cash, so the owner of the largest sees an empty list.
TEST(Vehicles, OnlyLargerOnesThatTheCashCoversAreOffered) {
    struct Case {
        Vehicle owned;
        double cash;
        Lines offered;
    };
    const Case cases[] = {
        {Vehicle::semi, 249'999, {}},
        {Vehicle::semi, 3'000'000, {"Hauler", "Small Plane"}},
        {Vehicle::hauler, 1e9, {"Small Plane", "Cargo Plane"}},
        {Vehicle::cargoplane, 1e9, {}},
    };
    for (const auto& [owned, cash, expected] : cases) {
        // The rule needs only the state, so no game is run here.
        GameState state;
        state.vehicle = owned;
        state.money = cash;

        Lines offered;
        for (const VehicleInfo& vehicle : vehicle_catalogue) {
            if (rules::vehicle_offered(state, vehicle)) offered.emplace_back(vehicle.name);
        }
        EXPECT_EQ(offered, expected);
    }
}

TEST(Vehicles, TheExactPriceBuysOneAndItsRoomIsThereInTheSameFrame) {
    struct Case {
        Point icon;
        double price;
        int capacity;
    };
    const Case cases[] = {
        {{100, 390}, 250'000, 175},
        {{325, 215}, 3'000'000, 250},
        {{325, 390}, 20'000'000, 450},
    };
    for (const auto& [icon, price, capacity] : cases) {
        Player player(Mode::days60);
        // Exactly the price, so the purchase must accept equality and leave nothing.
        player.state().money = price;
        player.enter_owned_safe_house();
        player.tap(spot::garage);
        player.tap(icon);
        // Clicks on the rest of the game are blocked while the question is open, and have to be
        // released by the answer.
        EXPECT_FALSE(player.state().canclick);

        // The results are checked directly after the press, without waiting a frame, so the
        // payment, the new capacity and the release of clicks must all happen at once.
        player.press(spot::confirm);
        EXPECT_EQ(player.state().money, 0);
        EXPECT_EQ(player.state().max_inventory, capacity);
        EXPECT_TRUE(player.state().canclick);
    }
}

}  // namespace
}  // namespace hotcargo::test
