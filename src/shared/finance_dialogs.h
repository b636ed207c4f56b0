// The six ways of moving money in the safe house, each between the cash and one balance.
#pragma once

#include <algorithm>
#include <string_view>

#include "shared/art.h"
#include "shared/enum_map.h"
#include "shared/game_state.h"
#include "shared/places.h"
#include "shared/tap_debounce.h"

namespace hotcargo {

// The loan shark's limit on the total debt.
inline constexpr double borrow_cap = 10'000'000;

enum class FinanceKind { borrow, repay, lend, collect, deposit, withdraw };
enum class FinanceScreen { loans, bank };

struct FinanceInfo {
    FinanceKind id;
    std::string_view flag;  // its dialog's name in the saved game
    std::string_view title;
    FinanceScreen screen;
    const Sprite* icon;
    Point place;

    double (*limit)(const GameState&);  // the amount at the slider's right end
    double GameState::*balance;
    int balance_sign;
    int cash_sign;

    double least = 1;  // stands in for an amount of 0
    double opening_fraction = 1;
    const Sprite* button = nullptr;  // laid over the panel's own Confirm
    bool debounced = true;           // the loan shark's two answer sooner than the others
};

// clang-format off
inline constexpr auto finance_dialogs = catalogue<FinanceInfo>({
    {.id = FinanceKind::borrow, .flag = "yesloanshark", .title = "Get Loan:",
     .screen = FinanceScreen::loans, .icon = &art::borrow_icon, .place = places::upper_left_icon,
     .limit = [](const GameState& state) { return borrow_cap - state.debt; },
     .balance = &GameState::debt, .balance_sign = +1, .cash_sign = +1,
     .least = 1'000, .opening_fraction = 0, .debounced = false},

    {.id = FinanceKind::repay, .flag = "noloanshark", .title = "Pay Off Loan:",
     .screen = FinanceScreen::loans, .icon = &art::repay_icon, .place = places::upper_right_icon,
     .limit = [](const GameState& state) { return std::min(state.debt, state.money); },
     .balance = &GameState::debt, .balance_sign = -1, .cash_sign = -1,
     .debounced = false},

    {.id = FinanceKind::lend, .flag = "yesloan", .title = "Loan Out Money:",
     .screen = FinanceScreen::loans, .icon = &art::lend_icon, .place = places::lower_left_icon,
     .limit = [](const GameState& state) { return state.money; },
     .balance = &GameState::loanedout, .balance_sign = +1, .cash_sign = -1},

    {.id = FinanceKind::collect, .flag = "noloan", .title = "Withdraw:",
     .screen = FinanceScreen::loans, .icon = &art::collect_icon, .place = places::lower_right_icon,
     .limit = [](const GameState& state) { return state.loanedout; },
     .balance = &GameState::loanedout, .balance_sign = -1, .cash_sign = +1,
     .button = &art::withdraw_button},

    {.id = FinanceKind::deposit, .flag = "yesbank", .title = "Deposit Money:",
     .screen = FinanceScreen::bank, .icon = &art::deposit_icon, .place = places::upper_left_icon,
     .limit = [](const GameState& state) { return state.money; },
     .balance = &GameState::bankedout, .balance_sign = +1, .cash_sign = -1,
     .button = &art::deposit_button},

    {.id = FinanceKind::withdraw, .flag = "nobank", .title = "Withdraw Money:",
     .screen = FinanceScreen::bank, .icon = &art::withdraw_icon, .place = places::upper_right_icon,
     .limit = [](const GameState& state) { return state.bankedout; },
     .balance = &GameState::bankedout, .balance_sign = -1, .cash_sign = +1,
     .button = &art::withdraw_button},
});
// clang-format on

}  // namespace hotcargo
