// Every picture by role, with the size that drawing, hit boxes and the host all go by.
#pragma once

#include <string_view>
#include <vector>

#include "platform/draw_list.h"

namespace hotcargo::art {

inline constexpr Size icon_size{128, 128};
inline constexpr Size dialog_size{340, 290};

constexpr Sprite whole_screen(std::string_view folder, std::string_view name, int frames = 1) {
    return {folder, name, screen_size, Origin::top_left, frames};
}

// Frame 1: some are held.
constexpr Sprite weapon_icon(std::string_view key) {
    return {"weapons", key, icon_size, Origin::centre, 2};
}
// Frame 1: the current vehicle.
constexpr Sprite vehicle_icon(std::string_view key) {
    return {"vehicles", key, icon_size, Origin::centre, 2};
}
constexpr Sprite skyline(std::string_view name) {
    return {"skylines", name, {480, 73}, Origin::top_left};
}

// The city screen. Frame 1 of the top bar, the travel bar and the map is the tutorial's.
inline constexpr Sprite market_backdrop = whole_screen("city", "market_backdrop");
inline constexpr Sprite top_bar{"city", "top_bar", {480, 110}, Origin::top_left, 2};
inline constexpr Sprite travel_map = whole_screen("city", "travel_map", 2);
inline constexpr Sprite home_marker{"city", "home_marker", {36, 36}};
inline constexpr Sprite here_marker{"city", "here_marker", {36, 36}};
inline constexpr Sprite choice_panel{"city", "choice_panel", {290, 220}};
inline constexpr Sprite buy_panel{"city", "buy_panel", dialog_size};
inline constexpr Sprite sell_panel{"city", "sell_panel", dialog_size};
inline constexpr Sprite slider_track{"city", "slider_track", {280, 28}};
inline constexpr Sprite slider_knob{"city", "slider_knob", {36, 36}};
inline constexpr Sprite unlock_panel{"city", "unlock_panel", {400, 300}};
inline constexpr Sprite notice_panel{"city", "notice_panel", {384, 298}};
inline constexpr Sprite high_score_button{"city", "high_score_button", {180, 68}};
inline constexpr Sprite tally_hint{"city", "tally_hint", {300, 68}, Origin::top_left};
// Frame 1: there is no notice to show again.
inline constexpr Sprite small_menu_panel{"city", "small_menu_panel", {480, 260}, Origin::centre, 2};

// What keeps the fixed text colours legible: black behind the light ones, paper behind the dark.
enum PlateFrame { black_plate, paper_plate, long_paper_plate };
inline constexpr Sprite label_plate{"city", "label_plate", {280, 34}, Origin::centre, 3};
inline constexpr Sprite ledger_plate{"city", "ledger_plate", {172, 24}, Origin::middle_left};
inline constexpr Sprite tally_plate{"city", "tally_plate", {464, 112}, Origin::centre, 2};

// Frame 0 is plain; the others have the colour of the tier that they lead to, from tier 2 up.
namespace page_arrow {
inline constexpr Sprite left{"city", "page_arrow_left", {80, 56}, Origin::centre, 4};
inline constexpr Sprite right{"city", "page_arrow_right", {80, 56}, Origin::centre, 5};
}  // namespace page_arrow

namespace bottom_bar {
inline constexpr Sprite travel{"city", "travel_bar", {480, 72}, Origin::top_left, 2};
inline constexpr Sprite end_game{"city", "end_game_bar", {480, 72}, Origin::top_left};
inline constexpr Sprite travel_half{"city", "travel_half", {240, 72}, Origin::top_left};
inline constexpr Sprite end_game_half{"city", "end_game_half", {240, 72}, Origin::top_left};
inline constexpr Sprite home_half{"city", "home_half", {240, 72}, Origin::middle_left};
}  // namespace bottom_bar

// The safe house. The garage icon has a frame for each vehicle.
inline constexpr Sprite safe_house_backdrop = whole_screen("safe_house", "safe_house_backdrop");
inline constexpr Sprite garage_icon{"safe_house", "garage_icon", icon_size, Origin::centre, 4};
inline constexpr Sprite finance_icon{"safe_house", "finance_icon", icon_size};
inline constexpr Sprite bank_icon{"safe_house", "bank_icon", icon_size};
inline constexpr Sprite door_icon{"safe_house", "door_icon", icon_size};
inline constexpr Sprite borrow_icon{"safe_house", "borrow_icon", icon_size};
inline constexpr Sprite repay_icon{"safe_house", "repay_icon", icon_size};
inline constexpr Sprite lend_icon{"safe_house", "lend_icon", icon_size};
inline constexpr Sprite collect_icon{"safe_house", "collect_icon", icon_size};
inline constexpr Sprite deposit_icon{"safe_house", "deposit_icon", icon_size};
inline constexpr Sprite withdraw_icon{"safe_house", "withdraw_icon", icon_size};
inline constexpr Sprite hauler_panel{"safe_house", "hauler_panel", dialog_size};
inline constexpr Sprite small_plane_panel{"safe_house", "small_plane_panel", dialog_size};
inline constexpr Sprite cargo_plane_panel{"safe_house", "cargo_plane_panel", dialog_size};
inline constexpr Sprite deposit_button{"safe_house", "deposit_button", {161, 67}};
inline constexpr Sprite withdraw_button{"safe_house", "withdraw_button", {161, 67}};

// The title and the screens around a game. The high-score tabs have a frame for each tab.
inline constexpr Sprite title_backdrop = whole_screen("title", "title_backdrop");
inline constexpr Sprite tutorial_backdrop = whole_screen("title", "tutorial_backdrop");
inline constexpr Sprite options_panel = whole_screen("title", "options_panel");
inline constexpr Sprite legal_panel = whole_screen("title", "legal_panel");
inline constexpr Sprite high_score_tabs = whole_screen("title", "high_score_tabs", 2);
inline constexpr Sprite off_marker{"title", "off_marker", {113, 62}, Origin::top_left};
inline constexpr Sprite exit_prompt_panel{"title", "exit_prompt_panel", dialog_size};
inline constexpr Sprite new_game_button{"title", "new_game_button", {178, 72}};
inline constexpr Sprite continue_button{"title", "continue_button", {180, 72}};
inline constexpr Sprite day_list_panel{"title", "day_list_panel", {270, 460}};
inline constexpr Sprite time_attack_list_panel{"title", "time_attack_list_panel", {270, 460}};
inline constexpr Sprite home_pick_caption{"title", "home_pick_caption", {440, 64}};
inline constexpr Sprite first_play_panel{"title", "first_play_panel", {382, 275}};
inline constexpr Sprite rating_panel{"title", "rating_panel", {390, 230}};
inline constexpr Sprite tutorial_hint{"title", "tutorial_hint", {480, 68}, Origin::top_left};

// All of the above, with the pictures of the weapons, the vehicles and the cities.
std::vector<Sprite> all();

}  // namespace hotcargo::art
