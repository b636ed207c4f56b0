/*
 * Wraps the canvas calls for text and dimming. Style and opacity stay set on the canvas
 * afterwards, so the order of calls matters.
 */
#include "shared/drawing.h"

#include <utility>

#include "shared/palette.h"

namespace hotcargo {
namespace {

constexpr Outline thin_black{black, 1};

}  // namespace

void draw_text(Canvas& canvas, Point at, std::string text, const TextStyle& style,
               double wrap_width) {
    canvas.set_style(style);
    canvas.text(at, std::move(text), wrap_width);
}

void draw_text_outline(Canvas& canvas, Point at, std::string text, const TextStyle& style) {
    canvas.set_style(style);
    // The 0 is `draw_text`'s default wrap width, spelled out because the outline comes after it.
    canvas.text(at, std::move(text), 0, thin_black);
}

void draw_text_outline_ext(Canvas& canvas, Point at, std::string text, const TextStyle& style) {
    canvas.set_style(style);
    canvas.text(at, std::move(text), screen_size.width - 5, thin_black);
}

void dim_overlay(Canvas& canvas, const Box& box) {
    // Text drawn next keeps this opacity until the caller sets another.
    canvas.set_alpha(behind_things_alpha);
    canvas.set_color(black);
    canvas.fill_rect(box);
}

}  // namespace hotcargo
