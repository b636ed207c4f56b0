// The game controller's own fields. They last one screen: every entry starts from these values.
#pragma once

#include <algorithm>
#include <array>
#include <optional>

#include "shared/event_notices.h"
#include "shared/finance_dialogs.h"
#include "shared/tap_debounce.h"
#include "shared/vehicle_catalogue.h"
#include "shared/weapon_catalogue.h"

namespace hotcargo {

struct TradeDialog {
    bool buysell = false;  // the choice between buying and selling
    bool yes = false;      // the buy dialog
    bool no = false;       // the sell dialog
    int buyamount = 0;
    int sellamount = 0;

    bool open() const { return buysell || yes || no; }
    void close() { buysell = yes = no = false; }

    friend bool operator==(const TradeDialog&, const TradeDialog&) = default;
};

// What the drawing leaves behind of a weapon's row.
struct MarketRow {
    Point position;  // on its page; presses miss a row that has not been drawn yet
    Tone colormoney = Tone::neutral;
    Tone colorstock = Tone::neutral;

    friend bool operator==(const MarketRow&, const MarketRow&) = default;
};

struct GarageRow {
    Point position;
    bool yes = false;  // its purchase confirmation is open

    friend bool operator==(const GarageRow&, const GarageRow&) = default;
};

struct FinanceDialog {
    bool open = false;
    double amount = 0;

    friend bool operator==(const FinanceDialog&, const FinanceDialog&) = default;
};

enum class HighScoreTab { days, time_attack };

struct Controller {
    TapDebounce debounce;

    // The market and this arrival's news.
    PerWeapon<TradeDialog> dialogs;
    PerWeapon<MarketRow> rows;
    PerEvent<bool> events;
    std::array<std::optional<Event>, 3> random_slots;

    // The slider that every amount dialog shares.
    bool movebuyslider = false;
    double sliderpercent = 1;

    // The safe house.
    bool garage = false;
    bool moneyhouse = false;  // the Loans screen
    bool bank = false;
    PerVehicle<GarageRow> vehicles;
    EnumMap<FinanceKind, FinanceDialog, finance_dialogs.size()> finance;

    // Overlays.
    bool smallmenu = false;
    bool pressed_under_menu = false;  // the latest press began with the small menu open
    bool exitgame = false;
    bool highscores = false;
    HighScoreTab hstab = HighScoreTab::days;

    // The end of the game. Each lower line of the tally fades in, starts counting, and then
    // enters the net cash.
    bool executefinal = false;  // the cargo has been sold
    double endgameloanfadein = 0;
    double endgamedebtfadein = 0;
    double endgamebankfadein = 0;
    bool fadeinloanedout = false;
    bool fadeindebt = false;
    bool fadeinbankedout = false;
    bool finishloanedout = false;
    bool finishdebtedout = false;
    bool finishbankedout = false;
    bool subloan = false;
    bool subdebt = false;
    bool subbank = false;
    std::optional<double> posted_score;  // the last one offered to the leaderboard

    bool trade_dialog_open() const { return std::ranges::any_of(dialogs, &TradeDialog::open); }
    bool vehicle_confirmation_open() const {
        return std::ranges::any_of(vehicles, &GarageRow::yes);
    }
    // Whether a dialog shuts the page arrows and the travel bar. The finance dialogs do not.
    bool blocks_navigation() const { return trade_dialog_open() || vehicle_confirmation_open(); }
    bool finance_dialog_open(FinanceScreen screen) const {
        return std::ranges::any_of(finance_dialogs, [&](const FinanceInfo& kind) {
            return kind.screen == screen && finance[kind.id].open;
        });
    }
    bool shows(FinanceScreen screen) const {
        return screen == FinanceScreen::loans ? moneyhouse : bank;
    }
    // No garage, Loans or Bank screen is open.
    bool at_hub() const { return !garage && !moneyhouse && !bank; }

    friend bool operator==(const Controller&, const Controller&) = default;
};

}  // namespace hotcargo
