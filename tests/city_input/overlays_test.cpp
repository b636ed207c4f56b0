// Presses on the notice, the top bar, the travel map and the small menu.
#include <gmock/gmock.h>

#include "support/player.h"
#include "support/probes.h"

namespace hotcargo::test {
namespace {

constexpr Point news_row{240, 550};
constexpr Point restart_row{240, 610};
constexpr Point havana{420, 480};

// Fills in the event and raises the flag directly, so a test gets a notice without depending on
// chance.
void put_up_notice(Player& player) {
    player.ctrl().random_slots = {Event::mugged};
    player.state().randomevents = true;
}

// The state is copied before the notice goes up, so equality afterwards proves both that the
// notice is down and that the control beneath did nothing. The 1e6 in cash would pay for the tier
// on page 3, priced at 50,000, if the press got through.
TEST(NoticePress, TakesItDownInSilenceAndDoesNothingElse) {
    const struct {
        int page;
        Point at;
    } controls[] = {
        {1, slot1},          {1, {100, 50}},         {1, spot::right_arrow}, {2, spot::left_arrow},
        {3, spot::purchase}, {1, spot::travel_half}, {1, spot::home_half},
    };
    for (const auto& [page, at] : controls) {
        SCOPED_TRACE(at);
        Player player(Mode::days60);
        player.state().money = 1e6;
        player.show_page(page);
        const GameState before = player.state();
        put_up_notice(player);

        player.tap(at);
        EXPECT_TRUE(player.state() == before);
        EXPECT_EQ(player.told(), Lines{});
    }
}

// Starting from the debt, three presses come back to it. The last tap is made on the offer of a
// house not yet owned, and the line already stays put there.
TEST(TopBarPress, CyclesDebtLoansAndBankButNotInTheSafeHouse) {
    using enum FinanceLine;
    Player player(Mode::days60);
    for (const FinanceLine line : {loanedout, bankedout, debt}) {
        player.press({100, 50});
        EXPECT_EQ(player.state().pagetop, line);
    }

    player.tap(spot::home_half);
    player.tap({100, 50});
    EXPECT_EQ(player.state().pagetop, debt);
}

// Each probe starts a new game away from the city it aims at, since the current city cannot be
// travelled to. Page 2 shows that the map's boxes stay fixed to the screen. A hit saves day 2 and
// closes the map, and a miss leaves day 1 and the map open.
TEST(MapPress, InsideAnotherCitysBoxTravelsThereInADay) {
    const struct {
        Room city;
        Box box;
    } cities[] = {
        {Room::tijuana, {100, 356, 200, 451}},      {Room::detroit, {293, 285, 395, 350}},
        {Room::cuba, {373, 436, 480, 529}},         {Room::mexico_city, {209, 494, 334, 597}},
        {Room::st_louis, {280, 355, 360, 410}},     {Room::anchorage, {10, 50, 100, 200}},
        {Room::prince_george, {90, 200, 195, 350}},
    };
    for (const auto& [city, box] : cities) {
        const Room home = city == Room::cuba ? Room::detroit : Room::cuba;
        for (const auto& [at, inside] : probes_of(box)) {
            SCOPED_TRACE(at);
            Player player(Mode::days60, home);
            player.show_page(2);
            player.tap(spot::travel_half);
            player.press(at);
            EXPECT_EQ(player.state().room_at, inside ? city : home);
            EXPECT_EQ(player.saved("day"), inside ? 2 : 1);
            EXPECT_EQ(player.state().travel, !inside);
        }
    }
}

// Ten frames after the press that opens the map, a press on a city is still ignored. The next one
// travels, which pins the boundary to a single frame.
TEST(MapPress, CountsFromTheTwelfthFrame) {
    Player player(Mode::days60);
    player.press(spot::travel_half);
    player.wait(10);
    player.told();

    player.press(havana);
    EXPECT_EQ(player.told(), Lines{});
    player.press(havana);
    EXPECT_EQ(player.told(), second_click);
    EXPECT_EQ(player.state().room_at, Room::cuba);
}

// The point (346, 328) lies in Detroit's box, where this game starts, so no day passes. The second
// tap would reach Havana if the small menu did not cover the map.
TEST(MapPress, GoesNowhereOnTheCurrentCityOrUnderTheSmallMenu) {
    Player player(Mode::days60);
    player.tap(spot::travel_half);
    player.tap({346, 328});
    player.menu();
    player.tap(havana);

    EXPECT_TRUE(player.state().travel);
    EXPECT_EQ(player.state().day, 1);
}

// The point (50, 70) lies in both the top bar and Anchorage's box. One tap serves both, so neither
// may swallow it.
TEST(MapPress, OnTheTopBarCyclesItsLineAndStillReachesAnchorage) {
    Player player(Mode::days60);
    player.tap(spot::travel_half);
    player.tap({50, 70});

    EXPECT_EQ(player.state().pagetop, FinanceLine::loanedout);
    EXPECT_EQ(player.state().room_at, Room::anchorage);
}

// Without an event the row does nothing and the menu stays. With one the menu closes, and the same
// tap must not take the notice down again.
TEST(SmallMenuPress, ShowsTheNoticeAgainIfThereWasOne) {
    Player player(Mode::days60);
    player.menu();
    player.tap(news_row);
    EXPECT_TRUE(player.ctrl().smallmenu);
    EXPECT_EQ(player.told(), Lines{});

    put_up_notice(player);
    player.tap(news_row);
    EXPECT_TRUE(player.state().randomevents);
    EXPECT_FALSE(player.ctrl().smallmenu);
}

TEST(SmallMenuPress, LeavesForTheTitleAndKeepsTheSave) {
    Player player(Mode::days60);
    player.menu();
    player.tap(restart_row);

    EXPECT_EQ(player.screen(), Screen::title);
    EXPECT_TRUE(player.has_save());
}

// The limit is y = 460, well above the news row, which starts at 518: a tap at 460 leaves the menu
// open and one at 459 closes it. The other two points lie on the top bar and on an icon, which
// would report a click if they were reached.
TEST(SmallMenuPress, WellAboveTheMenuClosesItAndReachesNothingBeneath) {
    Player player(Mode::days60);
    player.menu();
    player.tap({240, 460});
    EXPECT_TRUE(player.ctrl().smallmenu);

    for (const Point at : {Point{240, 459}, Point{100, 50}, slot1}) {
        player.ctrl().smallmenu = true;
        player.tap(at);
        EXPECT_FALSE(player.ctrl().smallmenu);
        EXPECT_EQ(player.told(), Lines{});
    }
}

// Before a home city is picked, the map must hide the city's controls. The first point is inside
// the right arrow's box but below Havana's, which ends at 529, and the second is on the top bar
// but to the right of Anchorage's.
TEST(HomeCityPickPress, ReachesNoneOfACitysControls) {
    Player player;
    player.choose_mode(Mode::days60);
    player.told();
    player.tap({416, 545});  // the right arrow, just below Havana
    player.tap({150, 50});

    EXPECT_EQ(player.state().page, 1);
    EXPECT_EQ(player.told(), Lines{});
}

}  // namespace
}  // namespace hotcargo::test
