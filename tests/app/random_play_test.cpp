// A monkey taps, drags and presses keys, and what must always hold is checked in every frame.
// HOTCARGO_MONKEY_FRAMES sets how long each one plays.
#include <cstdlib>
#include <set>

#include <gmock/gmock.h>

#include "shared/saved_game.h"
#include "support/player.h"

namespace hotcargo::test {
namespace {

// Where the controls are; a purely random finger would hardly get anywhere.
const std::vector<Point> favourite_spots{
    slot1,
    slot2,
    slot3,
    slot4,
    spot::confirm,
    spot::confirm,
    spot::cancel,
    spot::buy_row,
    spot::sell_row,
    spot::left_arrow,
    spot::right_arrow,
    spot::right_arrow,
    spot::purchase,
    {240, 355},
    spot::travel_half,
    spot::home_half,
    {275, 585},
    {60, 80},
    {346, 328},
    spot::continue_game,
};

// The controller less the fields that a save leaves out.
Controller as_saved(Controller ctrl) {
    // Puts the unsaved fields back to their defaults, so that the comparison in check_save fails
    // only over a field that ought to have survived. A field newly left out of the save needs a
    // line here too.
    ctrl.debounce = {};
    ctrl.movebuyslider = ctrl.pressed_under_menu = false;
    ctrl.posted_score = {};
    for (TradeDialog& dialog : ctrl.dialogs) dialog.buyamount = dialog.sellamount = 0;
    for (MarketRow& row : ctrl.rows) row.position = {};
    for (GarageRow& row : ctrl.vehicles) row.position = {};
    for (FinanceDialog& dialog : ctrl.finance) dialog.amount = 0;
    return ctrl;
}

class Monkey : public testing::TestWithParam<std::uint64_t> {
protected:
    Monkey() {
        player.device.random.seeded.emplace(GetParam());
        // Checks each save as it is written, while the running game is still in the state that was
        // saved.
        player.device.saves.after_write = [this] { check_save(); };
    }

    bool one_in(int odds) { return dice.choose(odds) == 0; }

    // One point in four is anywhere on the 480 by 720 screen. The others come from the list, where
    // a spot entered twice is twice as likely.
    Point somewhere() {
        if (one_in(4)) return {std::floor(dice.uniform(0, 480)), std::floor(dice.uniform(0, 720))};
        const int count = static_cast<int>(favourite_spots.size());
        return favourite_spots[static_cast<std::size_t>(dice.choose(count))];
    }

    // A finger and a back key that go down and up like real ones.
    void next_input() {
        // A press needs a finger that is up and a release one that is down, so the two never share
        // a frame. A press in one frame can be released in the next at the earliest.
        input.pressed = !touching && one_in(4);
        input.released = touching && one_in(2);
        touching = input.pressed || (touching && !input.released);
        // The pointer jumps at a press and in about a third of the frames in which the finger
        // stays down, which makes drags. In the frame of a release it keeps its last place.
        if (input.pressed || (touching && one_in(3))) input.pointer = somewhere();
        input.back_pressed = !input.back_held && one_in(120);
        // The key counts as held from the very frame of its press, then has one chance in ten of
        // coming up in each later frame.
        input.back_held = input.back_pressed || (input.back_held && !one_in(10));
        input.menu_pressed = one_in(600);
    }

    // A new game in any mode; every other one is made a rich one near its end.
    void begin_game() {
        player.relaunch();
        player.start(static_cast<Mode>(dice.choose(8)), static_cast<Room>(dice.choose(7)));
        // The new game starts with the finger up, so its first touch must be a press and not the
        // release of an old one.
        touching = false;
        if (one_in(2)) return;

        GameState& state = player.state();
        // Draws the exponent, not the amount, so that sums near 100,000 turn up as readily as
        // those near 100 billion.
        state.money = std::floor(std::pow(10, dice.uniform(5, 11)));
        state.debt = std::floor(dice.uniform(0, 11e6));
        state.safehouseowned = one_in(2);
        state.page = 1 + dice.choose(6);
        // Marks the tiers of the pages before the chosen one: for page 5 those of pages 3 and 4.
        // For pages 1 to 3 there is nothing to mark.
        for (int page = 3; page < state.page; ++page) state.tiers[tier_on_page(page)->id] = true;
        // In a game of 30 days this gives day 24 to 29, so a trip or a few reach the end. The
        // lower bound of 1 serves modes whose last day is too small for the subtraction.
        state.day = std::max(1, state.max_day - 1 - dice.choose(6));
        state.timem = std::min(state.timem, 1);
        player.settle();
    }

    void check_state() {
        const GameState& state = player.state();
        ASSERT_GE(std::min({state.money, state.debt, state.loanedout, state.bankedout}), 0);

        int held = 0;
        for (const WeaponState& weapon : state.weapons) {
            ASSERT_GE(std::min(weapon.held, weapon.stock), 0);
            held += weapon.held;
        }
        // The inventory is stored apart from the weapons held, so a trade that updates one and not
        // the other shows up here.
        ASSERT_EQ(state.inventory, held);
        ASSERT_LE(held, state.max_inventory);

        int dialogs = 0;
        for (const TradeDialog& dialog : player.ctrl().dialogs) {
            dialogs += int{dialog.buysell} + int{dialog.yes} + int{dialog.no};
        }
        // Counts the open dialogs over all weapons together, not one for each.
        ASSERT_LE(dialogs, 1);

        // Notes what the run has got to, for the check at the end of the test.
        if (held > 0) reached.insert("a trade");
        if (state.loanedout > 0) reached.insert("a loan");
        if (state.vehicle != Vehicle::semi) reached.insert("a vehicle");
    }

    void check_save() {
        const auto saved = load_saved_game(player.device.saves);
        ASSERT_TRUE(saved);
        ASSERT_EQ(saved->screen, player.screen());
        ASSERT_TRUE(saved->state == player.state());
        ASSERT_TRUE(saved->ctrl == as_saved(player.ctrl()));
    }

    void check_the_way_out() {
        player.back();
        // The limit turns a game that cannot be left into a failure instead of an endless loop.
        for (int taps = 0; taps < 200 && player.screen() == Screen::city; ++taps) {
            player.tap(spot::nowhere);
        }
        ASSERT_EQ(player.screen(), Screen::title);
        ASSERT_FALSE(player.has_save());
        reached.insert("the end");
    }

    Player player;
    // Seeded apart from the game's own random numbers, so the finger and the game do not start
    // from the same seed.
    host::SeededRandom dice{GetParam() + 1000};
    FrameInput input;
    bool touching = false;
    std::set<std::string> reached;
};

TEST_P(Monkey, BreaksNothing) {
    const char* wanted = std::getenv("HOTCARGO_MONKEY_FRAMES");  // NOLINT(concurrency-mt-unsafe)
    const long frames = wanted ? std::stol(wanted) : 100'000;

    // A failed ASSERT leaves only the helper it stands in, so the loop has to ask for failures
    // itself in order to stop.
    for (long frame = 0; frame < frames && !HasFailure(); ++frame) {
        // Away from the city the monkey is soon sent into a new game, while in the city it gets
        // thousands of frames on average.
        const bool idling = player.screen() != Screen::city && one_in(100);
        if (player.has_quit() || idling || one_in(5'000)) begin_game();
        if (player.state().endgame && one_in(100)) check_the_way_out();

        next_input();
        player.frame(input);
        player.told();
        check_state();
    }
    // Proves that the run got far enough to mean something. The set is sorted, so a new entry must
    // be listed in alphabetical order.
    EXPECT_THAT(reached, testing::ElementsAre("a loan", "a trade", "a vehicle", "the end"));
}

INSTANTIATE_TEST_SUITE_P(Seeded, Monkey, testing::Values(1, 2, 3, 4));

}  // namespace
}  // namespace hotcargo::test
