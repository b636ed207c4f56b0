// Storing each mode's best score, and posting it.
#include <gmock/gmock.h>

#include "support/situations.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The scores offered to the leaderboard since the services were last asked.
Lines posts(Player& player) {
    Lines told = player.told();
    // The services are told other things too, such as the event for a finished game, which would
    // get in the way when comparing posts.
    std::erase_if(told, [](const std::string& line) { return !line.starts_with("post "); });
    return told;
}

// The debt of 1,000 weighs 1,500 in the score, and the extra cash cancels that out. For 780 the
// player holds 2,280, and for -20 he holds 1,480.
void finish_with(Player& player, double score) {
    set_balances(player, {score + 1'500, 1'000, 0, 0});
    finish_game(player);
    // Fewer frames than the 50 that the tally takes to count the net cash, so storing and posting
    // must not wait for the count to end.
    player.wait(40);
}

TEST(BestScores, MissingKeysAreWrittenAsZeroAndTheOthersKept) {
    Player player;
    player.high_score("90") = 123;
    player.wait();

    // Each mode has two keys, the best score and the same name with " if write" for the mark. They
    // are filled in without any mode having been chosen, and a score already there must not be
    // reset.
    for (const std::string key : {"30", "60", "90", "180", "Time Attack 2", "Time Attack 5",
                                  "Time Attack 15", "Time Attack 20"}) {
        Settings& settings = player.device.settings;
        EXPECT_EQ(settings.read({"highscores.ini", "highscores", key}), key == "90" ? 123 : 0);
        EXPECT_EQ(settings.read({"highscores.ini", "highscores", key + " if write"}), 0);
    }
}

// The mark is 1 while the best score has yet to be accepted, and the best so far is 500. The score
// of the game just played is posted, not the best, so an accepted 499 leaves the mark for 500 in
// place, while an accepted 500 clears it. Merely equalling the best while signed out sets no mark.
TEST(BestScores, ABestStaysMarkedUntilTheLeaderboardHasAcceptedIt) {
    enum class Service { signed_out, accepts, refuses };
    struct Case {
        const char* what;
        double score, flag_before;
        Service service;
        double best, flag;
        Lines posted;
    };
    // clang-format off
    const Case cases[] = {
        {"better, signed out",    780, 0, Service::signed_out, 780, 1, {}},
        {"better, accepted",      780, 0, Service::accepts,    780, 0, {"post 30 780"}},
        {"better, refused",       780, 0, Service::refuses,    780, 1, {"post 30 780"}},
        {"equal, signed out",     500, 0, Service::signed_out, 500, 0, {}},
        {"equal to one unposted", 500, 1, Service::accepts,    500, 0, {"post 30 500"}},
        {"below one unposted",    499, 1, Service::accepts,    500, 1, {"post 30 499"}},
        {"a loss",                -20, 0, Service::accepts,    500, 0, {"post 30 -20"}},
    };
    // clang-format on
    for (const auto& [what, score, flag_before, service, best, flag, posted] : cases) {
        SCOPED_TRACE(what);
        Player player(Mode::days30);
        player.high_score("30") = 500;
        player.high_score("30 if write") = flag_before;
        // The services must be set up before the game ends, since posting follows from that.
        player.device.services.is_signed_in = service != Service::signed_out;
        player.device.services.accepts_posts = service == Service::accepts;
        finish_with(player, score);

        EXPECT_EQ(player.high_score("30"), best);
        EXPECT_EQ(player.high_score("30 if write"), flag);
        EXPECT_EQ(posts(player), posted);
    }
}

TEST(BestScores, TheFirstScoreStoredAndPostedAlreadyIncludesTheCargo) {
    Player player(Mode::days30);
    player.device.services.is_signed_in = true;
    set_balances(player, {1'000, 0, 0, 0});
    load_cargo(player, Weapon::ak, 10);  // at $424
    finish_game(player);

    // 1,000 in cash plus 10 x 424 for the cargo. The list of posts has one entry, so no score of
    // 1,000 may go out before the sale.
    EXPECT_EQ(player.high_score("30"), 5'240);
    EXPECT_THAT(posts(player), ElementsAre("post 30 5240"));
}

TEST(BestScores, SigningInOnTheEndScreenPostsTheScoreAndLeavesTheClockAtZero) {
    Player player(Mode::minutes10);
    finish_with(player, 780);
    // Nothing is posted while signed out; the score is only stored and marked.
    EXPECT_THAT(posts(player), IsEmpty());

    player.tap({470, 710});
    player.wait(5);
    // The ten minute mode keeps its score under the key "Time Attack 15", so the key cannot be
    // derived from the minutes in the mode's name.
    EXPECT_THAT(posts(player), ElementsAre("post Time Attack 15 780"));
    EXPECT_EQ(player.high_score("Time Attack 15 if write"), 0);
    // Signing in must not restart or change the clock of a game that is already over.
    EXPECT_EQ(player.state().timem, 0);
}

}  // namespace
}  // namespace hotcargo::test
