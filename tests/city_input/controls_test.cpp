// Every control's box, how soon after another tap it answers, and what its answer is.
#include <gmock/gmock.h>

#include "support/player.h"
#include "support/probes.h"

namespace hotcargo::test {
namespace {

using Approach = void (*)(Player&);

// The ways to the controls. In a city they lead past the first page, so that the view counts.

void title(Player& player) {
    player.settle();
}
// The title settles before back() raises the prompt, and the prompt then settles too, so a probe
// never meets either of them halfway.
void exit_prompt(Player& player) {
    title(player);
    player.back();
    player.settle();
}
// The high-score screen opens on the days tab, and the tab that is open ignores taps.
// TimeAttackTab can therefore be pressed from here, while DaysTab has to be reached through
// time_scores.
void day_scores(Player& player) {
    title(player);
    player.tap({240, 630});
}
void time_scores(Player& player) {
    day_scores(player);
    player.tap({260, 20});
}
// Later approaches live off these values: 1e8 exceeds the 50,000,000 of the dearest tier, the
// 1,000 lent out gives Collect something to move, and the one mp5 held lets its icon offer selling
// as well as buying. On page 2 the view starts at x = 480, so a box compared in page coordinates
// instead of screen coordinates would miss its probes.
void market(Player& player) {
    player.start(Mode::days60);
    player.state().money = 1e8;
    player.state().loanedout = 1'000;
    player.state().weapons[Weapon::mp5].held = 1;
    player.show_page(2);
}
// Outside the home city the bottom bar is one control 480 wide, not two halves of 240, which is
// why WholeBar needs its own approach.
void away(Player& player) {
    market(player);
    player.travel_to(Room::cuba);
}
void locked_tier(Player& player) {
    market(player);
    player.show_page(3);
}
// With no event in the slots the news row stays silent, so MenuNews would have no answer to show.
void small_menu(Player& player) {
    market(player);
    player.ctrl().random_slots = {Event::mugged};
    player.menu();
}
// The house is not owned yet, so the home half leads to the purchase offer. The hub approach
// starts from an owned house instead.
void offer(Player& player) {
    market(player);
    player.tap(spot::home_half);
}
void hub(Player& player) {
    market(player);
    player.enter_owned_safe_house();
}
// Makes a longer approach from a shorter one at compile time. The result is still a plain
// function, so it fits the table and can be extended again: collecting runs hub, taps (120, 390)
// for the loans screen, then (360, 390) for its Collect icon.
template <Approach approach, int x, int y>
void then_tap(Player& player) {
    approach(player);
    player.tap({x, y});
}
constexpr Approach choice = then_tap<market, 100, 215>;
// The two rows of the choice differ only in height: y = 270 falls in the buy row, which spans 246
// to 306, and y = 370 in the sell row, which spans 335 to 395.
constexpr Approach buying = then_tap<choice, 240, 270>;
constexpr Approach selling = then_tap<choice, 240, 370>;
constexpr Approach garage = then_tap<hub, 120, 215>;
constexpr Approach new_vehicle = then_tap<garage, 325, 215>;
constexpr Approach loans = then_tap<hub, 120, 390>;
constexpr Approach borrowing = then_tap<loans, 120, 215>;
constexpr Approach repaying = then_tap<loans, 360, 215>;
constexpr Approach lending = then_tap<loans, 120, 390>;
constexpr Approach collecting = then_tap<loans, 360, 390>;
constexpr Approach bank = then_tap<hub, 360, 215>;
constexpr Approach depositing = then_tap<bank, 120, 215>;
constexpr Approach withdrawing = then_tap<bank, 360, 215>;

// Boxes give left, top, right and bottom on the screen. The trade and money dialogs place their
// slider, Cancel and Confirm alike, so one constant serves several rows, and moving one control
// means checking each row that uses it.
constexpr Box slider{100, 340, 380, 368};
constexpr Box cancel{78, 387, 237, 454};
constexpr Box confirm{239, 388, 400, 455};
constexpr Box purchase{100, 358, 377, 427};
constexpr Box upper_left{56, 151, 184, 279};
constexpr Box upper_right{296, 151, 424, 279};
constexpr Box lower_left{56, 326, 184, 454};
constexpr Box lower_right{296, 326, 424, 454};

const Lines page_turn{"pulse 0.2", "play page_turn"};
// A new Player is not signed in, so the first tap on the leaderboard button asks for that after
// its click and shows no boards.
const Lines click_and_sign_in{"pulse 0.2", "stop second_click", "play second_click", "sign in"};

// The values are bits, tested with &, so debounces_and_saves has to stay the sum of the two, 1 + 2
// = 3.
enum Effects { nothing_else = 0, debounces = 1, saves = 2, debounces_and_saves = 3 };
// Doubles as a marker: a row with this limit is pressed at 5, but the check one step above the
// limit is left out.
constexpr int any_time = 5;

struct Control {
    const char* name;
    Approach approach;
    Box box;
    // The largest debounce timeout at which a press still counts. A debounce puts the timeout at
    // 0, and long idleness is a negative value. So 0 allows an answer right after a debounce, -1
    // refuses it, and the -11 of TierUnlock holds out longest: pressed at -11 it answers, at -10
    // it is silent.
    int highest_timeout;
    Effects effects = debounces;
    // Only the address is kept, and the lines are read when a test runs, so they must live at
    // least that long.
    const Lines* feedback = &second_click;
};

// clang-format off
const Control controls[] = {
    {"Quit",            exit_prompt, {239, 428, 400, 495}, any_time, nothing_else},
    {"Stay",            exit_prompt, { 78, 428, 237, 495}, any_time},
    {"Tutorial",        title,       { 61, 497, 419, 565}, -1,       nothing_else},
    {"HighScores",      title,       { 61, 596, 419, 664}, -1,       nothing_else},
    {"DaysTab",         time_scores, {  0,   0, 181,  47}, any_time, nothing_else},
    {"TimeAttackTab",   day_scores,  {182,   0, 352,  47}, any_time, nothing_else},
    {"Leaderboard",     day_scores,  {  0, 598, 480, 659}, any_time, debounces, &click_and_sign_in},

    {"TopBar",          market,      {  0,   0, 236,  97}, -1,       nothing_else},
    {"TravelHalf",      market,      {  0, 575, 240, 647}, -1,       debounces, &first_click},
    {"HomeHalf",        market,      {240, 575, 480, 647}, -1,       debounces, &first_click},
    {"TravelHalfBelow", hub,         {  0, 575, 240, 647}, -1,       debounces, &first_click},
    {"HomeHalfBelow",   hub,         {240, 575, 480, 647}, -1,       debounces, &first_click},
    {"WholeBar",        away,        {  0, 575, 480, 647},  0,       debounces, &first_click},
    {"MenuNews",        small_menu,  {  0, 518, 480, 580}, any_time},
    {"MenuRestart",     small_menu,  {  0, 580, 480, 647}, any_time, nothing_else},

    {"LeftArrow",       market,      { 25, 500, 105, 556}, any_time, saves,               &page_turn},
    {"RightArrow",      market,      {376, 500, 456, 556}, -1,       debounces_and_saves, &page_turn},
    {"TierUnlock",      locked_tier, purchase,             -11,      saves},
    {"WeaponIcon",      market,      {261, 151, 389, 279},  0},
    {"BuyRow",          choice,      {120, 246, 365, 306},  0},
    {"SellRow",         choice,      {120, 335, 365, 395},  0},
    {"BuySlider",       buying,      slider,                0},
    {"BuyCancel",       buying,      cancel,                0},
    {"BuyConfirm",      buying,      confirm,               0,       debounces_and_saves},
    {"SellSlider",      selling,     slider,                0},
    {"SellCancel",      selling,     cancel,                0},
    {"SellConfirm",     selling,     confirm,               0,       debounces_and_saves},

    {"SafeHouseOffer",  offer,       purchase,             any_time, debounces_and_saves},
    {"Garage",          hub,         upper_left,           -1},
    {"Loans",           hub,         lower_left,           -1},
    {"Bank",            hub,         upper_right,          -1},
    {"Door",            hub,         lower_right,          -1},
    {"VehicleIcon",     garage,      { 36, 326, 164, 454}, -1},
    {"VehicleCancel",   new_vehicle, cancel,               -1},
    {"VehicleConfirm",  new_vehicle, confirm,              -1,       debounces_and_saves},

    {"Borrow",          loans,       upper_left,           any_time, nothing_else},
    {"Repay",           loans,       upper_right,          any_time, nothing_else},
    {"Lend",            loans,       lower_left,           -1},
    {"Collect",         loans,       lower_right,          -1},
    {"Deposit",         bank,        upper_left,           -1},
    {"Withdraw",        bank,        upper_right,          -1},
    {"BorrowSlider",    borrowing,   slider,                0},
    {"BorrowConfirm",   borrowing,   confirm,               0,       debounces_and_saves},
    {"RepayCancel",     repaying,    cancel,                0},
    {"LendSlider",      lending,     slider,               -1},
    {"CollectCancel",   collecting,  cancel,               -1},
    {"DepositCancel",   depositing,  cancel,               -1},
    {"WithdrawConfirm", withdrawing, confirm,               0,       debounces_and_saves},
};
// clang-format on

void PrintTo(const Control& control, std::ostream* out) {
    *out << control.name;
}

// What one press brought about: the lines reported, whether the timeout was put back to 0, and the
// number of writes to the save.
struct Answer {
    Lines told;
    bool debounced;
    int saves;
};

// Lies below the lowest limit in the table, -11, so no row refuses it as too soon. It also differs
// from 0, so a timeout of 0 after the press shows a debounce and not the value that was put in.
constexpr int long_idle = -20;

// Each call plays from a new Player, so one probe cannot change what the next one meets. Reports
// and writes caused by the approach are dropped first, and only those of the press itself remain.
Answer press(const Control& control, Point at, int timeout = long_idle) {
    Player player;
    control.approach(player);
    player.told();
    player.device.saves.writes = 0;
    // This has to follow the approach, whose own taps would otherwise decide the timeout that the
    // press meets.
    player.ctrl().debounce.timeout = timeout;
    player.press(at);
    // Braces evaluate from left to right and fill Answer by position, so this order must match its
    // fields.
    return {player.told(), player.ctrl().debounce.timeout == 0, player.device.saves.writes};
}

class EveryControl : public testing::TestWithParam<Control> {};

// A probe on an edge counts as outside. An outside probe must report nothing at all, which also
// catches a neighbouring control that answers there.
TEST_P(EveryControl, AnswersOnceInsideItsBoxAndNotOnItsEdges) {
    const Control& control = GetParam();
    for (const auto& [at, inside] : probes_of(control.box)) {
        EXPECT_EQ(press(control, at).told, inside ? *control.feedback : Lines{}) << "at " << at;
    }
}

TEST_P(EveryControl, WaitsDebouncesAndSavesInItsOwnWay) {
    const Control& control = GetParam();
    const Point centre = control.box.centre();

    EXPECT_EQ(press(control, centre, control.highest_timeout).told, *control.feedback);
    // Pressing at the limit and then one above it pins the limit from both sides. For a limit of 0
    // the second press is made at 1, for -1 at 0.
    if (control.highest_timeout != any_time) {
        EXPECT_EQ(press(control, centre, control.highest_timeout + 1).told, Lines{});
    }

    // Pressed after long idleness, so waiting plays no part and only the lasting effects are
    // compared. A saving control must write exactly once.
    const Answer answer = press(control, centre);
    EXPECT_EQ(answer.debounced, (control.effects & debounces) != 0);
    EXPECT_EQ(answer.saves, (control.effects & saves) != 0 ? 1 : 0);
}

// Both tests above run for each row, so a control added to the table is covered without further
// code.
INSTANTIATE_TEST_SUITE_P(Presses, EveryControl, testing::ValuesIn(controls));

// Sound and haptics are switched off in turn. The top bar gives a pulse and a click, an arrow a
// pulse and the page sound, so each half of the test shows one kind of feedback surviving without
// the other.
TEST(ControlFeedback, FollowsTheTwoOptions) {
    Player player(Mode::days60);
    auto& settings = player.device.settings.values;

    settings[{"options.ini", "options", "sound"}] = 0;
    player.wait();
    player.tap({100, 50});
    player.tap(spot::right_arrow);
    EXPECT_EQ(player.told(), (Lines{"pulse 0.2", "pulse 0.2"}));

    settings[{"options.ini", "options", "sound"}] = 1;
    settings[{"options.ini", "options", "haptic"}] = 0;
    player.wait();
    player.tap({100, 50});
    player.tap(spot::left_arrow);
    // The click is stopped before it is played, while the page sound is only played, hence three
    // lines for two taps.
    EXPECT_EQ(player.told(), (Lines{"stop second_click", "play second_click", "play page_turn"}));
}

}  // namespace
}  // namespace hotcargo::test
