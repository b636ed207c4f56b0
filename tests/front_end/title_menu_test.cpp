// Play, the choice between a new game and the saved one, and the mode dialog.
#include <array>

#include <gmock/gmock.h>

#include "support/player.h"
#include "support/probes.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

constexpr Point options_button{240, 430};
// The fifth row of the mode dialog. It swaps the day list and the time attack list instead of
// starting a game.
constexpr Point switch_row{240, 500};

const std::string backdrop = "title_backdrop 0,0";
const std::string dim_layer = "fill 0,0..480,720 rgb 0,0,0 alpha 0.8";
// These lists hold everything drawn in a frame, so a comparison also proves that no other layer is
// open.
const Lines bare_title{backdrop};
const Lines chooser{backdrop, "new_game_button 152,333", "continue_button 331,333"};
const Lines day_list{backdrop, dim_layer, "day_list_panel 240,360"};
const Lines time_attack_list{backdrop, dim_layer, "time_attack_list_panel 240,360"};

// Waits first, because the title ignores a release in its first frames and shortly after another
// one.
void tap_play(Player& player) {
    player.settle();
    player.tap(spot::play);
}

// With a 60-day game in Havana to continue.
void open_chooser(Player& player) {
    // Starting the game leaves a save behind, and the relaunch returns to the title with it. That
    // save is what makes Play open the chooser instead of the mode dialog.
    player.start(Mode::days60, Room::cuba);
    player.relaunch();
    player.told();
    tap_play(player);
}

TEST(TitleMenu, PlayAndOptionsTakeTapsWithinTheirButtons) {
    // Takes the flag as a member pointer, so one check serves both buttons. The click is compared
    // as well, so a button that opens without a sound fails.
    const auto opens = [](bool TitleFlags::*flag) {
        return [flag](Point at) {
            Player player;
            player.settle();
            player.tap(at);
            return player.title().*flag && player.told() == first_click;
        };
    };
    expect_tap_area({61, 298, 419, 366}, opens(&TitleFlags::dayselect));
    expect_tap_area({61, 397, 419, 465}, opens(&TitleFlags::options));
}

TEST(TitleMenu, ActsWhereTheFingerIsLifted) {
    Player player;
    player.settle();
    player.drag(spot::play, spot::nowhere);
    EXPECT_EQ(player.drawn(), bare_title);
    player.drag(spot::nowhere, spot::play);
    EXPECT_EQ(player.drawn(), day_list);
}

TEST(TitleMenu, TakesAReleaseFromItsSeventhFrameAndThenInEverySecond) {
    Player player;
    const auto after_release = [&](Point at) {
        player.frame({.pointer = at, .released = true});
        return player.drawn();
    };
    // After five frames, the release in the sixth is ignored and the one in the seventh opens the
    // dialog. The eighth is ignored, the ninth switches the list and the tenth is ignored again.
    player.wait(5);
    EXPECT_EQ(after_release(spot::play), bare_title);
    EXPECT_EQ(after_release(spot::play), day_list);
    EXPECT_EQ(after_release(switch_row), day_list);
    EXPECT_EQ(after_release(switch_row), time_attack_list);
    EXPECT_EQ(after_release(switch_row), time_attack_list);
}

TEST(TitleMenu, TakesNoTapsThroughTheHighScoreScreen) {
    Player player;
    player.settle();
    player.tap({240, 630});
    ASSERT_TRUE(player.ctrl().highscores);
    for (const Point button : {spot::play, options_button}) {
        player.frame({.pointer = button, .released = true});
        // Without this wait the second release could be ignored for coming too soon, and the test
        // would pass for the wrong reason.
        player.settle();
    }
    player.back();
    EXPECT_EQ(player.drawn(), bare_title);
}

TEST(TitleMenu, BackClosesTheChooserOrTheModeDialogAndNothingElse) {
    Player player;
    open_chooser(player);
    player.back();
    EXPECT_EQ(player.drawn(), bare_title);

    tap_play(player);
    player.tap(spot::new_game);
    player.back();
    EXPECT_EQ(player.drawn(), bare_title);

    // Comes in the frame right after the key. Play would open the chooser here if Back did not
    // start the pause between accepted releases anew.
    player.frame({.pointer = spot::play, .released = true});
    EXPECT_EQ(player.drawn(), bare_title) << "the key restarts the debounce";
}

TEST(Chooser, OpensOverASavedGameAndIsGoneTheFrameAfterAnyRelease) {
    // The buttons are centred on x 152 and 331, so 241 lies midway between them and touches
    // neither.
    const Point between_its_buttons{241, 333};
    for (const Point at : {spot::nowhere, options_button, between_its_buttons}) {
        SCOPED_TRACE(at);
        Player player;
        open_chooser(player);
        EXPECT_EQ(player.told(), first_click);

        player.press(at);
        player.release();
        // The release is accepted in this frame, but the chooser is still drawn and goes only in
        // the next. It also covers the title: the release over Options closes the chooser and
        // opens nothing.
        EXPECT_EQ(player.drawn(), chooser);
        player.wait();
        EXPECT_EQ(player.drawn(), bare_title);
    }
}

TEST(Chooser, NewGameKeepsTheSavedGameUntilAModeIsChosen) {
    Player player;
    open_chooser(player);
    player.told();
    player.tap(spot::new_game);
    EXPECT_EQ(player.told(), first_click);
    EXPECT_EQ(player.drawn(), day_list);
    EXPECT_EQ(player.saved("max_day"), 60);

    // The third row, 90 days. Only this tap overwrites the save, and it does so at once, before a
    // home city is picked.
    player.tap({240, 350});
    EXPECT_EQ(player.saved("max_day"), 90);
}

TEST(Chooser, ContinueReturnsToTheSavedGame) {
    Player player;
    open_chooser(player);
    player.told();
    player.tap(spot::continue_game);
    EXPECT_EQ(player.told(), first_click);
    EXPECT_EQ(player.screen(), Screen::city);
    EXPECT_EQ(player.state().room_at, Room::cuba);
    EXPECT_EQ(player.state().max_day, 60);
}

TEST(Chooser, ContinueOffersANewGameWhenTheSaveHasVanished) {
    Player player;
    open_chooser(player);
    // The chooser was opened while the save still existed, so Continue has to look again when it
    // is tapped. It falls back to the mode dialog instead of entering a city without a game.
    player.device.saves.files.clear();
    player.tap(spot::continue_game);
    EXPECT_EQ(player.drawn(), day_list);
}

TEST(ModeDialog, EveryRowStartsItsModeAtTheHomeCityPick) {
    struct Row {
        double y;
        int max_day;
        int minutes;
        // One figure for both, since every mode starts with a debt equal to its cash: 7,500 in the
        // shortest mode of each list and 5,000 in the others.
        double cash_and_debt;
        std::string event = {};
    };
    const std::vector<Row> rows{
        {210, 30, 0, 7'500, "30 Day"},
        {280, 60, 0, 5'000, "60 Day"},
        {350, 90, 0, 5'000},
        {430, 180, 0, 5'000},
        {210, -10, 2, 7'500, "TA: 2 Min"},
        {280, -10, 5, 5'000, "TA: 5 Min"},
        {350, -10, 10, 5'000},
        {430, -10, 15, 5'000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.max_day << " days, " << row.minutes << " minutes");
        Player player;
        tap_play(player);
        if (row.minutes > 0) player.tap(switch_row);
        player.told();
        player.tap({240, row.y});

        Lines expected = first_click;
        if (!row.event.empty()) expected.push_back("event " + row.event);
        // The order of the click and the event is left open, and only the set of lines counts.
        EXPECT_THAT(player.told(), UnorderedElementsAreArray(expected));
        EXPECT_EQ(player.screen(), Screen::home_pick);
        // Detroit is where a game stands before the pick. It is not yet the player's home.
        EXPECT_EQ(player.state().room_at, Room::detroit);
        EXPECT_EQ(player.saved("max_day"), row.max_day);
        EXPECT_EQ(player.saved("maxm"), row.minutes);
        EXPECT_EQ(player.saved("timem"), row.minutes);
        EXPECT_EQ(player.saved("times"), 0);
        EXPECT_EQ(player.saved("money"), row.cash_and_debt);
        EXPECT_EQ(player.saved("debt"), row.cash_and_debt);
    }
}

TEST(ModeDialog, NoRunOfHurriedTapsReplacesASavedGame) {
    // Presses begin `apart` frames from each other, and each release comes `held` frames after its
    // press. For 10 and 2 that is one frame for the press, one of waiting, one for the release and
    // seven of waiting. `held` must be at least 1 and smaller than `apart`. The first two taps can
    // be held for a different time than the rest.
    const auto drum = [](Player& player, int taps, int apart, int first_held, int then_held) {
        player.settle();
        for (int tap = 0; tap < taps; ++tap) {
            const int held = tap < 2 ? first_held : then_held;
            // Each tap lands on whatever has just opened, so without a wait in the dialog the
            // third would start a 90-day game over the saved 60-day one.
            player.press({200, 333});  // Play, New game and the 90-day row
            player.wait(held - 1);
            player.release();
            player.wait(apart - held - 1);
        }
    };
    for (const auto& [apart, first_held, then_held] :
         {std::array{3, 2, 2}, {7, 6, 6}, {10, 2, 6}}) {
        SCOPED_TRACE(apart);
        Player player(Mode::days60);
        player.relaunch();
        drum(player, 12, apart, first_held, then_held);
        EXPECT_EQ(player.drawn(), day_list);
        EXPECT_EQ(player.saved("max_day"), 60);

        Player newcomer;
        // With no save, Play leads straight to the mode dialog and the second tap already chooses
        // the mode.
        drum(newcomer, 2, apart, first_held, then_held);
        EXPECT_EQ(newcomer.screen(), Screen::home_pick) << "with nothing to lose there is no wait";
    }
}

TEST(ModeDialog, RowsTakeTapsWithinTheirBoxes) {
    for (const Box row : {Box{116, 175, 366, 242},
                          {116, 251, 366, 316},
                          {116, 325, 366, 388},
                          {116, 400, 366, 465},
                          {116, 475, 366, 539}}) {
        expect_tap_area(row, [](Point at) {
            Player player;
            tap_play(player);
            player.tap(at);
            // Four rows lead to the pick, while the fifth stays in the dialog and sets ta, so
            // either result counts as a hit.
            return player.screen() == Screen::home_pick || player.title().ta;
        });
    }
}

TEST(ModeDialog, RemembersItsListForOneVisitToTheTitle) {
    Player player;
    tap_play(player);
    player.told();
    player.tap(switch_row);
    EXPECT_EQ(player.told(), first_click);
    player.tap(switch_row);
    EXPECT_EQ(player.drawn(), day_list);

    // Closing the dialog with Back keeps the time attack list for the next opening. Starting a
    // game and returning makes a new visit to the title, which begins with the day list again. The
    // chooser comes in between because that game is now saved.
    player.tap(switch_row);
    player.back();
    tap_play(player);
    EXPECT_EQ(player.drawn(), time_attack_list);

    player.tap({240, 210});
    player.back();
    tap_play(player);
    player.tap(spot::new_game);
    EXPECT_EQ(player.drawn(), day_list);
}

// The panel is centred on 240,360 and spans 105 to 375 by 130 to 590. Its edge still belongs to
// it, unlike the edges of the rows, which take no tap. The dialog closes on the press, so the
// release that follows must not reach the title.
TEST(ModeDialog, ClosesSilentlyOnAPressBeyondItsEdge) {
    const std::vector<std::pair<Point, Point>> edge_and_beyond{{{105, 360}, {104, 360}},
                                                               {{375, 360}, {376, 360}},
                                                               {{240, 130}, {240, 129}},
                                                               {{240, 590}, {240, 591}}};
    for (const auto& [edge, beyond] : edge_and_beyond) {
        SCOPED_TRACE(edge);
        Player player;
        tap_play(player);
        player.told();
        player.tap(edge);
        EXPECT_EQ(player.drawn(), day_list);
        player.press(beyond);
        EXPECT_EQ(player.drawn(), bare_title);
        player.release();  // over Play, for the first two
        EXPECT_THAT(player.told(), IsEmpty());
    }
}

TEST(ModeDialog, IsShutOutByOptionsOpenedBesideARowAndClosesWithThem) {
    Player player;
    tap_play(player);
    // Left of the rows, which begin at x 116, but still within the panel, whose edge is at 105.
    // The tap misses the dialog's controls and reaches the Options button beneath.
    player.tap({110, 430});
    // This tap would start a 60-day game and the next would close the dialog from beyond its edge.
    // With Options open, neither has an effect.
    player.tap({240, 280});
    player.tap({20, 280});
    EXPECT_THAT(player.drawn(),
                ElementsAre(backdrop, dim_layer, "day_list_panel 240,360", "options_panel 0,0"));
    // One press of the key closes both layers.
    player.back();
    EXPECT_EQ(player.drawn(), bare_title);
}

}  // namespace
}  // namespace hotcargo::test
