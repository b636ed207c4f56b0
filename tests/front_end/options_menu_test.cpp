// The two toggles, the two links and the legal notice.
#include <gmock/gmock.h>

#include "support/player.h"
#include "support/probes.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point haptic_toggle{380, 120};
constexpr Point sound_toggle{380, 200};
constexpr Point store_link{240, 430};
constexpr Point social_link{240, 530};
constexpr Point legal_box{240, 640};

const std::string backdrop = "title_backdrop 0,0";
const std::string panel = "options_panel 0,0";

// Returns a reference, so tests both set an option and read it back through this. The file and
// section names are in lower case here, unlike those of the rating counters.
double& option(Player& player, const char* key) {
    return player.device.settings.values[{"options.ini", "options", key}];
}

// The title ignores releases in its first frames, so the tap on Options has to wait for it to
// settle. Reading the record afterwards drops that tap's own click.
void open_options(Player& player) {
    player.settle();
    player.tap({240, 430});
    player.told();
}

// Toggles and links are recognised by what they report, while the legal notice opens silently and
// needs its flag. This works because both options start switched on: turning one off is then
// confirmed through the other, so no toggle is silent.
TEST(OptionsMenu, ControlsTakeTapsWithinTheirBoxes) {
    for (const Box control : {Box{328, 89, 441, 151},
                              {328, 176, 441, 238},
                              {56, 392, 422, 454},
                              {56, 499, 422, 561},
                              {56, 607, 422, 669}}) {
        expect_tap_area(control, [](Point at) {
            Player player;
            open_options(player);
            player.tap(at);
            return player.title().legal || !player.told().empty();
        });
    }
}

// Feedback is chosen after the change. Turning the pulse on with sound off gives a pulse at once,
// and turning the sound off with the pulse on gives a pulse without a click. Switching off the
// last of the two gives nothing.
TEST(OptionsMenu, AToggleGivesFeedbackByTheNewSetting) {
    using Options = std::pair<double, double>;  // haptic, sound
    struct Case {
        Options before;
        Point toggle;
        Options after;
        Lines feedback;
    };
    const Lines pulse{"pulse 0.2"};
    const Lines click{"stop click", "play click"};
    const std::vector<Case> cases{
        {{0, 0}, haptic_toggle, {1, 0}, pulse}, {{0, 1}, haptic_toggle, {1, 1}, first_click},
        {{1, 0}, haptic_toggle, {0, 0}, {}},    {{1, 1}, haptic_toggle, {0, 1}, click},
        {{0, 0}, sound_toggle, {0, 1}, click},  {{1, 0}, sound_toggle, {1, 1}, first_click},
        {{0, 1}, sound_toggle, {0, 0}, {}},     {{1, 1}, sound_toggle, {1, 0}, pulse},
        {{1, 7}, sound_toggle, {1, 0}, pulse},  // anything but 0 counts as on
    };
    for (const auto& [before, toggle, after, feedback] : cases) {
        SCOPED_TRACE(testing::Message() << testing::PrintToString(before) << " at " << toggle);
        Player player;
        std::tie(option(player, "haptic"), option(player, "sound")) = before;
        open_options(player);
        player.tap(toggle);
        EXPECT_EQ(player.told(), feedback);
        EXPECT_EQ(Options(option(player, "haptic"), option(player, "sound")), after);
    }
}

// Three releases arrive in three successive frames without a press or a pause. Each has to count,
// and its marker must change in the very frame of the release. This differs from the title's own
// buttons, which ignore every second frame.
TEST(OptionsMenu, MarksWhatIsOffHoweverQuicklyItIsToggled) {
    Player player;
    open_options(player);
    const auto after_release = [&](Point at) {
        player.frame({.pointer = at, .released = true});
        return player.drawn();
    };
    const std::string haptic_off = "off_marker 328,89";
    const std::string sound_off = "off_marker 328,176";
    EXPECT_THAT(after_release(haptic_toggle), ElementsAre(backdrop, panel, haptic_off));
    EXPECT_THAT(after_release(sound_toggle), ElementsAre(backdrop, panel, haptic_off, sound_off));
    EXPECT_THAT(after_release(haptic_toggle), ElementsAre(backdrop, panel, sound_off));
}

TEST(OptionsMenu, SettingsSurviveARelaunch) {
    Player player;
    // Both toggles are flipped away from these defaults. The click without a pulse after the
    // relaunch can therefore only come from stored settings, since lost ones would give a pulse
    // without a click.
    player.device.settings.values.clear();  // a new player has pulses but no sound
    open_options(player);
    player.tap(haptic_toggle);
    player.tap(sound_toggle);

    player.relaunch();
    player.settle();
    player.told();
    player.tap(spot::play);
    EXPECT_THAT(player.told(), ElementsAre("stop click", "play click"));
}

TEST(OptionsMenu, ALinkSilencesTheGameAndOpensItsPageOnce) {
    for (const auto& [link, opened] :
         {std::pair{store_link, "open store"}, {social_link, "open social"}}) {
        Player player;
        open_options(player);
        player.press(link);
        player.release();
        // A second release with no press before it must not open the page again.
        player.release();
        EXPECT_THAT(player.told(), ElementsAre("stop all", opened));
    }
}

// Play's button spans y 298 to 366, between the toggles and the links, so no control of the menu
// lies there. Only the title underneath could react.
TEST(OptionsMenu, KeepsTapsFromPlayAndIsClosedByNone) {
    Player player;
    open_options(player);
    player.tap(spot::play);
    player.tap(spot::nowhere);
    EXPECT_THAT(player.drawn(), ElementsAre(backdrop, panel));
    EXPECT_THAT(player.told(), IsEmpty());
}

TEST(LegalNotice, ClosesSilentlyOnTheNextTapWhichDoesNothingElse) {
    Player player;
    open_options(player);
    // Three of the four points lie on working controls. The legal box is the hardest case, because
    // a tap that closed the notice and also counted for the menu would open it again.
    for (const Point at : {spot::nowhere, haptic_toggle, store_link, legal_box}) {
        SCOPED_TRACE(at);
        player.tap(legal_box);
        EXPECT_THAT(player.drawn(), ElementsAre(backdrop, panel, "legal_panel 0,0"));
        player.press(at);
        player.release();
        player.release();  // too soon to count
        EXPECT_THAT(player.drawn(), ElementsAre(backdrop, panel));
        // Lets the pause after the closing tap run out, or the next round's tap on the legal box
        // would be ignored.
        player.settle();
    }
    // Covers all four rounds at once: a toggle or link reached through the notice would have left
    // a line.
    EXPECT_THAT(player.told(), IsEmpty());
}

TEST(LegalNotice, BackClosesItBeforeTheMenu) {
    Player player;
    open_options(player);
    player.tap(legal_box);
    player.back();
    player.settle();
    EXPECT_THAT(player.drawn(), ElementsAre(backdrop, panel));
    player.back();
    EXPECT_THAT(player.drawn(), ElementsAre(backdrop));
}

}  // namespace
}  // namespace hotcargo::test
