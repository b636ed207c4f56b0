// Records a frame's drawing. Its text style and opacity last, from frame to frame, until set again.
#pragma once

#include <string>

#include "platform/draw_list.h"

namespace hotcargo {

class Canvas {
public:
    void set_style(const TextStyle& style) { style_ = style; }
    void set_color(Color color) { style_.color = color; }
    void set_alpha(double alpha) { alpha_ = alpha; }

    // Opaque, whatever the current opacity.
    void sprite(const Sprite& sprite, Point place, int frame = 0);
    // The whole picture, at the current opacity.
    void faded_sprite(const Sprite& sprite, Point place, int frame);
    // The piece of that picture which falls within `piece`, at the current opacity.
    void sprite_part(const Sprite& sprite, Point place, int frame, const Box& piece);

    void fill_rect(const Box& box);
    void frame_rect(const Box& box);
    void text(Point at, std::string text, double wrap_width = 0, Outline outline = {});

    // Starts a new frame, seen from `view`.
    void begin(Point view);
    std::size_t mark() const { return list_.commands.size(); }
    // Lifts what was recorded between two marks over everything recorded since.
    void raise(std::size_t from, std::size_t to);

    const DrawList& draw_list() const { return list_; }

private:
    DrawList list_;
    TextStyle style_;
    double alpha_ = 1;
};

}  // namespace hotcargo
