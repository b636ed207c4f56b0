/*
 * Draws the two bars of a city and the figures on the upper one. Most places are offsets from
 * view, the scroll position, so the bars stand still on the screen while the pages move beneath
 * them; the place names hang from their rows instead. draw_bars has to run before
 * draw_top_bar_lines, which writes over the bar and relies on the opacity of 1 set there.
 */
#include "city_draw/bars.h"

#include <cstdint>
#include <string>

#include "shared/drawing.h"
#include "shared/places.h"
#include "shared/rounding.h"
#include "shared/wording.h"

namespace hotcargo::city_draw {
namespace {

// loanspike is tested first, so green wins if both events are flagged.
Color lending_rate_color(const Controller& ctrl) {
    if (ctrl.events[Event::loanspike]) return green;
    if (ctrl.events[Event::loandrop]) return red;
    return white;
}

// 999'999'999 still gets top_bar_font and 1'000'000'000 gets top_bar_large_font. The debt line
// doesn't ask here and keeps top_bar_font at any size.
const Font& savings_font(double dollars) {
    return dollars < 1'000'000'000 ? top_bar_font : top_bar_large_font;
}

// The two helpers fix the places, so each case only picks figure, font and colour. The amount runs
// rightward from its place and the rate ends at its own.
void draw_finance_line(Canvas& canvas, const GameState& state, const Controller& ctrl, Point view) {
    const auto amount = [&](double dollars, const Font& font, Color color) {
        draw_text_outline(canvas, view + places::finance_line, wording::balance(dollars),
                          left_aligned(font, color));
    };
    const auto rate = [&](const std::string& text, Color color) {
        draw_text_outline(canvas, view + places::finance_rate, text,
                          right_aligned(rate_font, color));
    };

    switch (state.pagetop) {
        case FinanceLine::debt:
            amount(state.debt, top_bar_font, red);
            rate(wording::debt_rate(state.terms.debtrate), red);
            break;
        case FinanceLine::loanedout:
            // The plate goes down before the amount, which would otherwise be hidden under it.
            canvas.sprite(art::ledger_plate, view + places::ledger_plate);
            amount(state.loanedout, savings_font(state.loanedout), blue);
            rate(wording::rate(state.loanedoutrate), lending_rate_color(ctrl));
            break;
        case FinanceLine::bankedout:
            amount(state.bankedout, savings_font(state.bankedout), yellow);
            rate(wording::rate(state.terms.bankrate), white);
            break;
    }
}

// Only the seconds are padded: timem 2 and times 5 give "2 : 05".
std::string clock_text(const GameState& state) {
    return std::to_string(state.timem) + (state.times < 10 ? " : 0" : " : ") +
           std::to_string(state.times);
}

// From yellow to red over the last ten seconds.
Color clock_color(const GameState& state) {
    // Past this test times is below 10, so the green part stays under 225 and fits its byte: 4
    // seconds left give 90, and 0 gives none, which is plain red.
    if (state.timem > 0 || state.times >= 10) return white;
    return {225, static_cast<std::uint8_t>(round_half_up(22.5 * state.times)), 0};
}

void draw_day_or_clock(Canvas& canvas, const GameState& state, Point place) {
    if (state.time_attack()) {
        draw_text_outline(canvas, place, clock_text(state), centred(main_font, clock_color(state)));
    } else {
        draw_text_outline(canvas, place, wording::day(state.day, state.max_day),
                          centred(main_font));
    }
}

// These scroll with their rows, so that one name takes over from the other.
void draw_place_name(Canvas& canvas, const GameState& state, Point view) {
    draw_text_outline(canvas, market_corner(view) + places::city_name,
                      std::string(city_catalogue[state.room_at].name), centred(main_font));
    // Both names can be drawn in one frame, each on its own row, and scrolling decides which is in
    // sight.
    if (state.at_home() && state.safehouse) {
        draw_text_outline(canvas, safe_house_corner(view) + places::city_name, "Safe House",
                          centred(main_font));
    }
}

}  // namespace

void draw_bars(Canvas& canvas, const GameState& state, Point view) {
    namespace bar = art::bottom_bar;
    const Point corner = view + places::bottom_bar.corner();

    // A dialog drawn earlier in the frame can leave its dim layer's opacity on the canvas, and the
    // bars would take it on.
    canvas.set_alpha(1);
    canvas.sprite(art::top_bar, view);
    // At home the bar is put together from two half sprites, to make room for home_half; elsewhere
    // one sprite fills it. The last day swaps travel for end game in both forms.
    if (state.at_home()) {
        canvas.sprite(state.last_day() ? bar::end_game_half : bar::travel_half, corner);
        canvas.sprite(bar::home_half, view + places::home_half);
    } else {
        canvas.sprite(state.last_day() ? bar::end_game : bar::travel, corner);
    }
}

void draw_top_bar_lines(Canvas& canvas, const GameState& state, const Controller& ctrl,
                        Point view) {
    draw_text_outline(canvas, view + places::cargo_line,
                      wording::cargo(state.inventory, state.max_inventory),
                      left_aligned(top_bar_font));
    draw_finance_line(canvas, state, ctrl, view);
    draw_text_outline(canvas, view + places::cash_line, wording::balance(state.money),
                      left_aligned(main_font, green));
    draw_day_or_clock(canvas, state, view + places::day_line);
    draw_place_name(canvas, state, view);
}

}  // namespace hotcargo::city_draw
