/*
 * Decides which layers of the title and of a city are painted, and in what order. Later calls
 * cover earlier ones, so moving a call changes what is hidden. Flags in the state and the
 * controller switch layers on, and the functions called do the drawing.
 */
#include "city_draw/frame.h"

#include "city_draw/bars.h"
#include "city_draw/market.h"
#include "city_draw/notice.h"
#include "city_draw/overlays.h"
#include "city_draw/pages.h"
#include "city_draw/safe_house.h"
#include "city_draw/scores.h"
#include "shared/places.h"

namespace hotcargo::city_draw {
namespace {

// With both flags set, the score table covers the exit prompt.
void draw_over_title(Canvas& canvas, const Controller& ctrl, Settings& settings) {
    if (ctrl.exitgame) draw_exit_prompt(canvas);
    if (ctrl.highscores) draw_high_score_table(canvas, ctrl.hstab, settings);
}

// The bars come after the dialogs, so that a dialog's dim layer leaves them bright.
void draw_city(Canvas& canvas, const GameState& state, Controller& ctrl, Point view) {
    draw_safe_house_title(canvas, state, ctrl, view);
    draw_page_arrows(canvas, state);
    draw_tier_panels(canvas, state);
    // While travelling, the offer, the rows, their dialogs and the event notice are left out; the
    // map is drawn further down, over the bars.
    if (!state.travel) {
        draw_safe_house_offer(canvas, state, view);
        buy_sell_draw(canvas, state, ctrl, view);
        safehouse_draw(canvas, state, ctrl, view);
        // This colours the weapons' rows after buy_sell_draw has drawn them, so a new colour first
        // shows in the next frame.
        if (state.randomevents) random_events(canvas, ctrl, view);
    }
    draw_page_labels(canvas);
    draw_bars(canvas, state, view);
    draw_top_bar_lines(canvas, state, ctrl, view);
    if (state.travel) draw_travel_map(canvas, state, view);
    if (ctrl.smallmenu) draw_small_menu(canvas, ctrl, view);
    if (state.endgame) draw_tally(canvas, state, ctrl, view);
}

}  // namespace

void draw_backdrop(Canvas& canvas, const GameState& state, Point view) {
    // Every page gets its backdrop, not just the one in view, so a slide finds the next page
    // already painted.
    for (int page = 1; page <= page_count; ++page) {
        canvas.sprite(art::market_backdrop, page_corner(page));
    }
    canvas.sprite(art::safe_house_backdrop, safe_house_corner(view));
    // Placed from view alone, the skyline stays put while the pages slide.
    canvas.sprite(city_catalogue[state.room_at].skyline(),
                  view + Point{0, places::bottom_bar.bottom});
}

void on_draw(Canvas& canvas, Game& game) {
    if (game.on(Screen::title)) draw_over_title(canvas, game.ctrl, game.platform.settings);
    if (game.on(Screen::city)) draw_city(canvas, game.state, game.ctrl, game.stage.view);
}

}  // namespace hotcargo::city_draw
