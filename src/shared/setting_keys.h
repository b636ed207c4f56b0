// What the three settings files hold, and what each key means when it is missing.
#pragma once

#include <string_view>

#include "platform/platform.h"
#include "shared/mode_table.h"

namespace hotcargo {

struct Setting {
    SettingKey key;
    double fallback;

    double read(Settings& settings) const { return settings.read(key).value_or(fallback); }
    void write(Settings& settings, double value) const { settings.write(key, value); }
    void write_if_missing(Settings& settings, double value) const {
        if (!settings.read(key)) settings.write(key, value);
    }
};

namespace option_settings {
inline constexpr Setting haptic{{"options.ini", "options", "haptic"}, -1};
inline constexpr Setting sound{{"options.ini", "options", "sound"}, -1};
}  // namespace option_settings

// Note the capital letter: this is another file.
namespace prompt_counters {
inline constexpr Setting plays{{"Options.ini", "Options", "Plays"}, 1};
inline constexpr Setting clicked{{"Options.ini", "Options", "Clicked"}, 0};
inline constexpr Setting first_play{{"Options.ini", "Options", "FirstPlay"}, 0};
}  // namespace prompt_counters

namespace high_score_table {
constexpr Setting entry(std::string_view key) {
    return {{"highscores.ini", "highscores", key}, -1};
}
constexpr Setting best(const ModeInfo& mode) {
    return entry(mode.key);
}
// 1 while that best has not been posted to the leaderboard.
constexpr Setting if_write(const ModeInfo& mode) {
    return entry(mode.flag_key);
}
}  // namespace high_score_table

}  // namespace hotcargo
