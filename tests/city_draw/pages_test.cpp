// Each page's arrows and label, and the panels of the locked tiers.
#include "support/shows.h"

namespace hotcargo::test {
namespace {

// An arrow's frame belongs to the page it leads to: none for the first two, then 1 to 4 for pages
// three to six. On page four the left arrow is frame 1, for page three, and the right is frame 3,
// for page five.
TEST(Pages, HaveArrowsInTheColourOfWhereTheyLeadAndALabel) {
    const struct {
        Lines arrows;
        std::string label;
    } pages[] = {
        {{"page_arrow_right 416,526"}, "'Page 1' 240,526 main_font centre rgb 255,255,255"},
        {{"page_arrow_left 545,526", "page_arrow_right:1 896,526"},
         "'Page 2' 720,526 main_font centre rgb 255,255,255"},
        {{"page_arrow_left 1025,526", "page_arrow_right:2 1376,526"},
         "'Page 3' 1200,526 main_font centre rgb 0,52,204"},
        {{"page_arrow_left:1 1505,526", "page_arrow_right:3 1856,526"},
         "'Page 4' 1680,526 main_font centre rgb 31,167,0"},
        {{"page_arrow_left:2 1985,526", "page_arrow_right:4 2336,526"},
         "'Page 5' 2160,526 main_font centre rgb 188,0,229"},
        {{"page_arrow_left:3 2465,526"}, "'Page 6' 2640,526 main_font centre rgb 248,99,10"},
    };
    Player player(Mode::days60);
    // With every tier open no unlock panel stands in the way, and the right arrow appears on each
    // page but the last.
    player.state().tiers = {{true, true, true, true}};

    for (int page = 1; const auto& [arrows, label] : pages) {
        player.show_page(page++);
        Lines drawn = player.drawn();
        EXPECT_THAT(drawn, Shows({label + " outlined"}));
        EXPECT_THAT(drawn, ShowsNo("unlock_panel"));

        // What remains is compared as a whole, so an arrow too many fails as well, such as a left
        // one on the first page. It comes after the other checks because it throws away the lines
        // they need.
        std::erase_if(drawn, [](const std::string& line) { return !line.starts_with("page_"); });
        EXPECT_EQ(drawn, arrows);
    }
}

TEST(Pages, LockedTierShowsItsPriceInPlaceOfWeaponsAndTheRightArrow) {
    // Tiers are numbered one behind their pages: the third page sells tier 2. Each panel is
    // centred on its page, the first at 2 * 480 + 240 = 1200.
    const Lines panels[] = {
        {"unlock_panel 1200,320",
         "'Tier 2' 1200,240 tier_caption_font centre rgb 0,52,204 outlined",
         "'$50,000' 1200,310 panel_price_font centre rgb 255,255,255 outlined"},
        {"unlock_panel 1680,320",
         "'Tier 3' 1680,240 tier_caption_font centre rgb 31,167,0 outlined",
         "'$1,000,000' 1680,310 panel_price_font centre rgb 255,255,255 outlined"},
        {"unlock_panel 2160,320",
         "'Tier 4' 2160,240 tier_caption_font centre rgb 188,0,229 outlined",
         "'$10,000,000' 2160,310 panel_price_font centre rgb 255,255,255 outlined"},
        {"unlock_panel 2640,320",
         "'Tier 5' 2640,240 tier_caption_font centre rgb 248,99,10 outlined",
         "'$50,000,000' 2640,310 panel_price_font centre rgb 255,255,255 outlined"},
    };
    Player player(Mode::days60);

    // Nothing is bought between pages, so each one is seen while still locked.
    for (int page = 3; const Lines& panel : panels) {
        player.show_page(page++);
        EXPECT_THAT(player.drawn(), Shows(panel));
        EXPECT_THAT(player.drawn(), ShowsNo("'Stash'"));
        EXPECT_THAT(player.drawn(), ShowsNo("page_arrow_right"));
    }
}

}  // namespace
}  // namespace hotcargo::test
