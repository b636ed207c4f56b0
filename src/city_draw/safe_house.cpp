/*
 * Draws the safe-house row: its title, the offer to buy it, and once it is owned the hub, garage
 * and finance screens. Flags in the controller choose the screen, and everything hangs from
 * safe_house_corner for the current view. Dialogs are drawn after the icons and rows they cover.
 */
#include "city_draw/safe_house.h"

#include <string>

#include "city_draw/dialog.h"
#include "city_draw/pages.h"
#include "shared/drawing.h"
#include "shared/places.h"
#include "shared/wording.h"

namespace hotcargo::city_draw {
namespace {

// The divider is the fixed point. The texts end and begin 15 to either side of it, so a vehicle
// label of any length leaves it in place.
void draw_garage_header(Canvas& canvas, Point place, Vehicle current) {
    constexpr Point gap{15, 0};
    draw_text_outline(canvas, place, "|", centred(top_bar_font));
    draw_text_outline(canvas, place - gap, "Garage", right_aligned(top_bar_font));
    draw_text_outline(canvas, place + gap, std::string(vehicle_catalogue[current].label),
                      left_aligned(top_bar_font));
}

void draw_hub(Canvas& canvas, Point corner, Vehicle current) {
    canvas.sprite(art::finance_icon, corner + places::finance_icon);
    canvas.sprite(art::bank_icon, corner + places::bank_icon);
    canvas.sprite(art::door_icon, corner + places::door_icon);
    canvas.sprite(art::garage_icon, corner + places::garage_icon, garage_icon_frame(current));
}

void draw_garage_row(Canvas& canvas, Point centre, const VehicleInfo& vehicle, bool current) {
    constexpr double million = 1'000'000;
    const auto line = [&](double y, const std::string& text, const TextStyle& style) {
        draw_text(canvas, centre + Point{places::beside_icon, y}, text, style);
    };

    canvas.sprite(vehicle.icon(), centre, current ? 1 : 0);
    line(-30, "Cost", left_aligned(row_label_font, silver));
    line(10, "Cap", left_aligned(notice_font, silver));
    // Below a million the cost is shown in thousands, so 250'000 reads "250 K"; from exactly a
    // million up it is in millions, so 2'000'000 reads "2 Mil".
    if (vehicle.cost < million) {
        line(-10, group_thousands(vehicle.cost / 1'000) + " K", left_aligned(row_value_font));
    } else {
        line(-10, group_thousands(vehicle.cost / million) + " Mil", left_aligned(garage_cost_font));
    }
    line(30, group_thousands(vehicle.load), left_aligned(row_value_font));
}

void draw_garage(Canvas& canvas, Point corner, Vehicle current, Controller& ctrl) {
    // Rows come from this fixed list, so a vehicle outside it gets no row and no position here.
    // The panels below are looked up across the whole catalogue.
    for (const Vehicle id :
         {Vehicle::hauler, Vehicle::smallplane, Vehicle::cargoplane, Vehicle::semi}) {
        const VehicleInfo& vehicle = vehicle_catalogue[id];
        // Stored relative to the row's corner, which is added only for drawing.
        ctrl.vehicles[id].position = vehicle.slot;
        draw_garage_row(canvas, corner + vehicle.slot, vehicle, id == current);
    }
    // A loop of its own, so that an open panel lies over all the rows and not just those before
    // it.
    for (const VehicleInfo& vehicle : vehicle_catalogue) {
        if (!ctrl.vehicles[vehicle.id].yes) continue;
        draw_panel(canvas, corner, *vehicle.panel);
        // draw_panel leaves the dim layer's opacity set, and the finance icons drawn next would
        // take it on.
        canvas.set_alpha(1);
    }
}

// Icons appear only on the screen they belong to, whereas a dialog depends on its own open flag.
// Two loops keep an open dialog above every icon.
void draw_finance(Canvas& canvas, Point corner, const Controller& ctrl) {
    for (const FinanceInfo& kind : finance_dialogs) {
        if (ctrl.shows(kind.screen)) canvas.sprite(*kind.icon, corner + kind.place);
    }
    for (const FinanceInfo& kind : finance_dialogs) {
        const FinanceDialog& dialog = ctrl.finance[kind.id];
        if (!dialog.open) continue;
        draw_slider_panel(canvas, corner, art::buy_panel, ctrl);
        // All finance dialogs share buy_panel; one with a button of its own has it drawn over that
        // panel, and a null leaves the panel as it is.
        if (kind.button) canvas.sprite(*kind.button, corner + Point{319.5, 422.5});
        draw_dialog_title(canvas, corner, std::string(kind.title));
        draw_dialog_amount(canvas, corner, wording::balance(dialog.amount));
    }
}

}  // namespace

// The first flag that matches wins: garage, then bank, then moneyhouse. With none set, the row is
// titled only at home and once owned; otherwise it has no title.
void draw_safe_house_title(Canvas& canvas, const GameState& state, const Controller& ctrl,
                           Point view) {
    const Point place = safe_house_corner(view) + label_place;
    // The plate goes under the text. The garage header and "Bank" are written without one.
    const auto on_paper = [&](const char* title, Color color) {
        canvas.sprite(art::label_plate, place, art::long_paper_plate);
        draw_text_outline(canvas, place, title, centred(high_score_font, color));
    };

    if (ctrl.garage) {
        draw_garage_header(canvas, place, state.vehicle);
    } else if (ctrl.bank) {
        draw_text_outline(canvas, place, "Bank", centred(high_score_font, pure_yellow));
    } else if (ctrl.moneyhouse) {
        on_paper("Loans", pure_blue);
    } else if (state.safehouseowned && state.at_home()) {
        on_paper("Safe House", tierblue);
    }
}

void draw_safe_house_offer(Canvas& canvas, const GameState& state, Point view) {
    // safehouse_draw returns early until the house is owned, so the offer and the house's own
    // contents can't appear in the same frame.
    if (state.safehouseowned || !state.at_home()) return;
    draw_offer(canvas, safe_house_corner(view), "Safe House", centred(large_caption_font, tierblue),
               state.terms.safehousecost);
}

void safehouse_draw(Canvas& canvas, const GameState& state, Controller& ctrl, Point view) {
    if (!state.safehouseowned) return;

    const Point corner = safe_house_corner(view);
    // The trade dialogs are drawn before this, and their choice panel leaves the dim layer's
    // opacity behind.
    canvas.set_alpha(1);
    if (ctrl.at_hub()) draw_hub(canvas, corner, state.vehicle);
    if (ctrl.garage) draw_garage(canvas, corner, state.vehicle, ctrl);
    // Needs no flag here, because draw_finance checks for itself which icons and dialogs to show.
    draw_finance(canvas, corner, ctrl);
}

}  // namespace hotcargo::city_draw
