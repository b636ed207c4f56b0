/*
 * Draws a dialog's panel, its slider and its lines of text at fixed offsets from a row's corner,
 * so that the same code serves any row. The panel has to come before the texts, because it would
 * cover them.
 */
#include "city_draw/dialog.h"

#include <utility>

#include "shared/drawing.h"
#include "shared/places.h"

namespace hotcargo::city_draw {

void draw_panel(Canvas& canvas, Point corner, const Sprite& panel) {
    dim_overlay(canvas, screen_box + corner);
    canvas.sprite(panel, corner + places::panel);
}

void draw_slider_panel(Canvas& canvas, Point corner, const Sprite& panel, const Controller& ctrl) {
    // Maps 0 to the slider's left end and 1 to its right end; the track is placed by its middle,
    // 0.5.
    const auto along_slider = [&](double fraction) {
        return corner + Point{places::slider_left + places::slider_length * fraction, 355};
    };
    draw_panel(canvas, corner, panel);
    // draw_panel leaves the dim layer's opacity behind, and the track and knob would be drawn with
    // it.
    canvas.set_alpha(1);
    canvas.sprite(art::slider_track, along_slider(0.5));
    canvas.sprite(art::slider_knob, along_slider(ctrl.sliderpercent));
}

void draw_dialog_title(Canvas& canvas, Point corner, std::string title, Color color) {
    draw_text(canvas, corner + Point{82, 230}, std::move(title),
              left_aligned(dialog_title_font, color));
}

void draw_dialog_heading(Canvas& canvas, Point corner, std::string line_above_title, Color color) {
    draw_text(canvas, corner + Point{82, 204}, std::move(line_above_title),
              left_aligned(dialog_title_font, color));
}

void draw_dialog_amount(Canvas& canvas, Point corner, std::string amount) {
    draw_text(canvas, corner + Point{370, 282.5}, std::move(amount), right_aligned(main_font));
}

}  // namespace hotcargo::city_draw
