/*
 * Turns a running game into a document of named numbers and words, and back again. One set of list
 * functions names each field together with its permitted values, and is run with a writer to save
 * or a reader to load, so the two directions cannot drift apart. The reader goes through the whole
 * list but remembers only its first fault. A document without faults must then pass a check for
 * contradictions between its fields before the caller gets it. Loading leaves the running game
 * alone; restoring is a separate step that takes the loaded result.
 */
#include "shared/saved_game.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "shared/contradictions.h"

namespace hotcargo {
namespace {

constexpr std::string_view save_name = "new_game";
// Compared for equality on load, with no conversion from other versions, so raising it refuses
// every save made before.
constexpr int format_version = 1;

// The numbers that a field may hold.
struct Limits {
    double low;
    double high;
    bool whole = true;

    // NaN fails both comparisons and infinity exceeds any finite bound, so neither gets in. With
    // whole set, 2.5 is refused, since its floor is 2; dollars_and_cents would admit it.
    bool admit(double value) const {
        return low <= value && value <= high && (!whole || value == std::floor(value));
    }
};

// Far more than the longest game can reach, and far from overflowing under its interest.
constexpr double fortune = 1e20;

constexpr Limits flag{0, 1};
constexpr Limits dollars{0, fortune};
constexpr Limits dollars_and_cents{0, fortune, false};
// The lower bound is 1, so a weapon still at its default cost of 0 is refused on load.
constexpr Limits price{1, 1e12};
// Signed, unlike the balances: from -1e21 to 1e21, fractions included.
constexpr Limits tally{-10 * fortune, 10 * fortune, false};
constexpr Limits units{0, 1e6};
constexpr Limits pages{1, page_count};
constexpr Limits opacity{0, 1.1, false};  // a fade ends a hair above 1

// The words that a field may hold, each with the value that it stands for.
template <class Value>
using Names = std::vector<std::pair<Value, std::string_view>>;

// Value is given by the caller and may be wider than the row's id, as with the optional event for
// the notice slots. The names are views into the table, which must outlive the list.
template <class Value, class Table, class Row>
Names<Value> names_in(const Table& table, std::string_view Row::*name) {
    Names<Value> names;
    for (const Row& row : table) names.emplace_back(row.id, row.*name);
    return names;
}

// State is deduced as const when saving and as mutable when loading, which is why one body serves
// both.
template <class Field, class State>
void list_weapons(Field& field, State& state) {
    for (const WeaponInfo& info : weapon_catalogue) {
        auto& weapon = state.weapons[info.id];
        const std::string key(info.key);
        // The AK's held, stock, cost and limit fields may differ in prefix from its average, which
        // uses the plain key. Both spellings are part of the file format.
        const std::string market_key = info.id == Weapon::ak ? "ak47" : key;
        field(market_key, weapon.held, units);
        field(market_key + "stock", weapon.stock, units);
        field("cost" + market_key, weapon.cost, price);
        field("average" + key, weapon.average, dollars_and_cents);
        field("max" + key + "buy", weapon.maxbuy, units);
        field("max" + key + "sell", weapon.maxsell, units);
    }
}

template <class Field, class State>
void list_state(Field& field, State& state) {
    const auto cities = names_in<Room>(city_catalogue, &CityInfo::key);

    field.section = "game_state";
    field("money", state.money, dollars);
    field("debt", state.debt, dollars);
    field("loanedout", state.loanedout, dollars);
    field("loanedoutrate", state.loanedoutrate, {-100, 100, false});
    field("bankedout", state.bankedout, dollars_and_cents);
    field("safehousecost", state.terms.safehousecost, price);
    field("bankrate", state.terms.bankrate, {0, 1, false});
    field("debtrate", state.terms.debtrate, {1, 1.2, false});
    field("loanedoutratemin", state.terms.loanedoutratemin, {-10, 0, false});
    field("loanedoutratemax", state.terms.loanedoutratemax, {0, 10, false});

    // The lower bound is the time-attack marker, -10, so games against the clock pass as well as
    // those with a day limit.
    field("max_day", state.max_day, {no_day_limit, units.high});
    field("maxm", state.maxm, units);
    field("day", state.day, {1, units.high});
    field("timem", state.timem, units);
    field("times", state.times, {0, 59});
    field("cdts", state.cdts, {1, frames_per_second});
    // The countdown may be saved below zero, by as much as 60 seconds' worth of frames.
    field("loancd", state.loancd, {-60 * frames_per_second, interest_tick_frames});
    field("endgame", state.endgame, flag);

    field("room_at", state.room_at, cities);
    field("safe_house_room", state.safe_house_room, cities);
    field("page", state.page, pages);
    field("oldpage", state.oldpage, pages);
    // Saved as the enumerator's number, debt as 1 up to bankedout as 3, so reordering FinanceLine
    // would change what old saves mean.
    field("pagetop", state.pagetop, Limits{1, 3});
    field("safehouse", state.safehouse, flag);
    field("travel", state.travel, flag);
    field("randomevents", state.randomevents, flag);
    field("canclick", state.canclick, flag);

    field("vehicle", state.vehicle, names_in<Vehicle>(vehicle_catalogue, &VehicleInfo::name));
    field("max_inventory", state.max_inventory, units);
    field("inventory", state.inventory, units);
    for (const TierInfo& tier : tier_catalogue) field(tier.key, state.tiers[tier.id], flag);
    field("safehouseowned", state.safehouseowned, flag);
    list_weapons(field, state);

    field("haptic", state.haptic, flag);
    field("sound", state.sound, flag);
    for (const ModeInfo& mode : mode_table) field(mode.flag_field, state.if_write[mode.id], flag);

    field("endgamemoneycount", state.endgamemoneycount, tally);
    field("endgameloancount", state.endgameloancount, tally);
    field("endgamedebtcount", state.endgamedebtcount, tally);
    field("endgamebankcount", state.endgamebankcount, tally);
    field("maxendgamemoneycount", state.maxendgamemoneycount, tally);
    field("maxendgameloancount", state.maxendgameloancount, tally);
    field("maxendgamedebtcount", state.maxendgamedebtcount, tally);
    field("maxendgamebankcount", state.maxendgamebankcount, tally);
    field("maxendgamemoneycountforhighscores", state.maxendgamemoneycountforhighscores, tally);
}

// Left out, and so restored to their entry values: the debounce, the drag, the title's overlays,
// and the amounts and row positions, which the first frame works out again.
template <class Field, class Ctrl>
void list_controller(Field& field, Ctrl& ctrl) {
    const Names<Tone> colors{{Tone::neutral, "white"}, {Tone::good, "green"}, {Tone::bad, "red"}};
    auto news = names_in<std::optional<Event>>(event_notices, &EventNotice::key);
    // Gives an empty slot a word of its own. Without it the writer would find no match and leave
    // the key out, and the reader would then refuse the file.
    news.emplace_back(std::nullopt, "none");

    field.section = "global_ctrl";
    for (const WeaponInfo& weapon : weapon_catalogue) {
        const std::string key(weapon.key);
        field("buysell" + key, ctrl.dialogs[weapon.id].buysell, flag);
        field("yes" + key, ctrl.dialogs[weapon.id].yes, flag);
        field("no" + key, ctrl.dialogs[weapon.id].no, flag);
        field(key + "colormoney", ctrl.rows[weapon.id].colormoney, colors);
        field(key + "colorstock", ctrl.rows[weapon.id].colorstock, colors);
    }
    for (const EventNotice& event : event_notices) {
        // The mugging has no flag in the file, so after a load its entry keeps its default. It can
        // still be named in a notice slot.
        if (event.id != Event::mugged) field(event.key, ctrl.events[event.id], flag);
    }
    field("random_slot_1", ctrl.random_slots[0], news);
    field("random_slot_2", ctrl.random_slots[1], news);
    field("random_slot_3", ctrl.random_slots[2], news);
    field("sliderpercent", ctrl.sliderpercent, {0, 1, false});

    field("garage", ctrl.garage, flag);
    field("moneyhouse", ctrl.moneyhouse, flag);
    field("bank", ctrl.bank, flag);
    for (const VehicleInfo& vehicle : vehicle_catalogue) {
        // Weapons, vehicles and finance dialogs share this section's keys. A new weapon or vehicle
        // key must not produce a name already taken, such as "yesbank" or "yesloan".
        field("yes" + std::string(vehicle.key), ctrl.vehicles[vehicle.id].yes, flag);
    }
    for (const FinanceInfo& kind : finance_dialogs) {
        field(kind.flag, ctrl.finance[kind.id].open, flag);
    }
    field("smallmenu", ctrl.smallmenu, flag);

    field("executefinal", ctrl.executefinal, flag);
    field("endgameloanfadein", ctrl.endgameloanfadein, opacity);
    field("endgamedebtfadein", ctrl.endgamedebtfadein, opacity);
    field("endgamebankfadein", ctrl.endgamebankfadein, opacity);
    field("fadeinloanedout", ctrl.fadeinloanedout, flag);
    field("fadeindebt", ctrl.fadeindebt, flag);
    field("fadeinbankedout", ctrl.fadeinbankedout, flag);
    field("finishloanedout", ctrl.finishloanedout, flag);
    field("finishdebtedout", ctrl.finishdebtedout, flag);
    field("finishbankedout", ctrl.finishbankedout, flag);
    field("subloan", ctrl.subloan, flag);
    field("subdebt", ctrl.subdebt, flag);
    field("subbank", ctrl.subbank, flag);
}

// The whole file, for the writer and the reader alike.
template <class Field, class Saved>
void list_fields(Field& field, Saved& saved) {
    field.section = "format";
    // Comes first because the reader keeps its first fault: a file of another version is reported
    // as such, not by whichever later field happens to differ.
    field.constant("version", format_version);

    field.section = "screen";
    // Just these two screens can be saved. On any other the writer would put down no name, and the
    // file would be refused on load.
    field("name", saved.screen,
          Names<Screen>{{Screen::city, "city"}, {Screen::home_pick, "home_pick"}});

    list_state(field, saved.state);
    list_controller(field, saved.ctrl);

    // Last, so that a file cut short anywhere lacks it.
    field.section = "end";
    field.constant("complete", 1);
}

struct FieldWriter {
    Document document;
    std::string_view section;

    // The limits are not checked here; a value outside them is written as it is and refused when
    // the file is read.
    template <class Value>
    void operator()(std::string_view key, Value value, Limits /*limits*/) {
        document.set_number(section, key, static_cast<double>(value));
    }

    template <class Value>
    void operator()(std::string_view key, const Value& value, const Names<Value>& names) {
        for (const auto& [named, name] : names) {
            if (named == value) document.set_text(section, key, name);
        }
    }

    void constant(std::string_view key, double value) { document.set_number(section, key, value); }
};

struct FieldReader {
    const Document& document;
    std::string_view section = {};
    std::optional<std::string> fault = {};  // the first one found

    // A missing number and a forbidden one are treated alike: the fault is noted and the value
    // keeps its default. The cast comes after the range check, so it cannot overflow an int.
    template <class Value>
    void operator()(std::string_view key, Value& value, Limits limits) {
        const auto number = document.number(section, key);
        if (!number || !limits.admit(*number)) return reject(key);
        value = static_cast<Value>(*number);
    }

    template <class Value>
    void operator()(std::string_view key, Value& value, const Names<Value>& names) {
        const auto text = document.text(section, key);
        const auto match =
            std::ranges::find_if(names, [&](const auto& name) { return name.second == text; });
        if (match == names.end()) return reject(key);
        value = match->first;
    }

    void constant(std::string_view key, double value) {
        // An absent number compares unequal to any value, so a missing constant is rejected too.
        if (document.number(section, key) != value) reject(key);
    }

    void reject(std::string_view key) {
        // Gives, for instance, "no valid page in [game_state]".
        if (!fault) fault = "no valid " + std::string(key) + " in [" + std::string(section) + "]";
    }
};

}  // namespace

void save_game(const Game& game) {
    const SavedGame saved{game.stage.screen(), game.state, game.ctrl};
    FieldWriter writer;
    list_fields(writer, saved);
    game.platform.saves.write(save_name, writer.document);
}

// Tells only that a file exists; loading it may still yield nothing.
bool has_saved_game(Saves& saves) {
    return saves.exists(save_name);
}

std::optional<SavedGame> load_saved_game(Saves& saves) {
    const std::optional<Document> document = saves.read(save_name);
    if (!document) return std::nullopt;

    SavedGame saved;
    FieldReader reader{*document};
    list_fields(reader, saved);
    // Runs only when every field was accepted, since rejected ones still hold defaults and would
    // give misleading contradictions.
    if (!reader.fault) reader.fault = find_contradiction(saved.screen, saved.state, saved.ctrl);
    if (!reader.fault) return saved;

    // Takes the refused file out of use along with the reason; the caller sees the same empty
    // result as when there was no save.
    saves.set_aside(save_name, *reader.fault);
    return std::nullopt;
}

void restore_game(Game& game, const SavedGame& saved) {
    game.state = saved.state;
    game.ctrl = saved.ctrl;
    // The clock can save between a dialog opening and this flag following it.
    game.state.canclick = !game.ctrl.blocks_navigation();
    // Uses the saved page and row, so the view starts at rest: page 3 on the safe-house row gives
    // two screen widths across and one screen height down.
    game.stage.restore(saved.screen, saved.state.view_target());
}

void delete_saved_game(Saves& saves) {
    saves.remove(save_name);
}

}  // namespace hotcargo
