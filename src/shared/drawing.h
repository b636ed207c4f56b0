// Drawing that the city screens and the front end have in common: outlined text and dim layers.
#pragma once

#include <string>

#include "runtime/canvas.h"

namespace hotcargo {

constexpr TextStyle left_aligned(const Font& font, Color color = white) {
    return {&font, color, HAlign::left};
}
constexpr TextStyle centred(const Font& font, Color color = white) {
    return {&font, color, HAlign::centre};
}
constexpr TextStyle right_aligned(const Font& font, Color color = white) {
    return {&font, color, HAlign::right};
}

// Each of these makes `style` the current one and draws at the current opacity.
void draw_text(Canvas& canvas, Point at, std::string text, const TextStyle& style,
               double wrap_width = 0);
void draw_text_outline(Canvas& canvas, Point at, std::string text, const TextStyle& style);
// Outlined, and wrapped to fit the screen.
void draw_text_outline_ext(Canvas& canvas, Point at, std::string text, const TextStyle& style);

// Darkens what lies in the box, and leaves the opacity at `behind_things_alpha`.
void dim_overlay(Canvas& canvas, const Box& box);

}  // namespace hotcargo
