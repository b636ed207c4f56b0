// What the notice says of each event, and which weapons it marks.
#include "support/shows.h"

namespace hotcargo::test {
namespace {

using enum Weapon;

// Which columns of a named weapon's row take the event's tone.
enum class Marks { price_and_stock, price };

// What one event is expected to say and do. The tone colours both the effect's text and the marked
// rows.
struct News {
    Event event;
    Tone tone;
    std::string headline;
    std::string effect;
    // Empty for events that touch money or loans, which must leave every row neutral.
    std::vector<Weapon> weapons;
    Marks marks = Marks::price_and_stock;
};

// The texts go word for word into the expected lines, so a change of wording in the game has to be
// made here too. The Canadian ban is the one entry that marks prices without stock.
const News all_news[] = {
    {Event::cuba_rpg_flood,
     Tone::good,
     "There is a flood of RPGs in Cuba.",
     "RPG prices decreased, and stock is up.",
     {rpg7}},
    {Event::detroit_ak_shortage,
     Tone::bad,
     "There is a shortage of AK-47s in Detroit.",
     "AK-47s increased in price, and decreased in stock.",
     {ak}},
    {Event::detroit_gun_bans,
     Tone::bad,
     "Harsh assault rifle laws enacted.",
     "Cost for AR style weapons skyrocket, and stock plummets.",
     {ak, ar15, auga1, acr, m16, sig, gthreesix}},
    {Event::tijuana_9mm,
     Tone::good,
     "Flood of 9mm in Tijuana from shipment heist.",
     "All 9mm lower in price, and stock increases.",
     {ninemil}},
    {Event::mugged, Tone::bad, "You got mugged.", "You lose 50% of your money.", {}},
    {Event::mexico_city_grenade_shipment,
     Tone::good,
     "A shipment of grenades was stolen.",
     "Grenade prices reduced, and stock increased.",
     {grenade}},
    {Event::canadian_prime,
     Tone::bad,
     "Canadian Prime Minister strips citizens firearm rights, due to illigal influx of guns.",
     "All previously legal guns increase cost.",
     {ak, ar15, auga1, mp5, uzi, shotgun, barrett, deserteagle, m16, acr, ninemil, umg, p90, sig,
      sr, gthreesix},
     Marks::price},
    {Event::alaska_hunting,
     Tone::bad,
     "Hunting season in Alaska.",
     "Sniper style rifles go up in cost, and down in stock.",
     {barrett, sr}},
    {Event::louis_aug,
     Tone::good,
     "An illegal shipment of Aug-A1s has come to St. Louis.",
     "All Aug-A1s decrease in price, and increase in stock.",
     {auga1}},
    {Event::louis_uzi,
     Tone::bad,
     "Uzi shortage.",
     "Uzi demand is up, prices skyrocket, and stock is limited.",
     {uzi}},
    {Event::tijuana_gun_jack,
     Tone::good,
     "G36 shipment stolen from gun delivery.",
     "G36s decrease in price, and increase in stock.",
     {gthreesix}},
    {Event::loanspike,
     Tone::good,
     "High profile loan shark gets arrested.",
     "Loan interest rates spike up.",
     {}},
    {Event::loandrop,
     Tone::bad,
     "High profile loan shark moves to town.",
     "Loan interest rates spike down.",
     {}},
    {Event::mex_rpg,
     Tone::bad,
     "RPGs in demand by terrorists.",
     "RPG prices go up, and stock goes down.",
     {rpg7}},
    {Event::alaska_bear,
     Tone::bad,
     "Alaskan bear population rises.",
     "Desert Eagles in demand. Prices up, stock down.",
     {deserteagle}},
    {Event::railgun,
     Tone::good,
     "Canadian government begins development on new railgun technology.",
     "Railguns drop in price, and increase in stock.",
     {last2}},
    {Event::cuba_lmg,
     Tone::bad,
     "Cubans demanding LMGs.",
     "All LMGs go up in price, and down in stock.",
     {lmg72, saw}},
    {Event::detroit_usas,
     Tone::good,
     "Crime drops, people no longer need shotguns for self defence.",
     "USAS-12 goes down in price, and up in stock.",
     {shotgun}},
    {Event::mexico_ak,
     Tone::bad,
     "Drug smugglers demand AK-47s.",
     "AK-47s go down in stock, and up in price.",
     {ak}},
    {Event::prince_george_p90,
     Tone::bad,
     "A group of bandits are demanding p90s.",
     "P90s go up in price, and down in stock.",
     {p90}},
    {Event::detroit_p90,
     Tone::good,
     "Drug dealers are selling p90s.",
     "P90s go down in price, and up in stock.",
     {p90}},
    {Event::anchorage_g36,
     Tone::good,
     "Corrupt gun shops are selling G36s.",
     "G36s go down in price, and up in stock.",
     {gthreesix}},
    {Event::detroit_uzi,
     Tone::good,
     "A large shipment of UZIs were stolen.",
     "UZIs go down in price, and up in stock.",
     {uzi}},
};

// Shows the given events as if they had just struck, without travelling. A slot that the caller
// leaves out is empty.
void put_up_notice(Player& player, const std::array<std::optional<Event>, 3>& slots) {
    // Marks outlast the notice that made them, so without this the weapons of the last event would
    // still be coloured when the next is checked.
    player.ctrl().rows = {};
    player.ctrl().random_slots = slots;
    player.state().randomevents = true;
    // The frame that follows is the one that marks the rows and draws the notice.
    player.wait();
}

TEST(Notice, TellsEachEventInItsOwnWordsAndColour) {
    Player player(Mode::days60);
    player.show_page(2);

    for (const News& news : all_news) {
        const std::string color = news.tone == Tone::good ? "52,132,54" : "227,26,26";
        // Headline and effect share one anchor, 720,305: the headline rests its bottom on it and
        // the effect hangs its top from it, so either may wrap without running into the other. The
        // leading quote closes the text, as in "'You got mugged.' 720,305 notice_font centre
        // bottom".
        const std::string line = "' 720,305 notice_font centre ";
        put_up_notice(player, {news.event});
        EXPECT_THAT(player.drawn(),
                    Shows({"notice_panel 720,360",
                           "'" + news.headline + line + "bottom rgb 255,255,255 wrap 374",
                           "'" + news.effect + line + "top rgb " + color + " wrap 374",
                           "label_plate 720,526"}));
    }
}

// No tier is unlocked and the player stays on the first page, so the marks are read from the rows
// themselves and not from what is drawn.
TEST(Notice, MarksTheWeaponsThatItNamesEvenOnLockedPages) {
    Player player(Mode::days60);

    for (const News& news : all_news) {
        put_up_notice(player, {news.event});
        // Going through the whole catalogue also catches a weapon marked without being named.
        for (const WeaponInfo& weapon : weapon_catalogue) {
            // Names the event and the weapon in a failure, which the two tones alone would not
            // tell.
            SCOPED_TRACE(news.headline + ' ' + std::string(weapon.name));
            const MarketRow& row = player.ctrl().rows[weapon.id];
            const bool named = std::ranges::count(news.weapons, weapon.id) > 0;
            const Tone price = named ? news.tone : Tone::neutral;
            EXPECT_EQ(row.colormoney, price);
            // For the Canadian ban an AK has a bad price and a neutral stock; for the Detroit
            // shortage both are bad. Weapons not named are neutral in both.
            EXPECT_EQ(row.colorstock, news.marks == Marks::price ? Tone::neutral : price);
        }
    }
}

// Slots are 70 apart, at 305, 375 and 445. The mugging fills the first and third, and both are
// drawn before the grenades in the second. There the headline speaks of "military grade grenades",
// while in the first slot it says just "grenades"; the effect reads the same in either.
TEST(Notice, FillsThreeSlotsAndWordsTheGrenadesDifferentlyLowerDown) {
    Player player(Mode::days60);
    put_up_notice(player, {Event::mugged, Event::mexico_city_grenade_shipment, Event::mugged});

    EXPECT_THAT(player.drawn(),
                ShowsInOrder({"'You got mugged.' 240,305", "'You got mugged.' 240,445",
                              "'A shipment of military grade grenades was stolen.' 240,375",
                              "'Grenade prices reduced, and stock increased.' 240,375"}));
}

TEST(Notice, MarksOutlastItButNotTheVisit) {
    Player player(Mode::days60, Room::cuba);
    // Set before the journey, since arriving in Detroit is what makes the event strike.
    player.device.random.strikes = {20};  // the shortage of AK-47s
    player.travel_to(Room::detroit);
    // A tap on empty space dismisses the notice and leaves the coloured numbers, which the next
    // lines look for. The "Stock" label keeps its grey: the mark colours values, not labels.
    player.tap(spot::nowhere);
    EXPECT_THAT(player.drawn(), ShowsNo("notice_panel"));
    EXPECT_THAT(player.drawn(), Shows({"'796' 168,227 row_value_font left rgb 227,26,26",
                                       "'Stock' 168,247 row_label_font left rgb 91,91,91",
                                       "'20' 168,267 row_value_font left rgb 227,26,26"}));

    // Leaving the city drops the marks, so no value on the page is red after the journey back.
    player.travel_to(Room::cuba);
    EXPECT_THAT(player.drawn(), ShowsNo("row_value_font left rgb 227,26,26"));
}

}  // namespace
}  // namespace hotcargo::test
