/*
 * Builds one flat list of the game's pictures. The fixed ones are named by hand, so a new constant
 * in the header has to be added here as well. Icons and skylines come from the three catalogues,
 * so a new row there brings its picture along.
 */
#include "shared/art.h"

#include "shared/city_catalogue.h"
#include "shared/vehicle_catalogue.h"
#include "shared/weapon_catalogue.h"

namespace hotcargo::art {

std::vector<Sprite> all() {
    // clang-format off
    std::vector<Sprite> sprites{
        market_backdrop, top_bar, travel_map, home_marker, here_marker, choice_panel, buy_panel,
        sell_panel, slider_track, slider_knob, unlock_panel, notice_panel, high_score_button,
        tally_hint, small_menu_panel, label_plate, ledger_plate, tally_plate, page_arrow::left,
        page_arrow::right, bottom_bar::travel, bottom_bar::end_game, bottom_bar::travel_half,
        bottom_bar::end_game_half, bottom_bar::home_half,

        safe_house_backdrop, garage_icon, finance_icon, bank_icon, door_icon, borrow_icon,
        repay_icon, lend_icon, collect_icon, deposit_icon, withdraw_icon, hauler_panel,
        small_plane_panel, cargo_plane_panel, deposit_button, withdraw_button,

        title_backdrop, tutorial_backdrop, options_panel, legal_panel, high_score_tabs, off_marker,
        exit_prompt_panel, new_game_button, continue_button, day_list_panel, time_attack_list_panel,
        home_pick_caption, first_play_panel, rating_panel, tutorial_hint,
    };
    // clang-format on
    for (const WeaponInfo& weapon : weapon_catalogue) sprites.push_back(weapon.icon());
    for (const VehicleInfo& vehicle : vehicle_catalogue) sprites.push_back(vehicle.icon());
    // The file name is the city's key without its first five characters, so `room_cuba` gives
    // `cuba`. `Room::main` has no row in the catalogue and so adds no skyline.
    for (const CityInfo& city : city_catalogue) sprites.push_back(city.skyline());
    return sprites;
}

}  // namespace hotcargo::art
