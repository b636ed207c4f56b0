// The order of a city's layers, the opacity that each hands on, and the overlays.
#include "support/shows.h"

namespace hotcargo::test {
namespace {

// One frame is forced to hold a dialog, a notice, the tally and the small menu together, so their
// order can be read from a single list. The three "fill" entries are the dimming under the buy
// panel, under the small menu and under the tally.
TEST(CityLayers, DialogsLieUnderTheBarsAndTheOverlaysOverThem) {
    Player player(Mode::days60);
    player.tap(slot1);
    player.ctrl().random_slots = {Event::mugged};
    player.state().randomevents = true;
    player.state().endgame = true;
    // The state above is written straight into the game, so this call comes last and the frame it
    // draws shows all of it.
    player.menu();

    EXPECT_THAT(player.drawn(),
                ShowsInOrder({"market_backdrop", "page_arrow_right", "ak ", "fill", "buy_panel",
                              "notice_panel", "'Page 1'", "top_bar", "travel_half", "'$ 5,000'",
                              "'Detroit'", "fill", "small_menu_panel", "fill", "'Net Cash Gain",
                              "high_score_button"}));
}

// The label sets no opacity of its own here: it is drawn after the dialog's fill and comes out at
// that fill's 0.8. The money in the top bar is opaque again, so the dimness ends before the bar's
// text.
TEST(CityLayers, PageLabelTakesOnTheChoicesDimnessUntilASafeHouseIsOwned) {
    Player player(Mode::days60);
    // With an AK held, the tap asks what to do with it; with none held, as in the test above, it
    // goes straight to the buy panel.
    player.state().weapons[Weapon::ak].held = 1;
    player.tap(slot1);
    const std::string label = "'Page 1' 240,526 main_font centre rgb 255,255,255 outlined";

    EXPECT_THAT(player.drawn(), Shows({label + " alpha 0.8", "top_bar 0,0"}));
    EXPECT_THAT(player.drawn(), Shows({"'$ 5,000' 5,19.25 main_font left rgb 52,132,54 outlined"}));

    player.state().safehouseowned = true;
    player.wait();
    EXPECT_THAT(player.drawn(), Shows({label}));
}

// The menu is drawn after the page, so the caption is still opaque in the frame that opens it. The
// second call closes the menu, yet the caption starts that frame with the 0.8 left by the last
// fill. One more frame clears it.
TEST(CityLayers, SmallMenusDimnessLastsIntoTheNextFrame) {
    Player player(Mode::days60);
    player.show_page(3);
    const std::string caption = "'Tier 2' 1200,240 tier_caption_font centre rgb 0,52,204 outlined";

    player.menu();
    EXPECT_THAT(player.drawn(), Shows({caption}));
    player.menu();
    EXPECT_THAT(player.drawn(), Shows({caption + " alpha 0.8"}));
    player.wait();
    EXPECT_THAT(player.drawn(), Shows({caption}));
}

TEST(CityLayers, NoneIsDrawnOnTheHomeCityPick) {
    Player player;
    player.choose_mode(Mode::days60);

    EXPECT_THAT(player.drawn(), ShowsNo("page_arrow"));
    EXPECT_THAT(player.drawn(), ShowsNo("'Day"));
}

// The panel stands at 720, the middle of the second page (480 + 240). Its picture is frame 1
// without news and frame 0 once a slot holds an event.
TEST(Overlays, SmallMenuFollowsThePageAndShowsWhetherThereIsNews) {
    Player player(Mode::days60);
    player.show_page(2);
    player.menu();
    EXPECT_THAT(player.drawn(),
                Shows({"fill 0,0..960,720 rgb 0,0,0 alpha 0.8", "small_menu_panel:1 720,648"}));

    player.ctrl().random_slots = {Event::mugged};
    player.wait();
    EXPECT_THAT(player.drawn(), Shows({"small_menu_panel 720,648"}));
}

TEST(Overlays, MapCoversTheBarsAndMarksHomeThenHere) {
    const struct {
        Room city;
        std::string name;
        // Positions are on the whole sheet, where the second page starts at 480, so Tijuana's 631
        // is 151 from the page's left edge.
        std::string marker;  // on the second page
    } cities[] = {
        {Room::tijuana, "Tijuana", "631,400"},
        {Room::detroit, "Detroit", "826,328"},
        {Room::cuba, "Havana", "928,485"},
        {Room::mexico_city, "Mexico City", "755,540"},
        {Room::prince_george, "Prince George", "641,229"},
        {Room::st_louis, "St. Louis", "800,374"},
        {Room::anchorage, "Anchorage", "567,128"},
    };
    Player player(Mode::days60, Room::tijuana);
    player.show_page(2);
    player.tap(spot::travel_half);
    EXPECT_THAT(player.drawn(), ShowsNo("'Stash'"));

    for (const auto& [city, name, marker] : cities) {
        // Moving the player without travelling keeps the map open and the home at Tijuana, so only
        // the name and the second marker change. In the first row both markers share one spot.
        player.state().room_at = city;
        player.wait();
        EXPECT_THAT(player.drawn(),
                    Shows({"'" + name + "' 842,74 main_font centre rgb 255,255,255 outlined",
                           "travel_map 480,0", "home_marker 631,400", "here_marker " + marker}));
    }
}

TEST(Overlays, ExitPromptDimsTheTitle) {
    Player player;
    player.settle();
    player.back();

    EXPECT_THAT(player.drawn(),
                Shows({"fill 0,0..480,720 rgb 0,0,0 alpha 0.8", "exit_prompt_panel 240,360"}));
}

}  // namespace
}  // namespace hotcargo::test
