// How figures are put into words wherever a city screen or the tutorial's likeness of one shows
// them.
#pragma once

#include <string>

#include "platform/number_text.h"

namespace hotcargo::wording {

inline std::string balance(double dollars) {
    return "$ " + group_thousands(dollars);
}

inline std::string price(double dollars) {
    return '$' + group_thousands(dollars);
}

inline std::string rate(double percent) {
    return "% " + number_text(percent);
}

inline std::string debt_rate(double debtrate) {
    return rate((debtrate - 1) * 100);
}

inline std::string cargo(int inventory, int max_inventory) {
    return std::to_string(inventory) + "  of  " + std::to_string(max_inventory);
}

inline std::string day(int today, int max_day) {
    return "Day   " + std::to_string(today) + "  of  " + std::to_string(max_day);
}

inline std::string page(int number) {
    return "Page " + std::to_string(number);
}

}  // namespace hotcargo::wording
