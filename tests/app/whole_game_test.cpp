// Every mode, played by taps from the title to its stored score.
#include <gmock/gmock.h>

#include "support/player.h"

namespace hotcargo::test {
namespace {

struct Playthrough {
    Mode mode;
    const char* key;
    int trips;    // in a day mode
    int minutes;  // in time attack
    double score;
};

void PrintTo(const Playthrough& game, std::ostream* out) {
    *out << game.key;
}

class WholeGame : public testing::TestWithParam<Playthrough> {};

// Buys AK-47s at their lowest price, sells half at their highest, and leaves the rest to the
// final sale. The debt and the bank balance just grow.
TEST_P(WholeGame, EndsWithItsScoreStoredAndItsSaveGone) {
    const Playthrough& game = GetParam();
    Player player;
    player.device.random.fraction = 0.04;  // $242 each, and 10 in stock
    player.start(game.mode, Room::tijuana);
    player.tap(slot1);
    player.tap(spot::confirm);

    player.device.random.fraction = 1;  // $621 each
    player.travel_to(Room::anchorage);
    player.tap(slot1);
    player.tap(spot::sell_row);
    player.drag({365, 355}, {240, 355});
    player.tap(spot::confirm);
    ASSERT_EQ(player.state().inventory, 5);
    player.state().money += 10'000'000'000;  // no loss is stored, and the debt grows into billions

    for (int trip = 2; trip <= game.trips; ++trip) {
        player.travel_to(trip % 2 == 0 ? Room::cuba : Room::mexico_city);
    }
    if (game.minutes > 0) {
        player.wait((game.minutes * 60 - 10) * 30);
        ASSERT_FALSE(player.state().endgame);
        player.wait(10 * 30);
    } else {
        player.tap(spot::travel_half);
    }
    ASSERT_TRUE(player.state().endgame);

    for (int taps = 0; taps < 100 && player.screen() == Screen::city; ++taps) {
        player.tap(spot::nowhere);
    }
    EXPECT_EQ(player.screen(), Screen::title);
    EXPECT_FALSE(player.has_save());
    EXPECT_EQ(player.high_score(game.key), game.score);
    EXPECT_EQ(player.high_score(std::string(game.key) + " if write"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryMode, WholeGame,
    testing::Values(Playthrough{Mode::days30, "30", 29, 0, 9'999'180'909},
                    Playthrough{Mode::days60, "60", 59, 0, 9'999'307'696},
                    Playthrough{Mode::days90, "90", 89, 0, 9'992'933'800},
                    Playthrough{Mode::days180, "180", 179, 0, 2'788'769'764},
                    Playthrough{Mode::minutes2, "Time Attack 2", 0, 2, 9'999'946'595},
                    Playthrough{Mode::minutes5, "Time Attack 5", 0, 5, 9'999'935'416},
                    Playthrough{Mode::minutes10, "Time Attack 15", 0, 10, 9'999'251'425},
                    Playthrough{Mode::minutes15, "Time Attack 20", 0, 15, 9'992'367'605}));

}  // namespace
}  // namespace hotcargo::test
