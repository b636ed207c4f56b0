// The parts that the weapon dialogs and the safe house's dialogs have in common.
// Each is drawn on the row that starts at `corner`.
#pragma once

#include <string>

#include "runtime/canvas.h"
#include "shared/controller.h"

namespace hotcargo::city_draw {

// A panel over the dimmed row. Leaves the opacity as the dim layer set it.
void draw_panel(Canvas& canvas, Point corner, const Sprite& panel);

// That panel with the amount slider on it. Leaves the opacity at 1.
void draw_slider_panel(Canvas& canvas, Point corner, const Sprite& panel, const Controller& ctrl);

void draw_dialog_title(Canvas& canvas, Point corner, std::string title, Color color = white);
void draw_dialog_heading(Canvas& canvas, Point corner, std::string line_above_title, Color color);
void draw_dialog_amount(Canvas& canvas, Point corner, std::string amount);

}  // namespace hotcargo::city_draw
