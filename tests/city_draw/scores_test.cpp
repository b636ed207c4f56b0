// The tally at the end of a game, and the title's table of best scores.
#include "support/shows.h"

namespace hotcargo::test {
namespace {

// On the second page, with the tally's first frame drawn.
void end_with_cash(Player& player, double money) {
    player.show_page(2);
    player.state().money = money;
    player.state().endgame = true;
    // Cash and flag must both be in place before this frame, since it already counts the first
    // step.
    player.wait();
}

// The count takes fifty steps, 250,020 / 50 = 5,000.4, shown as 5,000. The other three lines are
// drawn from the start, but at opacity 0.
TEST(TallyLines, OpenWithTheNetCashAndTheButtonAlone) {
    Player player(Mode::days60);
    end_with_cash(player, 250'020);  // the first step counts 5,000.4

    const std::string font = " large_caption_font centre rgb ";
    EXPECT_THAT(
        player.drawn(),
        ShowsInOrder({"fill 480,0..960,720 rgb 0,0,0 alpha 0.8",
                      "'Money Loaned#$ 0' 720,260" + font + "69,52,234 outlined alpha 0",
                      "'Debt#$ 0  (1.5x)' 720,420" + font + "227,26,26 outlined alpha 0",
                      "'Banked Money#$ 0' 720,580" + font + "190,244,26 outlined alpha 0"}));
    EXPECT_THAT(player.drawn(),
                Shows({"'Net Cash Gain#$ 5,000' 720,100" + font + "52,132,54 outlined"}));
    // The button must be the very last thing drawn, so that no line of the tally covers it.
    EXPECT_EQ(player.drawn().back(), "high_score_button 870,686");
}

// The net cash line is left out at zero, while the other lines show "$ 0".
TEST(TallyLines, HaveNoNetCashWhileItIsZero) {
    Player player(Mode::days60);
    end_with_cash(player, 0);

    EXPECT_THAT(player.drawn(), ShowsNo("Net Cash"));
}

TEST(TallyLines, FadeInOneByOneAndEndOnRoundedAmounts) {
    Player player(Mode::days60);
    player.state().loanedout = 1'000;
    player.state().debt = 7'001;
    // The fractions test the rounding. Debt counts one and a half times, 7,001 * 1.5 = 10,501.5,
    // shown as 10,502, and 2,000.4 shows as 2,000. The net is 5,000 + 1,000 + 2,000.4 - 10,501.5 =
    // -2,501.1, so the gain becomes a loss and turns red.
    player.state().bankedout = 2'000.4;
    end_with_cash(player, 5'000);
    const std::string font = " large_caption_font centre rgb ";

    // With the frame already drawn by end_with_cash this makes sixty. Ten of twenty fading frames
    // give the 0.5, and the debt waits at 0 until its turn.
    player.wait(59);  // fifty frames to count the cash, and ten of the twenty to fade in
    EXPECT_THAT(player.drawn(),
                Shows({"'Money Loaned#$ 0' 720,260" + font + "69,52,234 outlined alpha 0.5"}));
    EXPECT_THAT(player.drawn(),
                Shows({"'Debt#$ 0  (1.5x)' 720,420" + font + "227,26,26 outlined alpha 0"}));

    // Long enough for every line to fade in and finish counting.
    player.wait(600);
    EXPECT_THAT(player.drawn(),
                testing::IsSupersetOf({
                    "'Net Cash Loss#$ -2,501' 720,100" + font + "227,26,26 outlined",
                    "'Money Loaned#$ 1,000' 720,260" + font + "69,52,234 outlined",
                    "'Debt#$ 10,502  (1.5x)' 720,420" + font + "227,26,26 outlined",
                    "'Banked Money#$ 2,000' 720,580" + font + "190,244,26 outlined",
                }));
}

TEST(HighScoreRows, ShowFourBestsUnderEachTab) {
    // The second row of the first tab is given no score on purpose, and shows "$ 0".
    Player player;
    player.high_score("30") = 1'234'567;
    player.high_score("90") = 90;
    player.high_score("180") = 180;
    player.high_score("Time Attack 2") = 2;
    player.high_score("Time Attack 5") = 5;
    player.high_score("Time Attack 15") = 15;
    player.high_score("Time Attack 20") = 20;
    player.settle();
    const std::string style = " high_score_font left rgb 255,255,255";

    player.tap(spot::high_scores);
    EXPECT_THAT(player.drawn(), Shows({"high_score_tabs 0,0", "'$ 1,234,567' 169,216" + style,
                                       "'$ 0' 169,317" + style, "'$ 90' 169,420" + style,
                                       "'$ 180' 169,521" + style}));

    // The second tab, for the time attacks; its four rows reuse the places of the first.
    player.tap({260, 20});
    EXPECT_THAT(player.drawn(),
                Shows({"high_score_tabs:1 0,0", "'$ 2' 169,216" + style, "'$ 5' 169,317" + style,
                       "'$ 15' 169,420" + style, "'$ 20' 169,521" + style}));
}

// The tally is left while its debt line is fading in, when the opacity in use is partial. The
// scores on the title must not take it over.
TEST(HighScoreRows, AreOpaqueAfterATallyThatWasLeftEarly) {
    Player player(Mode::days60);
    end_with_cash(player, 5'000);
    while (!player.ctrl().fadeindebt) player.wait();
    player.tap(spot::nowhere);
    player.tap(spot::high_scores);
    EXPECT_THAT(player.drawn(), Shows({"'$ 0' 169,216 high_score_font left rgb 255,255,255"}));
}

// The table is drawn after the prompt and sets no opacity for its rows, so they keep the 0.8 of
// the prompt's fill, while the tabs' picture is opaque.
TEST(HighScoreRows, CoverTheExitPromptAndTakeOnItsDimness) {
    Player player;
    player.settle();
    player.back();
    player.settle();
    player.tap(spot::high_scores);

    EXPECT_THAT(player.drawn(),
                Shows({"exit_prompt_panel 240,360", "high_score_tabs 0,0",
                       "'$ 0' 169,216 high_score_font left rgb 255,255,255 alpha 0.8"}));
}

}  // namespace
}  // namespace hotcargo::test
