// The bottom bar: to the map, in and out of the safe house, and to the end of the game.
#include <gmock/gmock.h>

#include "support/player.h"

namespace hotcargo::test {
namespace {

// A trip costs one day, so setting day 29 and flying to Havana makes it day 30. That is the last
// day only in a 30-day game, so callers must build the player with Mode::days30. The closing
// told() hands over and empties the record of sounds and calls, so a test hears only what follows.
void spend_last_day_in_havana(Player& player) {
    player.state().day = 29;
    player.travel_to(Room::cuba);
    player.told();
}

// The same half is tapped three times, under the notice, under a dialog and with both gone. Only
// the third tap opens the map, which shows that the two refusals come from the cover and not from
// a dead button. The safehouse flag rules out that the home half led indoors in a foreign city.
TEST(TravelBar, AwayFromHomeOpensTheMapFromEitherSideUnlessSomethingIsInTheWay) {
    Player player(Mode::days60);
    player.travel_to(Room::cuba);

    player.state().randomevents = true;
    player.tap(spot::home_half);
    EXPECT_FALSE(player.state().travel) << "the notice";

    player.tap(slot1);
    player.tap(spot::home_half);
    EXPECT_FALSE(player.state().travel) << "a dialog";

    player.tap(spot::cancel);
    player.tap(spot::home_half);
    EXPECT_TRUE(player.state().travel);
    EXPECT_FALSE(player.state().safehouse);
}

// Each round puts up one cover, a slot's dialog or the map itself, then tries both halves of the
// bar.
TEST(TravelBar, AtHomeIsDeadUnderADialogAndUnderTheMap) {
    for (const Point cover : {slot1, spot::travel_half}) {
        Player player(Mode::days60);
        player.tap(cover);
        // Empties the record of the click that opened the cover, so the silence checked below
        // belongs to the two taps that follow.
        player.told();
        player.tap(spot::travel_half);
        player.tap(spot::home_half);
        EXPECT_EQ(player.told(), Lines{});
        EXPECT_FALSE(player.state().safehouse);
    }
}

// The smallmenu check matters because Back can also open that menu: one key press may close the
// map but must not go on to a second action.
TEST(TravelBar, BackKeyClosesTheMapForAsLongAsItIsHeld) {
    Player player(Mode::days60);
    player.tap(spot::travel_half);
    player.back();
    EXPECT_FALSE(player.state().travel);
    EXPECT_FALSE(player.ctrl().smallmenu);

    // Built by hand because the press and the held key must fall in one frame. The press would
    // open the map if the key were up.
    player.frame({.pointer = spot::travel_half, .pressed = true, .back_held = true});
    EXPECT_FALSE(player.state().travel);
}

// Page 2 is the view at x 480, and the safe house lies one screen height, 720, below the city. The
// garage leads to the hub at 480,720 and the hub back to 480,0, so the page the player left is
// kept on the way down and up.
TEST(TravelBar, HomeHalfLeadsDownAndThenBackOneLevelAtATime) {
    Player player(Mode::days60);
    player.show_page(2);
    player.enter_owned_safe_house();
    player.tap(spot::garage);

    player.tap(spot::home_half);
    EXPECT_TRUE(player.ctrl().at_hub());
    EXPECT_EQ(player.view(), (Point{480, 720}));

    player.tap(spot::home_half);
    EXPECT_EQ(player.view(), (Point{480, 0}));
}

// The million rules out lack of money as a reason for the vehicle's confirmation not to open.
TEST(TravelBar, HomeHalfSilentlyClosesAVehiclesConfirmationWithTheGarage) {
    Player player(Mode::days60);
    player.state().money = 1e6;
    player.enter_owned_safe_house();
    player.tap(spot::garage);
    player.tap(slot2);
    player.told();

    player.tap(spot::home_half);
    EXPECT_EQ(player.told(), Lines{});
    EXPECT_TRUE(player.ctrl().at_hub());

    // A confirmation left open out of sight would still count as a dialog and block the bar, so a
    // working travel half proves that it closed.
    player.tap(spot::travel_half);
    EXPECT_TRUE(player.state().travel) << "nothing unseen blocks the bar";
}

TEST(TravelBar, HomeHalfClosesAnAmountDialogWithItsScreenAndRestsTheSlider) {
    Player player(Mode::days60);
    player.enter_owned_safe_house();
    player.tap(spot::loans);
    player.tap({120, 215});
    // The slider rests at 1 and stands at 0 while the dialog is open. Without this check the 1
    // expected at the end could simply be the value it had from the start.
    ASSERT_EQ(player.ctrl().sliderpercent, 0);

    player.tap(spot::home_half);
    EXPECT_TRUE(player.ctrl().at_hub());
    EXPECT_FALSE(player.ctrl().finance[FinanceKind::borrow].open);
    EXPECT_EQ(player.ctrl().sliderpercent, 1);
}

TEST(TravelBar, TravelHalfLeavesTheSafeHouseForTheMap) {
    Player player(Mode::days60);
    player.enter_owned_safe_house();
    player.tap(spot::travel_half);

    EXPECT_TRUE(player.state().travel);
    EXPECT_EQ(player.view(), (Point{0, 0}));
}

// Day 30 alone does not end the game, as the ASSERT shows after the safe house is entered. The
// travel half ends it in place of opening the map, and the view must return from the hub to 0,0,
// where the tally is drawn.
TEST(TravelBar, OnTheLastDayAtHomeEndsTheGameSilentlyWithTheTallyInView) {
    Player player(Mode::days30);
    player.state().day = 30;
    player.enter_owned_safe_house();
    ASSERT_FALSE(player.state().endgame);
    player.tap(spot::travel_half);

    EXPECT_TRUE(player.state().endgame);
    EXPECT_FALSE(player.state().travel);
    EXPECT_EQ(player.view(), (Point{0, 0}));
    EXPECT_EQ(player.told(), Lines{});
}

// On the last day a press that the bar accepts ends the game, so endgame serves as the detector
// here. Eight frames after Back the view is still between the hub and the city.
TEST(TravelBar, TakesNoPressAboveItselfWhileTheViewSlides) {
    Player player(Mode::days30);
    player.state().day = 30;
    player.enter_owned_safe_house();
    player.back();
    player.wait(8);
    player.press({100, 390});

    EXPECT_FALSE(player.state().endgame);
}

// The two covers that hold back the map on an ordinary day do not hold back the end of the game.
// Unlike the ending at home, this one is heard as a click.
TEST(TravelBar, OnTheLastDayAwayEndsTheGameEvenUnderADialogAndTheNotice) {
    Player player(Mode::days30);
    spend_last_day_in_havana(player);
    player.tap(slot1);
    player.state().randomevents = true;
    player.told();
    player.press(spot::home_half);

    EXPECT_TRUE(player.state().endgame);
    EXPECT_FALSE(player.state().travel);
    EXPECT_EQ(player.told(), first_click);
}

// The point 240,577 belongs to both the open menu and the bar. The first tap may only close the
// menu: the notice stays up and the game goes on. The identical second tap then ends the game,
// which proves that the point does lie on the bar.
TEST(TravelBar, IgnoresThePressThatClosesTheSmallMenuOverItsTopEdge) {
    Player player(Mode::days30);
    spend_last_day_in_havana(player);
    player.ctrl().random_slots = {Event::mugged};
    player.menu();

    player.tap({240, 577});
    EXPECT_TRUE(player.state().randomevents);
    EXPECT_FALSE(player.state().endgame);

    player.tap({240, 577});
    EXPECT_TRUE(player.state().endgame);
}

}  // namespace
}  // namespace hotcargo::test
