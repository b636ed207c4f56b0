// What goes on from frame to frame: the view, the options, the clock and the slider.
#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

int frames_to_reach(Player& player, Point target) {
    // Returns 0 if the view is already there. The limit of 100 keeps a view that never arrives
    // from hanging the test, and then the count of 100 fails the comparison.
    int frames = 0;
    for (; player.view() != target && frames < 100; ++frames) player.wait();
    return frames;
}

std::pair<int, int> time_left(Player& player) {
    return {player.state().timem, player.state().times};
}

// The first step of a 480 pixel move is 480 / 8 + 1 = 61. The extra pixel keeps the view moving
// when an eighth of the rest is tiny, and the last step must stop on the target, since
// frames_to_reach() compares for equality.
TEST(ViewEasing, GoesAnEighthOfTheWayPlusAPixelAndLandsExactly) {
    Player player(Mode::days60);
    player.state().page = 2;
    player.wait();
    EXPECT_EQ(player.view(), (Point{61, 0}));
    EXPECT_EQ(frames_to_reach(player, {480, 0}), 29);

    player.state().safehouse = true;
    EXPECT_EQ(frames_to_reach(player, {480, 720}), 33);
    player.state().safehouse = false;
    EXPECT_EQ(frames_to_reach(player, {480, 0}), 33);

    // Page 6 lies 2,400 pixels from page 1, five times the width of a page, yet the trip takes
    // only 42 frames because the steps grow with the distance.
    player.show_page(6);
    player.state().page = 1;
    EXPECT_EQ(frames_to_reach(player, {0, 0}), 42);
}

TEST(OptionsFile, StartsWithHapticsOnAndSoundOffAndIsObeyedAtOnce) {
    Player player;
    // This is a reference to the live settings, so clearing or swapping values here changes what
    // the next frame reads.
    auto& stored = player.device.settings.values;
    const MemorySettings::Key haptic("options.ini", "options", "haptic");
    const MemorySettings::Key sound("options.ini", "options", "sound");
    stored.clear();
    player.wait();
    EXPECT_EQ(stored.at(haptic), 1);
    EXPECT_EQ(stored.at(sound), 0);

    // The swap reverses both defaults at once. One frame is enough for the state to follow, with
    // no restart.
    std::swap(stored.at(haptic), stored.at(sound));
    player.wait();
    EXPECT_FALSE(player.state().haptic);
    EXPECT_TRUE(player.state().sound);
}

// A second lasts 30 frames. The clock leaves 2:00 in frame 30, shows 0:00 from frame 3,600, and
// ends the game a full second later in frame 3,630.
TEST(TimeAttackClock, EndsTheGameASecondAfterZeroAndSavesEveryMinuteAndEverySecondAfter) {
    Player player;
    player.choose_mode(Mode::minutes2);
    player.press({151, 400});

    int frame = 0;
    std::vector<int> saved_in;
    // The hook runs inside the frame that saves, so it records the number run_to() has just given
    // to that frame.
    player.device.saves.after_write = [&] { saved_in.push_back(frame); };
    const auto run_to = [&](int last) {
        while (frame < last) {
            // The count goes up before the frame runs, so that a save made during the frame is
            // listed under its own number and not the one before.
            ++frame;
            player.wait();
        }
        return time_left(player);
    };

    EXPECT_EQ(run_to(29), std::pair(2, 0));
    EXPECT_EQ(run_to(30), std::pair(1, 59));
    EXPECT_EQ(run_to(3'629), std::pair(0, 0));
    EXPECT_FALSE(player.state().endgame);
    run_to(3'630);
    EXPECT_TRUE(player.state().endgame);
    EXPECT_EQ(run_to(3'700), std::pair(0, 0));

    // Time-up and the final sale share a frame.
    EXPECT_THAT(saved_in, testing::ElementsAre(30, 1'830, 3'630, 3'630, 3'660, 3'690));
}

TEST(TimeAttackClock, StandsStillOnTheHomeCityPickAndInTheTutorial) {
    Player player;
    player.device.settings.values.clear();  // a first play, whose prompt offers the tutorial
    player.choose_mode(Mode::minutes2);
    // 320 frames is enough for ten seconds of play and one interest payment. The wait is made once
    // at the pick and once in the tutorial, and the checks at the end cover both.
    player.wait(320);

    // The tap is measured from the corner of the panel's picture, so it follows the panel if that
    // is moved.
    player.tap(art::first_play_panel.bounds(screen_centre).corner() + Point{100, 235});
    ASSERT_EQ(player.screen(), Screen::tutorial);
    player.wait(320);

    EXPECT_EQ(time_left(player), std::pair(2, 0));
    EXPECT_EQ(player.state().loancd, 300);
    EXPECT_EQ(player.state().debt, 7'500);
    EXPECT_EQ(player.device.saves.writes, 1);  // on entering the pick
}

// The track runs from x = 115 to x = 365, so the fraction is (x - 115) / 250: at 140 it is 25 /
// 250 = 0.1. Positions beyond the ends are held at 0 and 1.
TEST(Slider, FollowsTheFingerAlongItsTrackOnAnyPageUntilReleased) {
    Player player(Mode::days60);
    player.show_page(2);
    player.tap(slot2);
    player.press({300, 355});

    const std::pair<double, double> fractions[] = {
        {20, 0}, {115, 0}, {365, 1}, {470, 1}, {140, 0.1}, {240, 0.5},
    };
    for (const auto& [x, fraction] : fractions) {
        // The finger is far below the track, which it touched at y = 355. A drag that has begun
        // follows x alone.
        player.move({x, 600});
        EXPECT_DOUBLE_EQ(player.ctrl().sliderpercent, fraction) << "at " << x;
    }

    player.release();
    // After the release, even a move along the track itself must leave the last dragged value,
    // 0.5.
    player.move({365, 355});
    EXPECT_EQ(player.ctrl().sliderpercent, 0.5);
}

TEST(Slider, ClosingTheDialogUnderTheFingerEndsTheDrag) {
    Player player(Mode::days60);
    player.tap(slot1);
    player.press({140, 355});
    // The back key closes the dialog while the finger is still down. The move and release that
    // follow belong to no dialog; if the drag had lived on, the slider would stand at (150 - 115)
    // / 250 = 0.14 when the dialog opens again.
    player.back();
    player.move({150, 355});
    player.release();

    player.tap(slot1);
    EXPECT_EQ(player.ctrl().dialogs[Weapon::ak].buyamount, 11);  // all that $5,000 buys at $424
}

}  // namespace
}  // namespace hotcargo::test
