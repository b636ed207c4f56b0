// When the game is saved, what Continue brings back, and which saves are not to be trusted.
#include <sstream>

#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

using testing::IsEmpty;

constexpr Point deposit_icon{120, 215};

// Returns before a frame of the restored screen has run, because continue_game ends at the
// release. A caller that wants the restored game to move on or be drawn has to wait or settle
// itself.
void quit_and_continue(Player& player) {
    player.relaunch();
    player.continue_game();
}

TEST(SavedGame, HoldsTheStateUnderItsOwnNames) {
    Player player(Mode::days30);
    player.travel_to(Room::cuba);
    player.tap(slot1);
    player.tap(spot::confirm);

    // The figures hang together: 17 bought at 424 cost 7,208, and averageak holds that whole sum,
    // not the price of one.
    const std::pair<const char*, const char*> entries[] = {
        {"money", "292"},      {"debt", "8700"},         {"day", "2"},
        {"max_day", "30"},     {"room_at", "room_cuba"}, {"safe_house_room", "room_detroit"},
        {"ak47", "17"},        {"costak47", "424"},      {"ak47stock", "108"},
        {"averageak", "7208"}, {"costrpg7", "817"},      {"vehicle", "Semi-Truck"},
    };
    for (const auto& [key, value] : entries) {
        EXPECT_EQ(player.save().text("game_state", key), value) << key;
    }
}

// Each step depends on the ones before it, so a new step has to fit the screen that its
// predecessor leaves open.
TEST(SavedGame, IsWrittenOnceAfterEachCommitAndAtNoOtherTap) {
    struct Step {
        const char* what;
        Point tap;
        bool saves;
    };
    const Step steps[] = {
        {"pick the home city", {346, 328}, true},
        {"open a weapon", slot1, false},
        {"cancel", spot::cancel, false},
        {"open it again", slot1, false},
        {"buy", spot::confirm, true},
        {"open the full load", slot1, false},
        {"sell", spot::confirm, true},
        {"turn a page", spot::right_arrow, true},
        {"turn another", spot::right_arrow, true},
        {"unlock a tier", spot::purchase, true},
        {"turn back", spot::left_arrow, true},
        {"go home", spot::home_half, false},
        {"buy the safe house", spot::purchase, true},
        {"enter the garage", spot::garage, false},
        {"choose a vehicle", spot::hauler, false},
        {"buy it", spot::confirm, true},
        {"leave the garage", spot::home_half, false},
        {"enter the bank", spot::bank, false},
        {"ask to deposit", deposit_icon, false},
        {"deposit", spot::confirm, true},
        {"open the map", spot::travel_half, false},
        {"travel", {448, 485}, true},
    };
    Player player;
    // Stops at the home city pick, so that the first step's tap is the pick itself.
    player.choose_mode(Mode::days60);
    player.state().money = 1'000'000;
    for (const auto& [what, at, saves] : steps) {
        SCOPED_TRACE(what);
        // Reset for each step. A tap runs the press, the release and the frames until all is
        // settled, so the count covers a late or second write as well.
        player.device.saves.writes = 0;
        player.tap(at);
        EXPECT_EQ(player.device.saves.writes, saves ? 1 : 0);
        // Checked after the steps that do not save too: had one of them changed the money or the
        // page, the save would now lag behind the live game.
        EXPECT_EQ(player.saved("money"), player.state().money);
        EXPECT_EQ(player.saved("page"), player.state().page);
    }
}

TEST(SavedGame, LeavingAfterEachTripEscapesNoInterest) {
    Player player(Mode::days30);
    for (const Room city : {Room::cuba, Room::tijuana}) {
        player.travel_to(city);
        quit_and_continue(player);
        // Lets the restored game run, which is when a repeated charge would show.
        player.settle();
    }
    // The first trip leaves 8,700, and 8,700 x 1.16 = 10,092. A charge lost or made twice by
    // leaving would give another sum.
    EXPECT_EQ(player.state().debt, 10'092);
}

TEST(SavedGame, ContinueRunsNoArrivalAndTakesNoTapAtOnce) {
    Player player(Mode::days30);
    player.show_page(2);
    arrive(player, Room::tijuana, 15, {32, 15});
    const GameState left = player.state();

    // The arrival drew at the default 0.5. Any ordinary draw made again after the relaunch would
    // now land elsewhere in its range and show up as a difference in the state.
    player.device.random.fraction = 0.9;
    // Cleared before quitting, so that the last check covers the relaunch and the loading as well
    // as the ten frames.
    player.device.saves.writes = 0;
    quit_and_continue(player);
    EXPECT_EQ(player.state(), left);
    // No frame of the restored screen has run, so the view must be put on page 2 at once and not
    // slide there from page 1.
    EXPECT_EQ(player.view(), (Point{480, 0}));
    EXPECT_EQ(player.ctrl().debounce.timeout, 5);

    // Throws away the clicks of getting here, so that the next call returns only what the ten
    // frames add.
    player.told();
    player.wait(10);
    EXPECT_THAT(player.told(), IsEmpty());  // no second halfway advertisement
    EXPECT_EQ(player.device.saves.writes, 0);
}

// The clock saves whatever is going on, so any of these can be what Continue returns to.
TEST(SavedGame, ContinueShowsExactlyWhatWasLeft) {
    // The taps that lead from the arrival notice to each situation. The first one, on an empty
    // place, dismisses the notice.
    const std::pair<const char*, std::vector<Point>> situations[] = {
        {"the notice", {}},
        {"highlighted rows", {spot::nowhere}},
        {"the choice of trades", {spot::nowhere, slot1}},
        {"a half-made sale", {spot::nowhere, slot1, spot::sell_row, {240, 355}}},
        {"a purchase on page 2", {spot::nowhere, spot::right_arrow, slot2}},
        {"the map", {spot::nowhere, spot::travel_half}},
        {"a vehicle on offer", {spot::nowhere, spot::home_half, spot::garage, spot::hauler}},
        {"a loan", {spot::nowhere, spot::home_half, spot::loans, spot::borrow}},
        {"a deposit", {spot::nowhere, spot::home_half, spot::bank, deposit_icon}},
    };
    for (const auto& [what, taps] : situations) {
        SCOPED_TRACE(what);
        Player player(Mode::minutes5);
        unlock_every_tier(player);
        load_cargo(player, Weapon::ak, 9);
        // A third of 1,000, like the average of 10,000 / 7 below, has no exact decimal form. The
        // comparison of states fails if the save rounds such numbers.
        set_balances(player, {5e9, 5'000, 777, 1'000.0 / 3});
        player.state().safehouseowned = true;
        player.state().weapons[Weapon::ak].average = 10'000.0 / 7;
        arrive(player, Room::detroit, 4, {56, 30, 42});
        player.settle();
        for (const Point at : taps) player.tap(at);

        // Most of these taps end in no save of their own, so the clock is made to run out while
        // the situation is open.
        player.state().times = 0;
        player.wait(player.state().cdts + 1);
        const GameState left = player.state();
        const Lines seen = player.drawn();

        quit_and_continue(player);
        // The draw list is filled by running a frame, and Continue has not yet run one of the
        // restored screen.
        player.wait();
        EXPECT_EQ(player.state(), left);
        EXPECT_EQ(player.drawn(), seen);
    }
}

TEST(SavedGame, ADialogOpenedInTheFrameThatTheClockSavesStillShutsTheArrows) {
    Player player(Mode::minutes5);
    player.show_page(2);
    player.state().times = 0;
    player.state().cdts = 1;
    // A bare press is a single frame, so the dialog opens in the very frame in which the clock
    // saves. A tap would run on and blur the two.
    player.press(slot2);

    player.relaunch();
    player.continue_game();
    player.press(spot::left_arrow);
    EXPECT_TRUE(player.ctrl().dialogs[Weapon::shotgun].yes);
    // The arrow would have led away from page 2 if the restored dialog had not held it shut.
    EXPECT_EQ(player.state().page, 2);
}

TEST(SavedGame, ADragDoesNotOutliveTheFinger) {
    Player player(Mode::minutes5);
    player.tap(slot1);
    // Pressed and not released, so the drag is still under way when the game is left.
    player.press({240, 355});
    player.wait(30);

    quit_and_continue(player);
    // A move carries neither a press nor a release, so it can shift the slider only if the drag
    // came back with the save.
    player.move({365, 355});
    EXPECT_EQ(player.ctrl().sliderpercent, 0.5);
}

TEST(SavedGame, ContinueReturnsToTheHomeCityPickWithoutTheFirstPlayPrompt) {
    Player player;
    player.device.settings.values.clear();
    player.choose_mode(Mode::days30);
    // Cleared again in case choosing the mode recorded the first play. The relaunched game then
    // finds no settings at all, and a prompt would appear if Continue asked for one.
    player.device.settings.values.clear();

    quit_and_continue(player);
    // An assertion that stops the test, since the tap below means something only on this screen.
    ASSERT_EQ(player.screen(), Screen::home_pick);
    player.tap({448, 485});
    EXPECT_EQ(player.state().safe_house_room, Room::cuba);
    EXPECT_EQ(player.state().bankedout, 2'008);
}

TEST(SavedGame, ATallyGoesOnFromWhereItWas) {
    Player player(Mode::minutes2);
    set_balances(player, {9'000, 700, 500, 300});
    finish_game(player);
    player.wait(7 * 30);
    // A copy, because the 30 frames that follow can save again. Putting it back makes Continue
    // start from this moment.
    const Document left = player.save();
    player.wait(30);
    const Lines seen = player.drawn();

    player.save() = left;
    quit_and_continue(player);
    player.wait(31);  // the clock saves before the tally's step of the same frame
    EXPECT_EQ(player.drawn(), seen);
}

// Lines such as "game_state money 12", each overwriting one entry.
void overwrite(Document& save, const Lines& edits) {
    for (const std::string& edit : edits) {
        std::istringstream words(edit);
        std::string section, key, value;
        words >> section >> key >> value;
        // Catches a misspelt key in a test, which would otherwise add a stray entry instead of
        // damaging the intended one.
        EXPECT_TRUE(save.text(section, key)) << "no entry for " << edit;
        save.set_text(section, key, value);
    }
}

TEST(SavedGame, OneThatTheGameCouldNotHaveWrittenIsSetAsideAndCountsAsNone) {
    // Each line is one damaged save, and some change two entries so that only the intended rule
    // breaks. With ak47 at 101, inventory is 101 too, so the fault is the size of the load and not
    // a total that disagrees.
    const Lines damages[] = {
        // Not ours, or out of range.
        {"format version 2"},
        {"end complete"},
        {"screen name title"},
        {"game_state money nan"},
        {"game_state money 1e300"},
        {"game_state money -1"},
        {"game_state debt 0.5"},
        {"game_state day 0"},
        {"game_state page 7"},
        {"game_state times 60"},
        {"game_state tier2 2"},
        {"game_state costak47 0"},
        {"game_state nukestock 4294967296"},
        {"game_state room_at room_main"},
        {"game_state vehicle Bicycle"},
        {"global_ctrl sliderpercent 1.5"},
        {"global_ctrl random_slot_1 earthquake"},
        // Sound alone, but not together.
        {"game_state max_day 45"},
        {"game_state maxm 2"},
        {"game_state day 31"},
        {"game_state day 30", "game_state travel 1"},
        {"game_state max_day -10", "game_state maxm 2", "game_state timem 3"},
        {"game_state ak47 5"},
        {"game_state ak47 101", "game_state inventory 101"},
        {"global_ctrl noak 1"},
        {"global_ctrl yesak 1", "game_state money 423"},
        {"global_ctrl yesak 1", "global_ctrl yesrpg7 1"},
        {"global_ctrl yesshotgun 1"},
        {"global_ctrl garage 1", "game_state safehouseowned 0"},
        {"global_ctrl garage 1", "global_ctrl bank 1"},
        {"global_ctrl garage 1", "global_ctrl yessemi 1"},
        {"global_ctrl yesbank 1"},
        {"global_ctrl bank 1", "global_ctrl yesbank 1", "global_ctrl nobank 1"},
        {"game_state safehouse 1", "game_state room_at room_cuba"},
        {"game_state safehouse 1", "global_ctrl smallmenu 1"},
        {"screen name home_pick", "game_state day 2"},
        {"global_ctrl executefinal 1"},
    };
    for (const Lines& damage : damages) {
        SCOPED_TRACE(testing::PrintToString(damage));
        Player player(Mode::days30);
        // Owned first, so that a garage or bank line fails for its own reason and not for want of
        // a safe house. The damage comes second, which lets one line take the house away again.
        overwrite(player.save(), {"game_state safehouseowned 1"});
        overwrite(player.save(), damage);
        // Copied now, since the save is gone from its own name by the time of the comparison.
        const Document damaged = player.save();

        player.relaunch();
        player.settle();
        player.tap(spot::play);
        // Play goes straight to the choice of days, as it does when there is nothing to continue.
        EXPECT_TRUE(player.title().dayselect);
        EXPECT_FALSE(player.has_save());
        EXPECT_EQ(player.device.saves.read("new_game.damaged"), damaged);
    }
}

TEST(SavedGame, OneDamagedUnderTheOpenChooserLeavesTheLiveGameAlone) {
    Player player(Mode::days30);
    player.relaunch();
    player.settle();
    player.tap(spot::play);
    const GameState live = player.state();

    // Damaged only after Play has found a sound save and offered it, so Continue has to check
    // again when it reads.
    overwrite(player.save(), {"global_ctrl subbank 2"});
    player.tap(spot::continue_game);
    EXPECT_EQ(player.screen(), Screen::title);
    EXPECT_EQ(player.state(), live);
}

}  // namespace
}  // namespace hotcargo::test
