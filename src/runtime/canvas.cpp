/*
 * Appends each drawing call to one list, in painting order. Color, style and opacity are copied
 * into a command as it is recorded, so changing them touches only later commands. Nothing is
 * reordered unless a marked stretch is raised.
 */
#include "runtime/canvas.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace hotcargo {

void Canvas::sprite(const Sprite& sprite, Point place, int frame) {
    const Box bounds = sprite.bounds(place);
    list_.commands.emplace_back(DrawSprite{sprite, frame, bounds, bounds});
}

void Canvas::faded_sprite(const Sprite& sprite, Point place, int frame) {
    sprite_part(sprite, place, frame, sprite.bounds(place));
}

void Canvas::sprite_part(const Sprite& sprite, Point place, int frame, const Box& piece) {
    list_.commands.emplace_back(DrawSprite{sprite, frame, sprite.bounds(place), piece, alpha_});
}

void Canvas::fill_rect(const Box& box) {
    list_.commands.emplace_back(DrawRect{box, style_.color, alpha_, true});
}

void Canvas::frame_rect(const Box& box) {
    list_.commands.emplace_back(DrawRect{box, style_.color, alpha_, false});
}

void Canvas::text(Point at, std::string text, double wrap_width, Outline outline) {
    list_.commands.emplace_back(DrawText{std::move(text), at, style_, alpha_, wrap_width, outline});
}

void Canvas::begin(Point view) {
    list_.view = view;
    list_.commands.clear();
}

// Marks are command counts within the current frame, so they expire when the next one begins, and
// from may not exceed to.
void Canvas::raise(std::size_t from, std::size_t to) {
    const auto at = [&](std::size_t mark) {
        return std::next(list_.commands.begin(), static_cast<std::ptrdiff_t>(mark));
    };
    // Of A B C D, marks 1 and 2 give A C D B; the order inside each group stays.
    std::rotate(at(from), at(to), list_.commands.end());
}

}  // namespace hotcargo
