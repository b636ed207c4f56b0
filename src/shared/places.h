// Where things stand that more than one of drawing, input and the tutorial must agree on.
// Each is given as it appears on the screen.
#pragma once

#include <string_view>

#include "platform/geometry.h"
#include "shared/art.h"

namespace hotcargo::places {

// The top bar's texts.
inline constexpr Point cash_line{5, 19.25};
inline constexpr Point cargo_line{5, 48.5};
inline constexpr Point finance_line{5, 77.75};
inline constexpr Point finance_rate{225, 77.75};
inline constexpr Point ledger_plate{1, 78};
inline constexpr Point day_line{362, 20};
inline constexpr Point city_name{362, 74};

inline constexpr Box bottom_bar = art::bottom_bar::travel.bounds({0, 575});
inline constexpr Point home_half{241, bottom_bar.centre().y};

// The column of figures beside a weapon's or a vehicle's icon, from the icon's centre.
inline constexpr double beside_icon = art::icon_size.width / 2 + 4;

struct RowFigure {
    std::string_view label;
    Point label_at;
    Point value_at;
};

inline constexpr RowFigure stash{"Stash", {beside_icon, -48}, {beside_icon, -28}};
inline constexpr RowFigure cost{"Cost", {beside_icon, -8}, {beside_icon, 12}};
inline constexpr RowFigure stock{"Stock", {beside_icon, 32}, {beside_icon, 52}};

// The page arrows take their presses here; a city draws them two pixels higher.
inline constexpr Point left_arrow{65, 528};
inline constexpr Point right_arrow{416, 528};

// Every dialog and purchase panel, and what is on them.
inline constexpr Point panel{240, 320};
inline constexpr Point panel_caption{240, 240};
inline constexpr Point panel_price{240, 310};
inline constexpr double slider_left = 115;
inline constexpr double slider_length = 250;

// The safe house's icons.
inline constexpr Point upper_left_icon{120, 215};
inline constexpr Point lower_left_icon{120, 390};
inline constexpr Point upper_right_icon{360, 215};
inline constexpr Point lower_right_icon{360, 390};
inline constexpr Point garage_icon = upper_left_icon;
inline constexpr Point finance_icon = lower_left_icon;
inline constexpr Point bank_icon = upper_right_icon;
inline constexpr Point door_icon = lower_right_icon;

inline constexpr Point first_notice_line{240, 305};

// The end screen's button, in the bottom-right corner.
inline constexpr Box high_score_button =
    art::high_score_button.bounds({screen_size.width - art::high_score_button.size.width / 2,
                                   screen_size.height - art::high_score_button.size.height / 2});

}  // namespace hotcargo::places
