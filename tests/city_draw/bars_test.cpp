// What the top bar says, and which form the bottom bar takes.
#include "support/shows.h"

namespace hotcargo::test {
namespace {

// Page 2 lies 480 to the right and the safe house 720 down, and the bars must move by just as
// much. The home half, at 241,611 on the first page, is therefore expected at 721,1331.
TEST(Bars, FollowTheViewToAnotherPageAndDownToTheSafeHouse) {
    Player player(Mode::days60);
    player.state().money = 1'234'567;
    player.state().inventory = 7;
    player.show_page(2);
    player.tap(spot::home_half);

    EXPECT_THAT(player.drawn(),
                Shows({
                    "top_bar 480,720",
                    "travel_half 480,1295",
                    "home_half 721,1331",
                    "'7  of  100' 485,768.5 top_bar_font left rgb 255,255,255 outlined",
                    "'$ 5,000' 485,797.75 top_bar_font left rgb 227,26,26 outlined",
                    "'% 8.00' 705,797.75 rate_font right rgb 227,26,26 outlined",
                    "'$ 1,234,567' 485,739.25 main_font left rgb 52,132,54 outlined",
                    "'Day   1  of  60' 842,740 main_font centre rgb 255,255,255 outlined",
                    "'Safe House' 842,794 main_font centre rgb 255,255,255 outlined",
                }));
    // The safe house's name takes the place of the city's, so the two must not be drawn together.
    EXPECT_THAT(player.drawn(), ShowsNo("'Detroit'"));
}

TEST(Bars, FinanceLineShowsOneBalanceWithItsRate) {
    using enum FinanceLine;
    // The rows sit on both sides of a change of font: a loan of 999,999,999 has the same font as a
    // debt, while one of 1,000,000,000 takes the large font, as a bank balance does. A debt of
    // that size keeps its font.
    const struct {
        FinanceLine line;
        double dollars;
        std::string amount;
        std::string rate;
    } cases[] = {
        {debt, 1e9, "'$ 1,000,000,000' 5,77.75 top_bar_font left rgb 227,26,26",
         "'% 16.00' 225,77.75 rate_font right rgb 227,26,26"},
        {loanedout, 999'999'999, "'$ 999,999,999' 5,77.75 top_bar_font left rgb 69,52,234",
         "'% -2.41' 225,77.75 rate_font right rgb 255,255,255"},
        {loanedout, 1e9, "'$ 1,000,000,000' 5,77.75 top_bar_large_font left rgb 69,52,234",
         "'% -2.41' 225,77.75 rate_font right rgb 255,255,255"},
        {bankedout, 1992.03187, "'$ 1,992.03' 5,77.75 top_bar_font left rgb 190,244,26",
         "'% 0.40' 225,77.75 rate_font right rgb 255,255,255"},
        {bankedout, 1e9, "'$ 1,000,000,000' 5,77.75 top_bar_large_font left rgb 190,244,26",
         "'% 0.40' 225,77.75 rate_font right rgb 255,255,255"},
    };
    Player player(Mode::days30);
    GameState& state = player.state();
    // Shown with two decimals as -2.41, and in white, since the sign alone does not colour the
    // rate.
    state.loanedoutrate = -2.4137;

    for (const auto& [line, dollars, amount, rate] : cases) {
        state.pagetop = line;
        // Only the balance under test is set and the others are zero, so a line that showed the
        // wrong one would be noticed.
        state.debt = line == debt ? dollars : 0;
        state.loanedout = line == loanedout ? dollars : 0;
        state.bankedout = line == bankedout ? dollars : 0;
        // Lets the game run on, so that what is drawn reflects the state just set.
        player.wait();
        EXPECT_THAT(player.drawn(), Shows({amount + " outlined", rate + " outlined"}));
    }
}

TEST(Bars, LendingRateIsGreenAfterASpikeAndRedAfterADrop) {
    for (const auto& [event, color] :
         {std::pair{Event::loanspike, "52,132,54"}, std::pair{Event::loandrop, "227,26,26"}}) {
        // A new player for each case, or the event flag of the first would still be set in the
        // second.
        Player player(Mode::days60);
        player.state().pagetop = FinanceLine::loanedout;
        // The same rate in both cases, so the colour can come only from the event.
        player.state().loanedoutrate = 3;
        player.ctrl().events[event] = true;
        player.wait();
        EXPECT_THAT(player.drawn(),
                    ShowsInOrder({std::string("'% 3' 225,77.75 rate_font right rgb ") + color}));
    }
}

TEST(Bars, ClockTurnsFromYellowToRedInItsLastTenSeconds) {
    // The cases stand at the edges: ten seconds is still white, nine is yellow and zero is red.
    // Seconds below ten are padded to two digits, as in 1 : 05.
    const struct {
        int minutes;
        int seconds;
        const char* line;
    } cases[] = {
        {1, 5, "'1 : 05' 362,20 main_font centre rgb 255,255,255 outlined"},
        {0, 10, "'0 : 10' 362,20 main_font centre rgb 255,255,255 outlined"},
        {0, 9, "'0 : 09' 362,20 main_font centre rgb 225,203,0 outlined"},
        {0, 0, "'0 : 00' 362,20 main_font centre rgb 225,0,0 outlined"},
    };
    Player player(Mode::minutes2);

    for (const auto& [minutes, seconds, line] : cases) {
        player.state().timem = minutes;
        player.state().times = seconds;
        player.wait();
        EXPECT_THAT(player.drawn(), Shows({line}));
    }
}

TEST(Bars, BottomBarIsSplitAtHomeAndEndsTheGameOnTheLastDay) {
    // Two choices are crossed here. Detroit splits the bar to make room for the home half and Cuba
    // does not, while day 30 of 30 turns travelling into ending the game.
    const struct {
        Room city;
        int day;
        Lines bar;
    } cases[] = {
        {Room::detroit, 29, {"travel_half 0,575", "home_half 241,611"}},
        {Room::detroit, 30, {"end_game_half 0,575", "home_half 241,611"}},
        {Room::cuba, 29, {"travel_bar 0,575"}},
        {Room::cuba, 30, {"end_game_bar 0,575"}},
    };
    Player player(Mode::days30);

    for (const auto& [city, day, bar] : cases) {
        player.state().room_at = city;
        player.state().day = day;
        player.wait();
        EXPECT_THAT(player.drawn(), Shows(bar));
    }
    // The last case was Cuba, where the home half must be gone. The check in the loop looks for
    // what is there, so what is absent needs its own.
    EXPECT_THAT(player.drawn(), ShowsNo("home_half"));
}

}  // namespace
}  // namespace hotcargo::test
