// The pick of the home city, and the prompt that greets a first visit to it.
#include <gmock/gmock.h>

#include "support/player.h"
#include "support/probes.h"

namespace hotcargo::test {
namespace {

using testing::IsEmpty;

// Inside Tijuana's box, and above the buttons of the first-visit prompt, which begin at y 437.5. A
// tap here under the prompt therefore hits no button.
constexpr Point tijuana{150, 400};

// Whole lists in drawing order are compared, so anything extra on the screen fails a test as
// surely as something missing.
const Lines bare_map{"travel_map 0,0", "home_pick_caption 240,612"};
const Lines prompt_over_map{"travel_map 0,0", "home_pick_caption 240,612",
                            "first_play_panel 240,360"};

// The key has to be gone before the mode is chosen, because the prompt is decided on arrival at
// the pick. A player set up by default counts as having played before, which is why the other
// tests meet no prompt.
void visit_for_the_first_time(Player& player) {
    player.device.settings.values.erase({"Options.ini", "Options", "FirstPlay"});
    player.choose_mode(Mode::days30);
    player.told();
}

TEST(HomePick, APressInACitysBoxMakesItHomeOnDayOne) {
    const std::vector<std::pair<Room, Box>> cities{
        {Room::tijuana, {100, 356, 200, 451}},      {Room::detroit, {293, 285, 395, 350}},
        {Room::cuba, {373, 436, 480, 529}},         {Room::mexico_city, {209, 494, 334, 597}},
        {Room::st_louis, {280, 355, 360, 410}},     {Room::anchorage, {10, 50, 100, 200}},
        {Room::prince_george, {90, 200, 195, 350}},
    };
    for (const auto& [city, box] : cities) {
        // Runs six times for a city, twice just inside the box and once on each edge, with a fresh
        // player every time. An edge must leave the pick open, and the early return keeps the
        // checks on the new game to the presses that did choose a city.
        expect_tap_area(box, [home = city](Point at) {
            Player player;
            player.choose_mode(Mode::days30);
            player.told();
            player.press(at);
            if (player.screen() == Screen::home_pick) return false;

            EXPECT_EQ(player.screen(), Screen::city);
            EXPECT_EQ(player.state().room_at, home);
            EXPECT_EQ(player.state().safe_house_room, home);
            EXPECT_EQ(player.state().day, 1);
            EXPECT_EQ(player.told(), second_click);
            return true;
        });
    }
}

// Goes by hand through the 30-day row, because choose_mode lets several frames of the pick pass.
// Here the press follows the release that opened the map with no frame between them.
TEST(HomePick, TakesAPressInItsFirstFrame) {
    Player player;
    player.settle();
    player.tap(spot::play);
    player.press({240, 210});
    player.release();
    player.press(tijuana);
    EXPECT_EQ(player.screen(), Screen::city);
}

TEST(HomePick, CostsATimeAttackGameNeitherTimeNorInterest) {
    Player player;
    player.choose_mode(Mode::minutes2);
    // At 30 frames a second this is 125 seconds, five more than the whole game lasts. A clock that
    // ran during the pick would have ended it.
    player.wait(125 * 30);
    EXPECT_EQ(player.state().timem, 2);
    EXPECT_EQ(player.drawn(), bare_map);

    player.press(tijuana);
    EXPECT_FALSE(player.state().endgame);
    EXPECT_EQ(player.state().debt, 7'500);
    // If the time spent on the pick had counted towards the first second, the clock would already
    // show 1:59 and timem would be 1.
    player.wait(29);
    EXPECT_EQ(player.state().timem, 2) << "the first second is whole";
}

// The press lies on no city, yet 3:20 goes back to the mode's full 5:00. The clock is therefore
// reset by the press itself and not by the choice of a home.
TEST(HomePick, AnyPressWindsTheClockBack) {
    Player player;
    player.choose_mode(Mode::minutes5);
    player.state().timem = 3;
    player.state().times = 20;
    player.press(spot::nowhere);
    EXPECT_EQ(player.state().timem, 5);
    EXPECT_EQ(player.state().times, 0);
}

TEST(HomePick, NoMuggerStrikesBeforeTheFirstCity) {
    Player player;
    player.device.random.strikes.assign(20, 100);  // every one-in-a-hundred event
    player.choose_mode(Mode::minutes2);
    EXPECT_EQ(player.state().money, 7'500);

    // The counterpart to the first half: the same event, drawn once on arrival in Detroit, takes
    // half the money, 7,500 to 3,750. This shows that the earlier strikes had no effect because of
    // the pick.
    player.device.random.strikes = {100};
    player.tap({346, 328});
    EXPECT_EQ(player.state().money, 3'750);
}

TEST(HomePick, BackLeadsToTheTitleAndContinueBackAgainWithoutASecondPrompt) {
    Player player;
    visit_for_the_first_time(player);
    ASSERT_EQ(player.drawn(), prompt_over_map);
    player.back();
    EXPECT_EQ(player.screen(), Screen::title);
    // The title holds no running game, so the 30 checked at the end must have come from the save.
    EXPECT_EQ(player.state().max_day, 0);

    player.continue_game();
    player.wait();
    EXPECT_EQ(player.drawn(), bare_map);
    player.tap(tijuana);
    EXPECT_EQ(player.screen(), Screen::city);
    EXPECT_EQ(player.state().max_day, 30);
}

TEST(FirstPlayPrompt, ComesOnceInAnInstallationsLife) {
    Player player;
    visit_for_the_first_time(player);
    EXPECT_EQ(player.drawn(), prompt_over_map);
    // The setting is written as soon as the prompt is shown, before either button is used. Leaving
    // the game at this point still uses up the only showing.
    EXPECT_EQ(player.device.settings.read({"Options.ini", "Options", "FirstPlay"}), 1);

    player.relaunch();
    player.choose_mode(Mode::days60);
    EXPECT_EQ(player.drawn(), bare_map);
}

TEST(FirstPlayPrompt, KeepsPressesFromTheMapUntilItIsSkipped) {
    Player player;
    visit_for_the_first_time(player);
    player.tap(tijuana);
    EXPECT_EQ(player.drawn(), prompt_over_map);
    EXPECT_THAT(player.told(), IsEmpty());

    // The point lies in both Skip's box and Havana's. The bare map afterwards shows that the tap
    // was spent on the button and did not also choose the city beneath.
    player.tap({390, 460});  // Skip, where Havana lies beneath it
    EXPECT_EQ(player.drawn(), bare_map);
    player.tap(tijuana);
    EXPECT_EQ(player.screen(), Screen::city);
}

TEST(FirstPlayPrompt, ButtonsActWhereTheFingerIsLifted) {
    const auto leads_to = [](Screen screen) {
        return [screen](Point at) {
            Player player;
            visit_for_the_first_time(player);
            player.drag(spot::nowhere, at);
            // Skip leads to the pick, which is already the current screen, so the screen alone
            // proves nothing. The prompt must also be gone and the click heard.
            return player.screen() == screen && player.drawn() != prompt_over_map &&
                   player.told() == second_click;
        };
    };
    expect_tap_area({69, 437.5, 232, 477.5}, leads_to(Screen::tutorial));
    expect_tap_area({249, 437.5, 411, 477.5}, leads_to(Screen::home_pick));
}

}  // namespace
}  // namespace hotcargo::test
