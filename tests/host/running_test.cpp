// What a run of the program is set by: its flags, its seed and its clock.
#include <gmock/gmock.h>

#include "host/command_line.h"
#include "host/frame_clock.h"
#include "host/seeded_random.h"

namespace hotcargo::host {
namespace {

using namespace std::chrono_literals;

TEST(CommandLine, TakesItsFourFlagsAndNothingElse) {
    const CommandLine options = parse_command_line(
        {"--seed", "18446744073709551615", "--data-dir", "my games", "--help", "--version"});
    // The largest seed that 64 bits can hold, so none is cut off on the way.
    EXPECT_EQ(options.seed, UINT64_MAX);
    EXPECT_EQ(options.data_dir, "my games");
    EXPECT_TRUE(options.help && options.version);

    // In order: an unknown flag, a stray word, a missing value, a negative seed, a seed with
    // letters after it and an empty folder name. Common number parsers would accept -1 by wrapping
    // it round and 7x by stopping at the x.
    const std::vector<std::vector<std::string_view>> refused{
        {"--fast"}, {"stray"}, {"--seed"}, {"--seed", "-1"}, {"--seed", "7x"}, {"--data-dir", ""}};
    for (const auto& args : refused) EXPECT_THROW(parse_command_line(args), std::runtime_error);
}

TEST(SeededRandom, GivesTheSameNumbersOnEveryMachine) {
    // The language standard fixes this engine's 10,000th number: 9981545732273789042, of 2^64.
    SeededRandom random(5489);
    // Draws 9,999 numbers, so the next is the 10,000th. This holds only while choose() takes
    // exactly one number from the engine each time.
    for (int i = 1; i < 10'000; ++i) random.choose(3);
    // 9981545732273789042 / 2^64 is about 0.5411, which puts the result that far from 100 to 200.
    EXPECT_DOUBLE_EQ(random.uniform(100, 200), 154.11006783847329);
}

TEST(FrameClock, KeepsThirtyFramesASecondThroughAnHourOfJitter) {
    const FrameClock::Time start;
    FrameClock clock(start);
    FrameClock::Time due = start;
    // Each call comes 0 to 39 ms late, at times by more than a whole frame.
    for (int frame = 0; frame < 30 * 3600; ++frame) due = clock.next_frame(due + frame % 40 * 1ms);
    // Exact equality is meant: frames rounded to 33,333,333 ns would fall 36 microseconds short
    // after 108,000 of them.
    EXPECT_EQ(due - start, 1h);
}

TEST(FrameClock, WritesOffAStallInsteadOfCatchingUp) {
    const FrameClock::Time awake = FrameClock::Time{} + 5s;
    FrameClock clock({});
    // Some 150 frames were missed. The clock gives the present moment as due and counts on from
    // there.
    EXPECT_EQ(clock.next_frame(awake), awake);
    EXPECT_EQ(clock.next_frame(awake + 1ms) - awake, 33'333'333ns);
}

}  // namespace
}  // namespace hotcargo::host
