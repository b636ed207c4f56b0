// The exit prompt, the Tutorial and High Scores buttons, and the high-score screen.
#include <gmock/gmock.h>

#include "support/player.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;

constexpr Point quit{320, 460};
constexpr Point stay{150, 460};
constexpr Point tutorial{240, 530};
constexpr Point leaderboard{240, 630};
constexpr Point days_tab{90, 20};

class TitlePress : public testing::Test {
protected:
    TitlePress() { player.settle(); }

    // What the leaderboard is told after the button's click.
    Lines tap_leaderboard() {
        player.told();
        player.tap(leaderboard);
        const Lines told = player.told();
        return {told.begin() + std::min(std::ssize(told), std::ssize(second_click)), told.end()};
    }

    Player player;
};

TEST_F(TitlePress, ExitPromptQuits) {
    player.back();
    player.press(quit);
    EXPECT_TRUE(player.has_quit());
}

// The touch is held for ten frames and only then released, because the title is uncovered while
// the finger is still down. Neither the holding nor the release may open the options.
TEST_F(TitlePress, StayingDoesNotOpenTheOptionsBeneathHoweverLongTheTouch) {
    player.back();
    player.press(stay);
    player.wait(10);
    player.release();

    EXPECT_FALSE(player.ctrl().exitgame);
    EXPECT_FALSE(player.title().options);
}

// The tutorial button is tapped at y = 530, below the prompt's answers, which end at 495.
TEST_F(TitlePress, ExitPromptLeavesTheButtonsBelowItLive) {
    player.back();
    player.settle();
    player.tap(tutorial);
    EXPECT_EQ(player.screen(), Screen::tutorial);
}

TEST_F(TitlePress, ButtonsAreDeadUnderEveryOtherOverlay) {
    for (const auto overlay : {&TitleFlags::dayselect, &TitleFlags::newload, &TitleFlags::hider,
                               &TitleFlags::options, &TitleFlags::legal}) {
        // Clears the previous round's overlay, so that each flag is shown to block the button
        // alone.
        player.title() = {};
        player.settle();
        player.title().*overlay = true;
        player.press(spot::high_scores);
        EXPECT_FALSE(player.ctrl().highscores);
    }
}

// The first point is the tab already shown, and the others are places where the title has
// controls. A tap that got through would report something or change the screen.
TEST_F(TitlePress, HighScoreScreenKeepsTapsFromTheTitleAndIgnoresItsOpenTab) {
    player.tap(spot::high_scores);
    player.told();
    for (const Point at : {days_tab, spot::play, stay, tutorial}) player.tap(at);

    EXPECT_EQ(player.told(), Lines{});
    EXPECT_EQ(player.screen(), Screen::title);
}

// A best is posted only if its "if write" entry is 1, so the 300 for 30 days never appears. The
// first tap only signs in, the second posts both marked scores and shows the boards, and the third
// finds nothing left to post.
TEST_F(TitlePress, LeaderboardSignsInFirstThenPostsEachUnpostedBestOnce) {
    player.high_score("30") = 300;
    player.high_score("60") = 600;
    player.high_score("Time Attack 20") = 2'000;
    player.high_score("60 if write") = player.high_score("Time Attack 20 if write") = 1;
    player.tap(spot::high_scores);

    EXPECT_THAT(tap_leaderboard(), ElementsAre("sign in"));
    EXPECT_THAT(tap_leaderboard(),
                ElementsAre("post 60 600", "post Time Attack 20 2000", "show boards"));
    EXPECT_THAT(tap_leaderboard(), ElementsAre("show boards"));
}

// A refused post does not keep the boards from showing, and the mark stays at 1, so the score is
// still due at a later tap.
TEST_F(TitlePress, RefusedBestStaysUnposted) {
    player.device.services.is_signed_in = true;
    player.device.services.accepts_posts = false;
    player.high_score("60") = 600;
    player.high_score("60 if write") = 1;
    player.tap(spot::high_scores);

    EXPECT_THAT(tap_leaderboard(), ElementsAre("post 60 600", "show boards"));
    EXPECT_EQ(player.high_score("60 if write"), 1);
}

// The finger stays down while it moves onto a point that is a city on the map. No game may start
// from that, which the missing save confirms.
TEST_F(TitlePress, SigningInEntersNoCityWhereverThePointerGoesNext) {
    player.tap(spot::high_scores);
    player.press(leaderboard);
    player.move({275, 540});  // Mexico City, on a map
    player.wait(5);

    EXPECT_EQ(player.screen(), Screen::title);
    EXPECT_FALSE(player.has_save());
}

}  // namespace
}  // namespace hotcargo::test
