// What stands on the market's pages besides the weapons: arrows, labels and locked tiers.
#pragma once

#include <string_view>

#include "runtime/canvas.h"
#include "shared/game_state.h"

namespace hotcargo::city_draw {

// Where a page has its label, and the safe-house row its title.
inline constexpr Point label_place{240, 526};

void draw_page_arrows(Canvas& canvas, const GameState& state);
void draw_tier_panels(Canvas& canvas, const GameState& state);
void draw_page_labels(Canvas& canvas);

// The panel that offers a tier or the safe house, on the page or row that starts at `corner`.
void draw_offer(Canvas& canvas, Point corner, std::string_view caption, const TextStyle& style,
                double cost);

}  // namespace hotcargo::city_draw
