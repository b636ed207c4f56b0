/*
 * Draws the rows of weapons on unlocked pages, then the trade dialog of a weapon whose dialog is
 * open. Rows are placed from their page's corner, dialogs from the market corner for the current
 * view. The colours of a row come from the controller, where the event notice puts them.
 */
#include "city_draw/market.h"

#include <string>

#include "city_draw/dialog.h"
#include "shared/drawing.h"
#include "shared/places.h"
#include "shared/rounding.h"
#include "shared/wording.h"

namespace hotcargo::city_draw {
namespace {

void draw_row(Canvas& canvas, const WeaponInfo& info, const WeaponState& weapon,
              const MarketRow& row) {
    const Point centre = page_corner(info.page) + row.position;
    const auto figure = [&](const places::RowFigure& place, double value, const TextStyle& style) {
        draw_text(canvas, centre + place.label_at, std::string(place.label),
                  left_aligned(row_label_font, label_grey));
        draw_text(canvas, centre + place.value_at, group_thousands(value), style);
    };

    // Frame 1 marks a weapon of which at least one is held.
    canvas.sprite(info.icon(), centre, weapon.held > 0 ? 1 : 0);
    figure(places::stash, weapon.held, left_aligned(row_value_font));
    figure(places::cost, weapon.cost, left_aligned(*info.price_font, color_of(row.colormoney)));
    figure(places::stock, weapon.stock, left_aligned(*info.stock_font, color_of(row.colorstock)));
}

void draw_trade_dialog(Canvas& canvas, Point corner, const WeaponInfo& info,
                       const WeaponState& weapon, const Controller& ctrl) {
    const TradeDialog& dialog = ctrl.dialogs[info.id];
    const std::string price_line = std::string(info.name) + ": " + wording::price(weapon.cost);

    // An open dialog with neither flag set is still offering the choice. yes means buying and no
    // means selling, and yes wins if both are set.
    if (dialog.yes) {
        draw_slider_panel(canvas, corner, art::buy_panel, ctrl);
        draw_dialog_title(canvas, corner, price_line, color_of(ctrl.rows[info.id].colormoney));
        draw_dialog_amount(canvas, corner, std::to_string(dialog.buyamount));
    } else if (dialog.no) {
        // In spite of its name, average is a total over the weapons held: 1'000 with 4 held shows
        // 250 each. This needs at least one held.
        const double paid_each = round_half_up(weapon.average / weapon.held);
        draw_slider_panel(canvas, corner, art::sell_panel, ctrl);
        // When selling, the current price moves up to the heading so that the title line can show
        // what was paid.
        draw_dialog_heading(canvas, corner, price_line, silver);
        draw_dialog_title(canvas, corner, "Purchase Price: " + wording::price(paid_each));
        draw_dialog_amount(canvas, corner, std::to_string(dialog.sellamount));
    } else {
        draw_panel(canvas, corner, art::choice_panel);
    }
}

}  // namespace

void buy_sell_draw(Canvas& canvas, const GameState& state, Controller& ctrl, Point view) {
    canvas.set_alpha(1);
    for (const WeaponInfo& info : weapon_catalogue) {
        // A row on a locked page is neither drawn nor given a position here.
        if (!state.page_unlocked(info.page)) continue;
        // The position is relative to the page's corner, not to the canvas. It has to be set
        // before draw_row, which places the row by it.
        ctrl.rows[info.id].position = info.slot;
        draw_row(canvas, info, state.weapons[info.id], ctrl.rows[info.id]);
    }
    // A second pass, because a dialog drawn in the first would be covered by the rows after it.
    for (const WeaponInfo& info : weapon_catalogue) {
        if (!ctrl.dialogs[info.id].open()) continue;
        draw_trade_dialog(canvas, market_corner(view), info, state.weapons[info.id], ctrl);
    }
}

}  // namespace hotcargo::city_draw
