/*
 * Draws the travel map, the small menu and the exit prompt; the first two follow the scrolled
 * view, while the prompt has a fixed place.
 */
#include "city_draw/overlays.h"

#include "shared/drawing.h"

namespace hotcargo::city_draw {

void draw_travel_map(Canvas& canvas, const GameState& state, Point view) {
    const Point corner = market_corner(view);
    canvas.sprite(art::travel_map, corner);
    canvas.sprite(art::home_marker, corner + city_catalogue[state.safe_house_room].marker);
    // Drawn last, so that it lies on top when the player is in the home city.
    canvas.sprite(art::here_marker, corner + city_catalogue[state.room_at].marker);
}

void draw_small_menu(Canvas& canvas, const Controller& ctrl, Point view) {
    // The box starts at 0, so it must grow with the scroll to reach the visible right edge: 480
    // wide at view.x 480 makes 960.
    dim_overlay(canvas, {0, 0, view.x + screen_size.width, screen_size.height});
    canvas.sprite(art::small_menu_panel, market_corner(view) + Point{240, 648},
                  ctrl.random_slots.front() ? 0 : 1);
}

void draw_exit_prompt(Canvas& canvas) {
    dim_overlay(canvas, screen_box);
    canvas.sprite(art::exit_prompt_panel, screen_centre);
}

}  // namespace hotcargo::city_draw
