/*
 * Draws the tally that ends a game and the title's table of best scores. The tally shows its
 * amounts and each line's opacity as they stand at that moment, and neither counts nor fades by
 * itself. The table is read afresh from the settings on each draw. Both leave the game state
 * alone.
 */
#include "city_draw/scores.h"

#include <array>
#include <string>

#include "shared/drawing.h"
#include "shared/places.h"
#include "shared/rounding.h"
#include "shared/setting_keys.h"
#include "shared/wording.h"

namespace hotcargo::city_draw {
namespace {

std::string counted(double count) {
    return wording::balance(round_half_up(count));
}

}  // namespace

void draw_tally(Canvas& canvas, const GameState& state, const Controller& ctrl, Point view) {
    const Point corner = market_corner(view);
    // The lines share one x and differ in height, opacity, text, colour and plate. The opacity has
    // to be set before the plate, which is drawn faded.
    const auto line = [&](double y, double alpha, const std::string& text, Color color,
                          int plate = art::black_plate) {
        const Point place = corner + Point{screen_centre.x, y};
        canvas.set_alpha(alpha);
        canvas.faded_sprite(art::tally_plate, place, plate);
        draw_text_outline(canvas, place, text, centred(large_caption_font, color));
    };

    dim_overlay(canvas, screen_box + corner);
    const double net = state.endgamemoneycount;
    // A net of exactly zero draws neither line.
    if (net > 0) line(100, 1, "Net Cash Gain#" + counted(net), green);
    // It is the size of a loss that is rounded, so a half goes away from zero.
    if (net < 0) line(100, 1, "Net Cash Loss#" + counted(-round_half_up(-net)), red);
    line(260, ctrl.endgameloanfadein, "Money Loaned#" + counted(state.endgameloancount), blue,
         art::paper_plate);
    line(420, ctrl.endgamedebtfadein, "Debt#" + counted(state.endgamedebtcount) + "  (1.5x)", red);
    line(580, ctrl.endgamebankfadein, "Banked Money#" + counted(state.endgamebankcount), yellow);

    canvas.sprite(art::tally_hint, corner + Point{0, places::high_score_button.top});
    canvas.sprite(art::high_score_button, corner + places::high_score_button.centre());
}

void draw_high_score_table(Canvas& canvas, HighScoreTab tab, Settings& settings) {
    // One height for each game mode shown, so the lists behind both tabs need at least these four
    // entries.
    constexpr std::array<double, 4> row_y{216, 317, 420, 521};
    const bool time_attack = tab == HighScoreTab::time_attack;

    canvas.sprite(art::high_score_tabs, {}, time_attack ? 1 : 0);
    for (std::size_t row = 0; row < row_y.size(); ++row) {
        const double best = high_score_table::best(mode_list(time_attack)[row]).read(settings);
        draw_text(canvas, {169, row_y[row]}, wording::balance(best), left_aligned(high_score_font));
    }
}

}  // namespace hotcargo::city_draw
