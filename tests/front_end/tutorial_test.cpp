// Turning the tutorial's pages, and what each of them shows.
#include <algorithm>
#include <variant>

#include <gmock/gmock.h>

#include "host/sdl/assets.h"
#include "host/sdl/typesetter.h"
#include "support/player.h"

namespace hotcargo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing::UnorderedElementsAreArray;

// No frame of the tutorial has run after either of these.
void enter_from_title(Player& player) {
    // The touch stays down: the title opens the tutorial on the press alone, so the first release
    // in a test still belongs to this touch. Reading told() at the end throws away the title's own
    // feedback, so the next read holds only what the tutorial adds.
    player.settle();
    player.press({240, 530});
    player.told();
}

// Without the FirstPlay setting the player counts as new, and choosing a mode brings up the
// prompt. Unlike the title's button, the prompt's answer takes a press and a release, so no touch
// is left down here.
void enter_from_first_play_prompt(Player& player, Mode mode) {
    player.device.settings.values.erase({"Options.ini", "Options", "FirstPlay"});
    player.choose_mode(mode);
    player.press({150, 460});
    player.release();
}

// Settling first matters: the tutorial ignores releases in its first six frames, and a tap made
// then would turn no page. With that past, each tap turns one page, so a count of 15 goes from the
// first page to the sixteenth, and one more leaves the tutorial.
void turn_pages(Player& player, int count) {
    player.settle();
    for (int i = 0; i < count; ++i) player.tap(spot::nowhere);
}

// What the screen shows, from back to front.
struct Layers {
    // Drawn before the dim layer, without the backdrop, which layers() has checked already.
    Lines dimmed;
    // Drawn after the dim layer and the hint, but before the caption.
    Lines lit;
    std::string caption;
};

// The backdrop, the dim layer, the hint and the outline of every text are the same on
// all pages, so they are checked here and left out.
Layers layers(const Player& player) {
    Lines lines = player.drawn();
    for (std::string& line : lines) {
        // Only texts start with a quote in these lines; pictures, fills and frames pass unchanged.
        if (!line.starts_with('\'')) continue;
        const std::string outline = " outlined wrap 475";
        // This is a check as well: for a text without the outline, find() gives npos and erase()
        // throws std::out_of_range, which fails the test.
        line.erase(line.find(outline), outline.size());
    }
    const auto dim_layer = std::ranges::find(lines, "fill 0,0..480,720 rgb 0,0,0 alpha 0.8");
    // The dim layer, the hint and the caption make three lines at least. A missing dim layer gives
    // a distance of 0, so this also keeps the indexing below from running past the end. The caller
    // gets empty layers and goes on to report its own mismatches.
    if (lines.end() - dim_layer < 3) {
        ADD_FAILURE() << "no tutorial page: " << testing::PrintToString(lines);
        return {};
    }
    EXPECT_EQ(lines.front(), "tutorial_backdrop 0,0");
    EXPECT_EQ(dim_layer[1], "tutorial_hint 0,652");
    // For backdrop, a, b, dim layer, hint, c, caption this gives a and b as dimmed, c as lit and
    // the last line as the caption. A caption that was not drawn last would end up among the lit
    // lines.
    return {{lines.begin() + 1, dim_layer}, {dim_layer + 2, lines.end() - 1}, lines.back()};
}

// The left side is taken by value, so the shared pieces in expected_pages() can be joined again
// and again without changing. Order is kept, which counts for the lit lines.
Lines operator+(Lines lines, const Lines& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

TEST(Tutorial, TurnsAPageAtEveryReleaseFromItsSeventhFrame) {
    Player player;
    enter_from_title(player);
    // Five frames pass here and the release below brings the sixth, the last one in which a
    // release is ignored. The touch begun on the title therefore cannot turn a page when it ends.
    player.wait(5);
    player.release();
    EXPECT_THAT(layers(player).caption, HasSubstr("arrows"));
    // An ignored release gives no feedback either, neither the pulse nor the click.
    EXPECT_THAT(player.told(), IsEmpty());

    // The seventh frame. No press comes before this release or the next, so it is the release
    // alone that turns a page.
    player.release();
    EXPECT_THAT(layers(player).caption, HasSubstr("buy or sell"));
    EXPECT_THAT(player.told(), ElementsAre("pulse 0.2", "play click"));
    player.release();
    EXPECT_THAT(layers(player).caption, HasSubstr("Stash"));
}

TEST(Tutorial, EndsWithTheReleaseOnItsSixteenthPage) {
    Player player;
    enter_from_title(player);
    turn_pages(player, 15);
    // Drops the pulses and clicks of the fifteen turns, so that the last check sees the final
    // release only.
    player.told();
    player.press(spot::nowhere);
    EXPECT_EQ(player.screen(), Screen::tutorial);
    player.release();
    EXPECT_EQ(player.screen(), Screen::title);
    EXPECT_THAT(player.told(), ElementsAre("pulse 0.2", "play click"));
    // Coming from the title, no mode was chosen, and reading to the end must not start a game.
    EXPECT_FALSE(player.has_save());
}

TEST(Tutorial, BackLeavesItEvenInItsFirstFrameAndForgetsTheMode) {
    Player player;
    enter_from_first_play_prompt(player, Mode::days30);
    // No frame has run yet, so Back does not wait for the seventh frame as a release does.
    player.back();
    EXPECT_EQ(player.screen(), Screen::title);
    // Choosing 30 days had set the state up for that mode; a limit of 0 shows that leaving by Back
    // undid it.
    EXPECT_EQ(player.state().max_day, 0);
}

TEST(Tutorial, LeavesANewPlayersGameWaitingAtThePickHoweverLongItTakes) {
    Player player;
    enter_from_first_play_prompt(player, Mode::minutes2);
    // At thirty frames a second this is 125 seconds, longer than the whole two-minute game. If the
    // game's clock ran during the tutorial, the time would be up before the player had begun.
    player.wait(125 * 30);
    // Fifteen taps reach the last page and the sixteenth leaves it.
    turn_pages(player, 16);
    EXPECT_EQ(player.device.saves.writes, 1);

    player.continue_game();
    // The saved game resumes where the home city is still to be picked, and the tap below picks
    // one.
    EXPECT_EQ(player.screen(), Screen::home_pick);
    player.tap({150, 400});
    EXPECT_EQ(player.screen(), Screen::city);
    // Both minutes are left, in spite of the long wait above.
    EXPECT_EQ(player.state().timem, 2);
    EXPECT_EQ(player.state().debt, 7'500);
}

TEST(Tutorial, QuotesTheTermsOfTheModeJustChosen) {
    Player player;
    enter_from_first_play_prompt(player, Mode::days30);
    // No frame of the tutorial has run yet, so one has to pass before there is a page to look at.
    player.wait();
    // Entered from the title, the same pages show 8.00 and $50,000, as expected_pages() has it.
    // Other figures here prove that they follow the chosen mode.
    EXPECT_THAT(layers(player).dimmed, Contains(StartsWith("'% 16.00'")));
    // Ten turns lead to the eleventh page, the one about the purchase.
    turn_pages(player, 10);
    EXPECT_THAT(layers(player).lit, Contains(StartsWith("'$25,000'")));
}

// What one page should show, in the terms of Layers. The subject need only occur somewhere in the
// caption, so the rest of the wording is free to change.
struct Page {
    const char* subject;  // as its caption puts it
    Lines dimmed;         // in any order
    // In drawing order, since what comes later covers what came before: a cutout of the backdrop
    // drawn after the icon would hide it.
    Lines lit;
};

// The pages in the order in which they are turned. They are put together from shared pieces,
// because a page mostly differs from its neighbours in which pieces have moved from below the dim
// layer to above it. A piece that is lit has to be left out of the dimmed lines.
std::vector<Page> expected_pages() {
    const std::string in_white = " rgb 255,255,255";
    const std::string in_red = " rgb 227,26,26";
    const std::string in_green = " rgb 52,132,54";
    const std::string in_blue = " rgb 69,52,234";
    const std::string in_yellow = " rgb 190,244,26";
    const std::string faint = " alpha 0.8";

    const auto cash_and_cargo = [&](const std::string& cash, const std::string& cargo) {
        return Lines{"'$ " + cash + "' 5,19.25 top_bar_font left" + in_green,
                     "'" + cargo + "' 5,48.5 top_bar_font left" + in_white};
    };
    // The line's meaning goes with its colour: red for the debt, blue for money lent out, yellow
    // for money in the bank. The rate has a colour of its own, green on the first page and red on
    // the second.
    const auto third_line = [](const std::string& amount, const std::string& color,
                               const std::string& rate, const std::string& rate_color) {
        return Lines{"'$ " + amount + "' 5,77.75 top_bar_font left" + color,
                     "'% " + rate + "' 225,77.75 rate_font right" + rate_color};
    };
    const auto day_and_city = [&](const std::string& day, const std::string& city) {
        return Lines{"'Day   " + day + "' 362,20 main_font centre" + in_white,
                     "'" + city + "' 362,74 main_font centre" + in_white};
    };
    // The labels are white while dimmed, but grey on the third page, where these figures are lit.
    const auto figures = [&](const std::string& label_color) {
        return Lines{"'Stash' 168,167 row_label_font left" + label_color,
                     "'0' 168,187 row_value_font left" + in_white,
                     "'Cost' 168,207 row_label_font left" + label_color,
                     "'546' 168,227 row_value_font left" + in_white,
                     "'Stock' 168,247 row_label_font left" + label_color,
                     "'24' 168,267 row_value_font left" + in_white};
    };
    const auto label = [&](const std::string& page) {
        return Lines{"'Page " + page + "' 240,528 top_bar_font centre" + in_white};
    };
    const auto frame = [&](const std::string& corners, const std::string& alpha = "") {
        return Lines{"frame " + corners + in_yellow + alpha};
    };
    // A piece of a full-screen picture drawn once more over the dim layer, at the place it already
    // has. That is how a part of the backdrop or of the top bar lights up while the rest stays
    // dark.
    const auto cutout = [&](const std::string& picture, const std::string& corners) {
        return Lines{picture + " 0,0 part " + corners + faint};
    };

    const Lines ak{"ak 100,215"};
    const Lines left_arrow{"page_arrow_left 65,528"};
    const Lines right_arrow{"page_arrow_right 416,528"};
    const Lines travel_half{"travel_half 0,575"};
    const Lines home_half{"home_half 241,611"};
    const Lines offer{"unlock_panel 240,320"};
    const Lines loans{"finance_icon 120,390"};
    const Lines bank{"bank_icon 360,215"};
    const Lines garage{"garage_icon 120,215"};

    const Lines cash = cash_and_cargo("1,000", "0  of  100");
    const Lines finances = cash + third_line("1,000", in_red, "8.00", in_white);
    const Lines away = day_and_city("1  of  30", "Mexico City");
    const Lines row = ak + figures(in_white);
    const Lines paging = label("1") + left_arrow + right_arrow;
    const Lines market = finances + away + row + paging;
    // The home half of the bottom bar is left out, because the home city page lights it; hub adds
    // it back for the pages that leave it dimmed.
    const Lines at_home = finances + day_and_city("1  of  30", "Detroit") + paging + travel_half;
    const Lines hub = at_home + home_half;
    // Shared by the three pages on debt, loans and bank, which light the same corner and then draw
    // their own figures on it.
    const Lines top_left = cutout("top_bar:1", "0,0..240,110") + frame("0,0..240,110");

    // On the third page, for example, the row's icon stays dimmed while its figures are lit, so
    // the entry names ak rather than row. The second page has it the other way round.
    return {
        {"arrows",
         cash + third_line("1,000", in_red, "8.00", in_green) + away + row + label("1") +
             left_arrow,
         cutout("tutorial_backdrop", "370,494..462,562") + right_arrow + frame("371,495..461,561")},
        {"buy or sell",
         cash + third_line("1,000", in_red, "8.00", in_red) + away + figures(in_white) + paging,
         cutout("tutorial_backdrop", "30,145..170,285") + ak + frame("35,150..165,280")},
        {"Stash", finances + away + ak + paging,
         cutout("tutorial_backdrop", "165,140..227,290") + frame("165,140..227,290") +
             figures(" rgb 192,192,192")},
        {"your debt", away + row + paging, top_left + finances},
        {"lent out", away + row + paging,
         top_left + cash + Lines{"ledger_plate 1,78"} + third_line("0", in_blue, "1.46", in_white)},
        {"in the bank", away + row + paging,
         top_left + cash + third_line("0", in_yellow, "8.00", in_white)},
        {"Time Attack", finances + row + paging,
         cutout("top_bar:1", "240,0..480,110") + frame("240,0..480,110") + away},
        {"open the map", market, Lines{"travel_bar:1 0,575"} + frame("0,575..480,648")},
        {"Tap a city to travel there.'", market + Lines{"travel_map:1 0,0", "here_marker 275,540"},
         frame("327,312..363,343") + Lines{"travel_map 0,0 part 327,312..363,343"}},
        {"home city", at_home + row, home_half + frame("241,575..480,648")},
        {"Purchase", hub,
         offer +
             Lines{"'Safe House' 240,240 large_caption_font centre rgb 0,52,204",
                   "'$50,000' 240,310 panel_price_font centre" + in_white} +
             frame("40,170..441,470")},
        {"Loans", hub + bank + garage, frame("53,323..187,457", faint) + loans},
        {"Bank", hub + loans + garage, frame("293,148..427,282", faint) + bank},
        {"Garage", hub + bank + loans, frame("53,148..187,282", faint) + garage},
        {"more than its price",
         cash_and_cargo("640,245,945", "386  of  400") +
             third_line("224,356,849", in_blue, "5.57", in_green) +
             day_and_city("154  of  180", "Anchorage") + label("6") + left_arrow + right_arrow +
             travel_half + home_half,
         offer +
             Lines{"'Tier 5' 240,240 tier_caption_font centre rgb 248,99,10" + faint,
                   "'$50,000,000' 240,310 panel_price_font centre" + in_white + faint} +
             frame("40,170..440,470", faint)},
        {"random events", hub,
         Lines{
             "notice_panel 240,360",
             "'There is a shortage of AK-47s#in Detroit.' 240,305 notice_font centre bottom" +
                 in_white + faint,
             "'AK-47s increased in price,#and decreased in stock.' 240,305 notice_font centre top" +
                 in_red + faint} +
             frame("48,211..432,509", faint)},
    };
}

TEST(TutorialPages, EachDimsACityScreenLightsItsSubjectAndExplainsIt) {
    Player player;
    enter_from_title(player);
    player.settle();
    int number = 0;
    for (const Page& expected : expected_pages()) {
        SCOPED_TRACE(testing::Message() << "page " << ++number);
        const Layers page = layers(player);
        // The dimmed lines are compared in any order and the lit ones in theirs, so an order that
        // matters below the dim layer needs a test of its own, as the map has.
        EXPECT_THAT(page.dimmed, UnorderedElementsAreArray(expected.dimmed));
        EXPECT_EQ(page.lit, expected.lit);
        EXPECT_THAT(page.caption, HasSubstr(expected.subject));
        // The first ten captions start at height 360. The last six move to the top, as the box lit
        // on page 11, from 170 to 470, lies right across that height.
        EXPECT_THAT(page.caption, EndsWith(std::string(number <= 10 ? "5,360" : "5,18") +
                                           " main_font left top rgb 255,255,255"));
        // After the sixteenth page this leaves the tutorial, which does no harm as the loop ends
        // there.
        turn_pages(player, 1);
    }
}

TEST(TutorialPages, TheMapCoversTheMarket) {
    Player player;
    enter_from_title(player);
    turn_pages(player, 8);
    const Lines dimmed = layers(player).dimmed;
    // Stops the test before the iterators below could point outside the list, and asks that there
    // be something for the map to cover.
    ASSERT_GT(dimmed.size(), 2U);
    EXPECT_THAT(Lines(dimmed.end() - 2, dimmed.end()),
                ElementsAre("travel_map:1 0,0", "here_marker 275,540"));
}

// Measured in the real typeface.
TEST(TutorialPages, CaptionsFitInThreeLinesAndKeepClearOfWhatIsLit) {
    host::Typesetter typesetter(host::Assets(HOTCARGO_ASSETS).typeface());
    Player player;
    enter_from_title(player);
    player.settle();
    for (int number = 1; number <= 16; ++number, turn_pages(player, 1)) {
        SCOPED_TRACE(testing::Message() << "page " << number);
        const auto& commands = player.draw_list().commands;
        // The caption is drawn last. Were it anything but a text, std::get would throw and the
        // test would fail.
        const auto& caption = std::get<DrawText>(commands.back());
        const auto [picture, anchor] = typesetter.render(caption, 1);
        // The anchor is the point of the rendered picture that lands on the caption's place, so
        // subtracting it gives the picture's top edge.
        const double top = caption.at.y - anchor.y;
        EXPECT_LE(caption.at.x - anchor.x + picture->w, 480);
        // A line of this font is 28 high, so three lines take 84 and leave some room for the
        // outline, while a fourth would reach 112.
        EXPECT_LT(picture->h, 4 * 28);

        for (const DrawCommand& command : commands) {
            const auto* frame = std::get_if<DrawRect>(&command);
            // The dim layer is a filled rectangle over the whole screen and would touch any
            // caption; only the outlined boxes mark what is lit.
            if (!frame || frame->filled) continue;
            // The caption must lie wholly above or wholly below the box. For the box from 170 to
            // 470 on page 11, a caption at the top has to end before 170.
            EXPECT_TRUE(frame->box.bottom < top || top + picture->h < frame->box.top);
        }
    }
}

}  // namespace
}  // namespace hotcargo::test
