// Where the banner stands on every screen, and when an interstitial is shown.
#include <algorithm>

#include <gmock/gmock.h>

#include "support/player.h"

namespace hotcargo::test {
namespace {

// Places are for a screen 720 high. On other heights the y is scaled, so 652 becomes 652 * height
// / 720.
constexpr Point at_bottom{0, 652};
// The banner is hidden by moving it far below the screen, so it still has a place to compare.
constexpr Point off_screen{0, 5000};

// For longer than the banner's ten-frame cycle.
testing::AssertionResult banner_stays(Player& player, Point place) {
    for (int frame = 1; frame <= 25; ++frame) {
        // The frame runs before the check, so the banner has one frame to reach its place and must
        // then hold it. A caller that expects a slower change has to wait first.
        player.wait();
        const std::optional<Point> banner = player.device.services.banner;
        // A banner that was never placed is an empty optional, which equals no point and so fails
        // here too.
        if (banner != place) {
            return testing::AssertionFailure()
                   << "it is at " << testing::PrintToString(banner) << " in frame " << frame;
        }
    }
    return testing::AssertionSuccess();
}

// Reading the record empties it, so each call answers for the time since the last one. It also
// discards the other lines, so a test that needs those must read them first.
bool interstitial_shown(Player& player) {
    return std::ranges::count(player.told(), "interstitial") > 0;
}

TEST(Banner, ShowsOnTheTitleOnlyWithTheHighScores) {
    Player player;
    EXPECT_TRUE(banner_stays(player, off_screen));
    player.tap({240, 630});
    EXPECT_TRUE(banner_stays(player, at_bottom));
    player.back();
    EXPECT_TRUE(banner_stays(player, off_screen));
}

TEST(Banner, ShowsFromTheHomeCityPickUntilTheGameEnds) {
    Player player;
    player.choose_mode(Mode::days30);
    player.wait(4);  // ten frames into the pick
    EXPECT_TRUE(banner_stays(player, at_bottom));
    player.press({150, 400});
    EXPECT_TRUE(banner_stays(player, at_bottom));

    // On day 30 of a 30-day game the travel half ends the game instead of opening the map.
    player.state().day = 30;
    player.tap(spot::travel_half);
    ASSERT_TRUE(player.state().endgame);
    EXPECT_TRUE(banner_stays(player, off_screen));
}

TEST(Banner, LeavesWhenThePickLeadsIntoTheTutorial) {
    Player player;
    // With no settings stored this is a first visit, and the prompt that offers the tutorial
    // appears over the map. Ten frames later the banner has had time to come up, so there is
    // something to leave. The prompt's button acts on the release, hence the separate press and
    // release.
    player.device.settings.values.clear();
    player.choose_mode(Mode::days30);
    player.wait(10);
    player.press({150, 460});
    player.release();
    ASSERT_EQ(player.screen(), Screen::tutorial);
    EXPECT_TRUE(banner_stays(player, off_screen));
}

TEST(Banner, FollowsTheDisplaysHeightEveryTenFrames) {
    Player player(Mode::days30);
    RecordingServices& services = player.device.services;
    // Counts the frames until the banner moves, and gives up at 100 so that a banner that stays
    // put fails the test instead of hanging it.
    const auto frames_to_follow = [&](double height) {
        services.height = height;
        const auto before = services.banner;
        int frames = 0;
        for (; services.banner == before && frames < 100; ++frames) player.wait();
        return frames;
    };
    // The first change falls at an unknown point in the cycle, so only an upper limit holds. The
    // banner's move then marks the start of a fresh cycle, and the next change takes exactly ten
    // frames.
    EXPECT_LE(frames_to_follow(1'440), 10);
    EXPECT_EQ(frames_to_follow(1'000), 10);
    // 652 * 1000 / 720 = 905.5556.
    EXPECT_NEAR(services.banner.value().y, 905.5556, 0.0001);
}

// Every trip takes one day, so 29 trips lead from day 1 to day 30. That covers the middle and the
// end of a 30-day game, days 15 and 30, but only the middle of a 60-day one, day 30.
TEST(Interstitial, ComesOnTheHalfwayDayAndTheLastAndNeverInTimeAttack) {
    const std::vector<std::pair<Mode, std::vector<int>>> games{
        {Mode::days30, {15, 30}}, {Mode::days60, {30}}, {Mode::minutes5, {}}};
    for (const auto& [mode, expected] : games) {
        Player player(mode);
        std::vector<int> days;
        for (int day = 2; day <= 30; ++day) {
            player.travel_to(day % 2 == 0 ? Room::cuba : Room::tijuana);
            if (interstitial_shown(player)) days.push_back(player.state().day);
        }
        EXPECT_EQ(days, expected);
    }
}

TEST(Interstitial, ComesInTheFifthFrameOfTheArrivalOrNotAtAll) {
    for (const bool ready_in_time : {true, false}) {
        SCOPED_TRACE(ready_in_time);
        Player player(Mode::days30);
        // The trip leads to day 15, halfway through the 30 days, when an interstitial is due.
        player.state().day = 14;
        player.tap(spot::travel_half);
        player.press({150, 400});
        player.wait(4);
        EXPECT_FALSE(interstitial_shown(player));

        // Set after four frames, so that only the fifth sees it. This pins down the one frame in
        // which the game asks whether an advertisement is ready.
        player.device.services.has_interstitial = ready_in_time;
        player.wait();
        EXPECT_EQ(interstitial_shown(player), ready_in_time);

        // An advertisement that becomes ready later is not shown after all, and one already shown
        // is not repeated.
        player.device.services.has_interstitial = true;
        player.wait(30);
        EXPECT_FALSE(interstitial_shown(player));
    }
}

}  // namespace
}  // namespace hotcargo::test
