// The weapons' rows and their three dialogs.
#include "support/shows.h"

namespace hotcargo::test {
namespace {

// Pages are 480 wide, so this covers the second page and leaves the first undimmed.
const std::string dimmed_second_page = "fill 480,0..960,720 rgb 0,0,0 alpha 0.8";

// On the second page, with MP5s in its first slot.
void offer_mp5s(Player& player, const WeaponState& mp5s) {
    // Ample cash keeps the price from limiting what can be bought: 80 at 14,592 come to 1,167,360,
    // far below this.
    player.state().money = 1e9;
    // The whole record is replaced, so a field that a test leaves out takes its default and not
    // the value that the new game gave it.
    player.state().weapons[Weapon::mp5] = mp5s;
    player.show_page(2);
}

// The icon's frame tells whether any are held: "mp5:1" for the one in the stash, plain "shotgun"
// below it. The text starts 68 to the right of the icon's centre, 580 + 68 = 648, and its lines
// are 20 apart.
TEST(MarketRows, ShowStashCostAndStockBesideTheIcon) {
    Player player(Mode::days60);
    offer_mp5s(player, {.held = 1, .stock = 1'200, .cost = 14'592});

    EXPECT_THAT(player.drawn(), Shows({
                                    "mp5:1 580,215",
                                    "'Stash' 648,167 row_label_font left rgb 91,91,91",
                                    "'1' 648,187 row_value_font left rgb 255,255,255",
                                    "'Cost' 648,207 row_label_font left rgb 91,91,91",
                                    "'14,592' 648,227 row_value_font left rgb 255,255,255",
                                    "'Stock' 648,247 row_label_font left rgb 91,91,91",
                                    "'1,200' 648,267 row_value_font left rgb 255,255,255",
                                    "shotgun 580,390",
                                }));
}

// The price font is smaller than on the second page, and the right column's stock uses the
// dialog's title font where the left column keeps the usual one. Both columns are checked for that
// reason. The left text stands at 5 * 480 + 100 + 68 = 2568.
TEST(MarketRows, LastPageHasFontsOfItsOwn) {
    Player player(Mode::days60);
    player.state().tiers[Tier::tier5] = true;
    // Giving every weapon the same numbers makes the four rows differ in font and place alone.
    for (WeaponState& weapon : player.state().weapons) weapon = {.stock = 3, .cost = 19'867'898};
    player.show_page(6);

    EXPECT_THAT(player.drawn(), ShowsInOrder({
                                    "nuke",
                                    "'19,867,898' 2568,227 small_price_font",
                                    "'3' 2568,267 row_value_font",
                                    "saw",
                                    "'19,867,898' 2568,402 small_price_font",
                                    "'3' 2568,442 row_value_font",
                                    "last",
                                    "'19,867,898' 2793,227 small_price_font",
                                    "'3' 2793,267 dialog_title_font",
                                    "last2",
                                    "'19,867,898' 2793,402 small_price_font",
                                    "'3' 2793,442 dialog_title_font",
                                }));
}

TEST(MarketRows, EveryWeaponStandsInItsSlotAndOpensADialogUnderItsName) {
    struct Row {
        std::string key;
        std::string name;
    };
    // Each row lists its four weapons down the left column and then down the right, the order of
    // the slots below.
    const Row pages[6][4] = {
        {{"ak", "AK-47"}, {"auga1", "AUG-A1"}, {"rpg7", "RPG-7"}, {"ar15", "AR-15"}},
        {{"mp5", "MP5"}, {"shotgun", "USAS-12"}, {"barrett", "Barrett"}, {"ninemil", "9mm"}},
        {{"deserteagle", "Desert Eagle"}, {"m16", "M-16"}, {"uzi", "UZI"}, {"umg", "U-MG"}},
        {{"p90", "P90"}, {"sig", "SIG 556"}, {"sr", "SR25"}, {"gthreesix", "G36"}},
        {{"acr", "ACR"}, {"stun", "Stun Grenade"}, {"lmg72", "LMG-72"}, {"grenade", "Grenade"}},
        {{"nuke", "Nuke"}, {"saw", "M240 SAW"}, {"last", "Minigun"}, {"last2", "Railgun"}},
    };
    // These serve twice: as they stand they are where to tap on the screen, and with the page's
    // offset they are where the icon is drawn.
    constexpr Point slots[] = {{100, 215}, {100, 390}, {325, 215}, {325, 390}};
    Player player(Mode::days60);
    player.state().tiers = {{true, true, true, true}};
    // Stock without any held makes each tap open the buy dialog directly, and the cost of 1 gives
    // the "$1" in its title.
    for (WeaponState& weapon : player.state().weapons) weapon = {.stock = 1, .cost = 1};

    for (int page = 0; page < 6; ++page) {
        player.show_page(page + 1);
        for (int slot = 0; slot < 4; ++slot) {
            const auto& [key, name] = pages[page][slot];
            // Drawing uses sheet positions while taps use screen positions. The third page's last
            // slot is tapped at 325,390 and drawn at 325 + 2 * 480 = 1285,390.
            const Point on_sheet = slots[slot] + Point{480.0 * page, 0};
            player.tap(slots[slot]);
            EXPECT_THAT(player.drawn(), ShowsInOrder({key + ' ' + testing::PrintToString(on_sheet),
                                                      "'" + name + ": $1'"}));
            // The dialog has to be closed before the next slot or page can be reached.
            player.tap(spot::cancel);
        }
    }
}

TEST(TradePanels, ChoiceIsItsPanelAlone) {
    Player player(Mode::days60);
    // Having both some held and some in stock is what brings up the choice; the two tests below
    // lack one or the other and go straight to buying or selling.
    offer_mp5s(player, {.held = 1, .stock = 1, .cost = 1});
    player.tap(slot1);

    EXPECT_THAT(player.drawn(),
                Shows({dimmed_second_page, "choice_panel 720,320", "label_plate 720,526"}));
}

TEST(TradePanels, BuyingShowsThePriceInItsHighlightAndTheAmountAtTheKnob) {
    Player player(Mode::days60);
    offer_mp5s(player, {.stock = 80, .cost = 14'592});
    // The mark is set by hand, in place of an event, before the tap; the dialog's price then takes
    // the row's red.
    player.ctrl().rows[Weapon::mp5].colormoney = Tone::bad;
    player.tap(slot1);
    // The knob starts at the right end, 365 on the screen, and stops at the track's middle, 480 +
    // 240 = 720 on the sheet. Half of the 80 in stock gives the 40.
    player.drag({365, 355}, {240, 355});

    EXPECT_THAT(player.drawn(), Shows({
                                    dimmed_second_page,
                                    "buy_panel 720,320",
                                    "slider_track 720,355",
                                    "slider_knob 720,355",
                                    "'MP5: $14,592' 562,230 dialog_title_font left rgb 227,26,26",
                                    "'40' 850,282.5 main_font right rgb 255,255,255",
                                }));
}

TEST(TradePanels, SellingShowsThePriceInSilverOverWhatEachUnitCost) {
    Player player(Mode::days60);
    // The average field holds what was paid for all those held, so the dialog divides it: 50,000 /
    // 3 = 16,666.67, shown as 16,667. No stock is left, so the tap leads to selling.
    offer_mp5s(player, {.held = 3, .stock = 0, .cost = 14'592, .average = 50'000});
    // The same mark that reddens the buying price must leave the selling price silver.
    player.ctrl().rows[Weapon::mp5].colormoney = Tone::bad;
    player.tap(slot1);

    EXPECT_THAT(player.drawn(),
                Shows({
                    dimmed_second_page,
                    "sell_panel 720,320",
                    "slider_track 720,355",
                    "slider_knob 845,355",
                    "'MP5: $14,592' 562,204 dialog_title_font left rgb 192,192,192",
                    "'Purchase Price: $16,667' 562,230 dialog_title_font left rgb 255,255,255",
                    "'3' 850,282.5 main_font right rgb 255,255,255",
                }));
}

}  // namespace
}  // namespace hotcargo::test
