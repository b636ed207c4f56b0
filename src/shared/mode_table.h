// The eight modes: four with a day limit, then four against the clock.
#pragma once

#include <span>
#include <string_view>

#include "shared/enum_map.h"

namespace hotcargo {

// The value of `max_day` that marks a time-attack game.
inline constexpr int no_day_limit = -10;

// What money costs and earns. The two short modes have steeper terms than the others.
struct Terms {
    double safehousecost;
    double bankrate;          // percent a step
    double debtrate;          // factor a step
    double loanedoutratemin;  // percent a step
    double loanedoutratemax;

    friend constexpr bool operator==(const Terms&, const Terms&) = default;
};

inline constexpr Terms short_mode_terms{25'000, 0.4, 1.16, -4, 5};
inline constexpr Terms long_mode_terms{50'000, 0.2, 1.08, -2, 2.5};

enum class Mode { days30, days60, days90, days180, minutes2, minutes5, minutes10, minutes15 };

struct ModeInfo {
    Mode id;
    std::string_view title;
    int max_day;
    int maxm;
    double stake;  // the start cash, and the start debt
    bool short_mode;
    std::string_view key;
    std::string_view flag_key;
    std::string_view flag_field;
    std::string_view analytics_event;  // empty: none
};

// The last two keys misstate their minutes, but best scores are stored under them.
// clang-format off
inline constexpr auto mode_table = catalogue<ModeInfo>({
    {Mode::days30,    "30 Days",    30,            0, 7'500, true,  "30",             "30 if write",             "if30",  "30 Day"},
    {Mode::days60,    "60 Days",    60,            0, 5'000, false, "60",             "60 if write",             "if60",  "60 Day"},
    {Mode::days90,    "90 Days",    90,            0, 5'000, false, "90",             "90 if write",             "if90",  ""},
    {Mode::days180,   "180 Days",   180,           0, 5'000, false, "180",            "180 if write",            "if180", ""},
    {Mode::minutes2,  "2 Minutes",  no_day_limit,  2, 7'500, true,  "Time Attack 2",  "Time Attack 2 if write",  "if2",   "TA: 2 Min"},
    {Mode::minutes5,  "5 Minutes",  no_day_limit,  5, 5'000, false, "Time Attack 5",  "Time Attack 5 if write",  "if5",   "TA: 5 Min"},
    {Mode::minutes10, "10 Minutes", no_day_limit, 10, 5'000, false, "Time Attack 15", "Time Attack 15 if write", "if15",  ""},
    {Mode::minutes15, "15 Minutes", no_day_limit, 15, 5'000, false, "Time Attack 20", "Time Attack 20 if write", "if20",  ""},
});
// clang-format on

template <class Value>
using PerMode = EnumMap<Mode, Value, mode_table.size()>;

// One of the two lists that the mode dialog and the high-score table show.
constexpr std::span<const ModeInfo, 4> mode_list(bool time_attack) {
    const std::span all(mode_table.values);
    return time_attack ? all.last<4>() : all.first<4>();
}

// Null before a mode has been chosen.
constexpr const ModeInfo* find_mode(int max_day, int maxm) {
    for (const ModeInfo& mode : mode_table) {
        if (mode.max_day == max_day && mode.maxm == maxm) return &mode;
    }
    return nullptr;
}

}  // namespace hotcargo
