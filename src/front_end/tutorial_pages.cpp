/*
 * Assembles the tutorial's pages as lists of elements, which draw_tutorial_page paints later. One
 * set of helpers builds pieces of a city screen, the other lights a piece with a patch, a frame or
 * both. On most pages the thing explained is kept out of the mock and put in the spotlight, so
 * that it is painted over the dim layer. The debt rate, the safe house's price, the market page
 * and the garage icon come from the game state, while amounts such as the 1'000 in cash are
 * samples.
 */
#include "front_end/tutorial_pages.h"

#include <string>

#include "shared/drawing.h"
#include "shared/places.h"
#include "shared/wording.h"

namespace hotcargo::front_end {
namespace {

// The pieces of the mock city screen.

Elements cash_and_cargo(double money, int inventory, int max_inventory) {
    return {Label{wording::balance(money), places::cash_line, left_aligned(top_bar_font, green)},
            Label{wording::cargo(inventory, max_inventory), places::cargo_line,
                  left_aligned(top_bar_font)}};
}

// The line serves for debt, money lent and the bank, told apart by color: red, blue and yellow on
// the pages below. The rate arrives as finished text, so a caller may pass a fixed sample such as
// % 8.00.
Elements third_line(double dollars, Color color, const std::string& rate,
                    Color rate_color = white) {
    return {
        Label{wording::balance(dollars), places::finance_line, left_aligned(top_bar_font, color)},
        Label{rate, places::finance_rate, right_aligned(rate_font, rate_color)}};
}

Elements day_and_city(int day, int max_day, Room city) {
    return {Label{wording::day(day, max_day), places::day_line, centred(main_font)},
            Label{std::string(city_catalogue[city].name), places::city_name, centred(main_font)}};
}

// Only the labels take the color; the values keep the default of left_aligned, so page 3 can turn
// its labels silver without touching the numbers.
Elements row_figures(Color label_color) {
    Elements figures;
    // std::pair is spelled out once because the loop takes its element type from that entry; the
    // bare braces after it give none.
    for (const auto& [figure, value] :
         {std::pair{places::stash, "0"}, {places::cost, "546"}, {places::stock, "24"}}) {
        figures.emplace_back(Label{std::string(figure.label), slot1 + figure.label_at,
                                   left_aligned(row_label_font, label_color)});
        figures.emplace_back(Label{value, slot1 + figure.value_at, left_aligned(row_value_font)});
    }
    return figures;
}

Element page_label(int page) {
    return Label{wording::page(page), {240, 528}, centred(top_bar_font)};
}

Elements offer(const std::string& caption, const TextStyle& style, double cost) {
    return {Picture{art::unlock_panel, places::panel}, Label{caption, places::panel_caption, style},
            Label{wording::price(cost), places::panel_price, centred(panel_price_font)}};
}

// Both texts hang on the same point, the white one aligned by its bottom and the red one by its
// top, so they meet there however many lines each has.
Elements sample_notice() {
    return {Picture{art::notice_panel, screen_centre},
            Label{"There is a shortage of AK-47s#in Detroit.",
                  places::first_notice_line,
                  {&notice_font, white, HAlign::centre, VAlign::bottom}},
            Label{"AK-47s increased in price,#and decreased in stock.",
                  places::first_notice_line,
                  {&notice_font, red, HAlign::centre, VAlign::top}}};
}

// The ways of lighting one of them.

Element backdrop(const Box& piece) {
    return Cutout{art::tutorial_backdrop, 0, piece};
}

// The patch comes before FullOpacity and blends in at the dim layer's opacity, while the frame
// comes after it and is solid. The margins in use, 5 for the arrow and 1 for the weapon, stay
// below the patch's 6, so the frame lies on the patch.
Elements lit_on_backdrop(const Picture& picture, double frame_margin) {
    const Box bounds = picture.sprite.bounds(picture.place);
    return {backdrop(bounds.grown(6)), picture, FullOpacity{},
            HighlightFrame{bounds.grown(frame_margin)}};
}

// FullOpacity outlasts this group, so text in the groups listed after it on a page is solid too.
// Such text must therefore follow this group, not precede it.
Elements lit_top_bar(const Box& half) {
    return {Cutout{art::top_bar, 1, half}, FullOpacity{}, HighlightFrame{half}};
}

// With no FullOpacity, the frame is drawn at the dim layer's opacity. The icon is a Picture and so
// opaque all the same, and it covers the frame where they meet.
Elements lit_hub_icon(const Picture& icon) {
    return {HighlightFrame{Box::around(icon.place, {134, 134})}, icon};
}

// The order of the groups is kept, since it is the painting order. The elements are copied, so the
// named pieces remain usable for other pages.
Elements joined(std::initializer_list<Elements> groups) {
    Elements all;
    for (const Elements& group : groups) all.insert(all.end(), group.begin(), group.end());
    return all;
}

constexpr Point caption_below{5, 360};
constexpr Point caption_above{5, 18};

constexpr Box left_of_top_bar{0, 0, 240, 110};
constexpr Box right_of_top_bar{240, 0, 480, 110};
// The column starts one pixel past half an icon's width from slot1. It begins 75 above slot1 and
// is 150 tall, so it ends 75 below and is centred on the row.
constexpr Box figure_column = Box::at(slot1 + Point{1 + art::icon_size.width / 2, -75}, {62, 150});
constexpr Box detroit_on_map{327, 312, 363, 343};

constexpr Picture ak{weapon_catalogue[Weapon::ak].icon(), slot1};
constexpr Picture left_arrow{art::page_arrow::left, places::left_arrow};
constexpr Picture right_arrow{art::page_arrow::right, places::right_arrow};
constexpr Picture lit_travel_bar{art::bottom_bar::travel, places::bottom_bar.corner(), 1};
constexpr Picture travel_half{art::bottom_bar::travel_half, places::bottom_bar.corner()};
constexpr Picture home_half{art::bottom_bar::home_half, places::home_half};
// Frame 1 is for the mock; page 9 lights Detroit by cutting its box from frame 0 of the same
// picture.
constexpr Picture unlit_map{art::travel_map, {}, 1};
constexpr Picture here{art::here_marker, city_catalogue[Room::mexico_city].marker};
constexpr Picture ledger_plate{art::ledger_plate, places::ledger_plate};
constexpr Picture finance_icon{art::finance_icon, places::finance_icon};
constexpr Picture bank_icon{art::bank_icon, places::bank_icon};

}  // namespace

// TutorialCtrl takes the page count from the size of this list, so a page can be added without a
// change there, but the list must not be empty, as the first page is drawn without a check. The
// captions are views and need text that outlives the pages, as string literals do.
std::vector<TutorialPage> tutorial_pages(const GameState& state) {
    const auto debt_line = [&](Color rate_color) {
        return third_line(1'000, red, wording::debt_rate(state.terms.debtrate), rate_color);
    };
    const Picture garage_icon{art::garage_icon, places::garage_icon,
                              garage_icon_frame(state.vehicle)};
    const TierInfo& tier5 = tier_catalogue[Tier::tier5];

    const Elements cash = cash_and_cargo(1'000, 0, 100);
    const Elements finances = joined({cash, debt_line(white)});
    const Elements away = day_and_city(1, 30, Room::mexico_city);
    const Elements at_home = day_and_city(1, 30, Room::detroit);
    const Elements row = joined({{ak}, row_figures(white)});
    const Elements paging{page_label(state.page), left_arrow, right_arrow};
    // Pages 12 to 14 each add two of the three hub icons to this and light the third; an icon put
    // in here would show under the dim layer on all of them.
    const Elements hub = joined({finances, at_home, paging, {home_half, travel_half}});

    // clang-format off
    return {  // each page: {mock}, {spotlight}, caption
        // 1. The page arrows
        {{cash, debt_line(green), away, row, {page_label(state.page), left_arrow}},
         {lit_on_backdrop(right_arrow, 5)},
         caption_below, "Tap the arrows to turn the pages of the market."},

        // 2. A weapon's icon
        {{cash, debt_line(red), away, row_figures(white), paging},
         {lit_on_backdrop(ak, 1)},
         caption_below, "Each icon shows a weapon and its name.#Tap it to buy or sell."},

        // 3. Its three figures
        {{finances, away, {ak}, paging},
         {{backdrop(figure_column), FullOpacity{}, HighlightFrame{figure_column}}, row_figures(silver)},
         caption_below, "Stash: how many you are carrying.#Cost: the price of one, to buy or to sell.#"
                        "Stock: how many this city has for sale."},

        // 4. The top bar: cash, cargo and debt
        {{away, row, paging},
         {lit_top_bar(left_of_top_bar), finances},
         caption_below, "Your cash, how much of your cargo space is#full, and your debt with its "
                        "interest rate.#Tap this panel to switch its third line."},

        // 5. The top bar: money lent out
        {{away, row, paging},
         {lit_top_bar(left_of_top_bar), cash, {ledger_plate}, third_line(0, blue, "% 1.46")},
         caption_below, "One tap shows the money you have lent out.#Its rate varies, and can fall below zero."},

        // 6. The top bar: the bank
        {{away, row, paging},
         {lit_top_bar(left_of_top_bar), cash, third_line(0, yellow, "% 8.00")},
         caption_below, "Another tap shows your money in the bank.#The bank pays a fixed rate."},

        // 7. The day and the city
        {{finances, row, paging},
         {lit_top_bar(right_of_top_bar), away},
         caption_below, "Here you see the city you are in, what day it is#and how many days the game lasts.#"
                        "In Time Attack, a clock replaces the days."},

        // 8. The travel bar
        {{finances, away, row, paging},
         {{FullOpacity{}, lit_travel_bar, HighlightFrame{{0, 575, 480, 648}}}},
         caption_below, "Prices differ from city to city.#Tap Travel to open the map.#"
                        "With a day limit, every trip takes one day."},

        // 9. The map
        {{finances, away, row, paging, {unlit_map, here}},
         {{FullOpacity{}, HighlightFrame{detroit_on_map}, Cutout{art::travel_map, 0, detroit_on_map}}},
         caption_below, "Tap a city to travel there."},

        // 10. The bar's home half
        {{finances, at_home, row, paging, {travel_half}},
         {{FullOpacity{}, home_half, HighlightFrame{{241, 575, 480, 648}}}},
         caption_below, "This button shows only in your home city.#Tap it to visit your safe house."},

        // 11. Buying the safe house
        {{hub},
         {{FullOpacity{}}, offer("Safe House", centred(large_caption_font, tierblue), state.terms.safehousecost),
          {HighlightFrame{{40, 170, 441, 470}}}},
         caption_above, "Until the safe house is yours, you see this offer.#Save up more than the price, "
                        "then tap Purchase."},

        // 12. Loans
        {{hub, {bank_icon, garage_icon}},
         {lit_hub_icon(finance_icon)},
         caption_above, "Tap Loans to pay off your debt, lend money out#or take another loan."},

        // 13. The bank
        {{hub, {finance_icon, garage_icon}},
         {lit_hub_icon(bank_icon)},
         caption_above, "Tap Bank to deposit or withdraw money.#No mugger can reach it there."},

        // 14. The garage
        {{hub, {bank_icon, finance_icon}},
         {lit_hub_icon(garage_icon)},
         caption_above, "Tap Garage to buy a larger vehicle#and carry more on every trip."},

        // 15. Unlocking a tier
        {{cash_and_cargo(640'245'945, 386, 400), third_line(224'356'849, blue, "% 5.57", green),
          day_and_city(154, 180, Room::anchorage), {page_label(6), left_arrow, right_arrow, home_half, travel_half}},
         {offer(std::string(tier5.caption), centred(tier_caption_font, tier5.color), tier5.cost),
          {HighlightFrame{{40, 170, 440, 470}}}},
         caption_above, "To unlock the next tier of weapons, save up#more than its price, then tap Purchase."},

        // 16. The notice
        {{hub},
         {sample_notice(), {HighlightFrame{{48, 211, 432, 509}}}},
         caption_above, "Every city has its own random events, and they move prices. Watch for this notice "
                        "when you arrive. Good luck!"},
    };
    // clang-format on
}

}  // namespace hotcargo::front_end
