// What the back key and the menu key open and close.
#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;

// Everything that is open, from the outermost in.
std::string showing(Player& player) {
    // The names are joined in table order, so the expected strings in the tests depend on the
    // order of these rows. An empty string means that nothing listed here is open.
    const GameState& state = player.state();
    const Controller& ctrl = player.ctrl();
    const std::pair<bool, const char*> layers[] = {
        {ctrl.exitgame, "exit prompt"},
        {ctrl.highscores, "high scores"},
        {player.title().options, "options"},
        {player.title().legal, "legal"},
        {player.screen() == Screen::title && player.title().dayselect, "modes"},
        {state.safehouse, "safe house"},
        {ctrl.garage, "garage"},
        {ctrl.moneyhouse, "loans"},
        {ctrl.bank, "bank"},
        {ctrl.trade_dialog_open() || ctrl.vehicle_confirmation_open() ||
             std::ranges::any_of(ctrl.finance, &FinanceDialog::open),
         "dialog"},
        {state.travel, "map"},
        {state.randomevents, "notice"},
        {ctrl.smallmenu, "menu"},
    };
    // The separator goes in only once something has been written, so two open layers read "safe
    // house, garage" and a single one has no comma.
    std::string open;
    for (const auto& [is_open, name] : layers) {
        if (is_open) open += (open.empty() ? "" : ", ") + std::string(name);
    }
    return open;
}

// What shows now, and after each press of the back key.
Lines backing_out(Player& player, int presses) {
    // The state before the first press is stored too, so the result has one entry more than there
    // are presses.
    Lines seen{showing(player)};
    for (int i = 0; i < presses; ++i) {
        // Settling before each press keeps it from counting as too soon. Without this, a press on
        // a notice would close it and leave the small menu shut.
        player.settle();
        player.back();
        seen.push_back(showing(player));
    }
    return seen;
}

// Three presses show the whole cycle: the first closes what was open and does no more, the second
// opens the small menu and the third closes it again.
TEST(BackKey, ClosesADialogOrTheMapBeforeItTogglesTheSmallMenu) {
    const std::pair<Point, const char*> cases[] = {{slot1, "dialog"}, {spot::travel_half, "map"}};
    for (const auto& [opener, opened] : cases) {
        Player player(Mode::days60);
        player.tap(opener);
        EXPECT_THAT(backing_out(player, 3), ElementsAre(opened, "", "menu", ""));
    }
}

TEST(BackKey, SwapsTheNoticeForTheSmallMenuUnlessItComesTooSoon) {
    Player player(Mode::days60);
    arrive(player, Room::tijuana, 2, {15});
    EXPECT_THAT(backing_out(player, 1), ElementsAre("notice", "menu"));

    // This time the back key follows the arrival directly, with no settling. The notice still
    // closes, but the small menu does not take its place.
    arrive(player, Room::tijuana, 3, {15});
    player.back();
    EXPECT_EQ(showing(player), "");
}

// One press must not close two levels. From a dialog the presses lead to the screen it belongs to,
// then to the safe house, and the third returns to the city with nothing open.
TEST(BackKey, LeavesTheSafeHouseOneLevelAtATime) {
    struct Case {
        Point screen_icon, dialog_icon;
        std::string screen;
    };
    const Case cases[] = {
        {spot::garage, spot::hauler, "safe house, garage"},
        {spot::loans, spot::borrow, "safe house, loans"},
        {spot::bank, {120, 215}, "safe house, bank"},
    };
    for (const auto& [screen_icon, dialog_icon, screen] : cases) {
        Player player(Mode::days60);
        player.state().money = 1'000'000;
        player.enter_owned_safe_house();
        player.tap(screen_icon);
        player.tap(dialog_icon);
        // The dialog's own name is added to the screen's, because showing() lists the layers
        // beneath an open dialog as well.
        EXPECT_THAT(backing_out(player, 3),
                    ElementsAre(screen + ", dialog", screen, "safe house", ""));
    }
}

TEST(BackKey, ClearsTheTitleBeforeItTogglesTheExitPrompt) {
    Player player;
    // Both panels are opened together to fix their order: back closes the legal text first and
    // leaves the options for the next press. The exit prompt can appear only once both are gone.
    player.title().options = player.title().legal = true;
    EXPECT_THAT(backing_out(player, 4),
                ElementsAre("options, legal", "options", "", "exit prompt", ""));

    player.settle();
    player.tap(spot::play);
    EXPECT_THAT(backing_out(player, 1), ElementsAre("modes", ""));

    player.ctrl().highscores = true;
    // A tab other than the default is chosen, so that the check below can tell that closing the
    // scores also returns them to the days tab.
    player.ctrl().hstab = HighScoreTab::time_attack;
    EXPECT_THAT(backing_out(player, 1), ElementsAre("high scores", ""));
    EXPECT_EQ(player.ctrl().hstab, HighScoreTab::days);
}

// The second press is the one that matters. In a city it would open the small menu again, but here
// it changes nothing.
TEST(BackKey, OnTheEndScreenOnlyClosesTheSmallMenu) {
    Player player(Mode::days30);
    finish_game(player);
    player.menu();
    EXPECT_THAT(backing_out(player, 2), ElementsAre("menu", "", ""));
}

// Unlike the back key, the menu key leaves the dialog as it is: the menu opens over it, and a
// second press takes away the menu alone.
TEST(MenuKey, TogglesTheSmallMenuEvenOverADialog) {
    Player player(Mode::days60);
    player.tap(slot1);
    player.menu();
    EXPECT_EQ(showing(player), "dialog, menu");
    player.menu();
    EXPECT_EQ(showing(player), "dialog");
}

TEST(MenuKey, DoesNothingOnTheTitleOrInTheSafeHouse) {
    Player player;
    player.menu();
    EXPECT_EQ(showing(player), "");

    // The same player goes on from the title into a game, so the key is tried in both places where
    // it must have no effect.
    player.start(Mode::days60);
    player.enter_owned_safe_house();
    player.menu();
    EXPECT_EQ(showing(player), "safe house");
}

}  // namespace
}  // namespace hotcargo::test
