// When the rate-us prompt comes, and how it goes.
#include <algorithm>

#include <gmock/gmock.h>

#include "support/player.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point on_prompt{240, 330};  // over Play

double& counter(Player& player, const char* key) {
    return player.device.settings.values[{"Options.ini", "Options", key}];
}

// Counts exactly one panel, so drawing it twice in a frame fails as well.
bool asks(const Player& player) {
    return std::ranges::count(player.drawn(), "rating_panel 240,360") == 1;
}

// Three counted plays and no earlier click make the prompt appear the next time the title opens. A
// title already on the screen is not affected, so callers must relaunch or restart afterwards.
void make_prompt_due(Player& player) {
    counter(player, "Plays") = 3;
    counter(player, "Clicked") = 0;
}

void launch_into_prompt(Player& player) {
    make_prompt_due(player);
    player.relaunch();
    player.settle();
}

// Which of the next eight launches bring the prompt.
std::vector<int> launches_that_ask(Player& player) {
    std::vector<int> launches;
    for (int launch = 1; launch <= 8; ++launch) {
        player.relaunch();
        player.settle();
        if (asks(player)) launches.push_back(launch);
        // Dismisses the prompt without accepting it, so later launches may ask again. Where no
        // prompt came up, the tap hits nothing.
        player.tap(spot::nowhere);
    }
    return launches;
}

// Eight launches of an unused installation bring no prompt, so the count begins with the first
// game and not with the first start.
TEST(RatingPrompt, ComesAtTheThirdAndSixthStartAfterTheFirstGame) {
    Player player;
    player.device.settings.values.clear();
    EXPECT_THAT(launches_that_ask(player), IsEmpty());
    player.choose_mode(Mode::days30);
    EXPECT_THAT(launches_that_ask(player), ElementsAre(3, 6));
}

// The prompt vanishes on the press, which leaves the finger over the uncovered Play button. The
// release three frames later must be swallowed, while the next full tap on Play works as usual.
TEST(RatingPrompt, APressOnItOpensTheStoreAndEndsItForGood) {
    Player player;
    launch_into_prompt(player);
    player.press(on_prompt);
    EXPECT_FALSE(asks(player));
    player.wait(3);
    player.release();
    EXPECT_THAT(player.told(),
                ElementsAre("pulse 0.2", "stop second_click", "play second_click", "open store"));
    EXPECT_FALSE(player.title().dayselect) << "the release is no tap on Play";

    player.tap(spot::play);
    EXPECT_TRUE(player.title().dayselect);
    EXPECT_EQ(counter(player, "Clicked"), 1);
    // Clicked outweighs the count of plays: eight launches would otherwise include two that ask.
    EXPECT_THAT(launches_that_ask(player), IsEmpty());
}

// The press and the release lie on different buttons of the title, so one run shows that neither
// end of the touch gets through. The prompt outlives the release by one frame and is gone in the
// second, after which Play works.
TEST(RatingPrompt, AnyOtherTouchOnlyDismissesItTwoFramesAfterItsRelease) {
    const Point options{240, 430};
    const Point tutorial{240, 530};
    const Point high_scores{240, 630};
    for (const auto& [from, to] : {std::pair{tutorial, spot::play}, {high_scores, options}}) {
        SCOPED_TRACE(from);
        Player player;
        launch_into_prompt(player);
        player.press(from);
        player.move(to);
        player.release();
        EXPECT_EQ(player.told(), second_click);
        player.wait();
        EXPECT_TRUE(asks(player));
        player.wait();
        EXPECT_THAT(player.drawn(), ElementsAre("title_backdrop 0,0"));

        player.tap(spot::play);
        EXPECT_TRUE(player.title().dayselect);
    }
}

TEST(RatingPrompt, OutlastsTheTouchThatRestartedTheGame) {
    Player player(Mode::days30);
    make_prompt_due(player);
    player.menu();
    // The finger goes down in the small menu and is still down when the title and its prompt
    // appear. Its release belongs to the old screen and may not dismiss the prompt, whereas a
    // fresh tap does.
    player.press({240, 610});
    ASSERT_EQ(player.screen(), Screen::title);
    player.told();

    player.wait(3);
    player.release();
    player.wait(10);
    EXPECT_TRUE(asks(player));
    EXPECT_THAT(player.told(), IsEmpty());

    player.tap(spot::nowhere);
    player.wait(2);
    EXPECT_FALSE(asks(player));
}

// With both prompts up, the press belongs to the one on top. Without a line for the store and with
// Clicked still 0, it cannot have reached the rating prompt as well.
TEST(RatingPrompt, TakesNoPressThroughTheExitPrompt) {
    Player player;
    launch_into_prompt(player);
    player.back();
    player.settle();
    ASSERT_TRUE(player.ctrl().exitgame);

    player.press({150, 460});  // No
    EXPECT_FALSE(player.ctrl().exitgame);
    EXPECT_EQ(player.told(), second_click);
    EXPECT_EQ(counter(player, "Clicked"), 0);
}

}  // namespace
}  // namespace hotcargo::test
