/*
 * Turns a draw list into text in two steps: commands whose place lies outside the view are
 * dropped, then each remaining one is described in a line. Overloads for sprites, rectangles and
 * text do both steps, and std::visit picks among them.
 */
#include "support/drawn.h"

#include <array>
#include <sstream>
#include <variant>

namespace hotcargo::test {
namespace {

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << box.corner() << ".." << Point{box.right, box.bottom};
}

std::ostream& operator<<(std::ostream& out, Color color) {
    return out << " rgb " << int{color.r} << ',' << int{color.g} << ',' << int{color.b};
}

// The bounds of a sprite placed at 0,0 start at minus its origin. If they start at -20,-30 and the
// drawn bounds at 80,185, the place is 100,215.
Point place_of(const DrawSprite& sprite) {
    return sprite.bounds.corner() - sprite.sprite.bounds({}).corner();
}
Point place_of(const DrawText& text) {
    return text.at;
}

// A rectangle counts if any of it overlaps the view; merely sharing an edge is not enough.
bool in_view(const DrawRect& rect, const Box& seen) {
    return rect.box.left < seen.right && seen.left < rect.box.right && rect.box.top < seen.bottom &&
           seen.top < rect.box.bottom;
}
bool in_view(const auto& command, const Box& seen) {
    const Point place = place_of(command);
    // The right and bottom edges are left out, so a place at x 480 belongs to the next page and
    // not to both.
    return seen.touches(place) && place.x != seen.right && place.y != seen.bottom;
}

void describe(std::ostream& out, const DrawSprite& sprite) {
    out << sprite.sprite.name;
    if (sprite.frame != 0) out << ':' << sprite.frame;
    out << ' ' << place_of(sprite);
    if (sprite.visible != sprite.bounds) out << " part " << sprite.visible;
}

void describe(std::ostream& out, const DrawRect& rect) {
    out << (rect.filled ? "fill " : "frame ") << rect.box << rect.color;
}

void describe(std::ostream& out, const DrawText& text) {
    constexpr std::array across{" left", " centre", " right"};
    constexpr std::array down{" top", "", " bottom"};
    out << '\'' << text.text << "' " << text.at << ' ' << text.style.font->name
        << across.at(static_cast<std::size_t>(text.style.halign))
        << down.at(static_cast<std::size_t>(text.style.valign)) << text.style.color;
    if (text.outline == Outline{black, 1}) out << " outlined";
    if (text.wrap_width != 0) out << " wrap " << text.wrap_width;
}

}  // namespace

Lines drawn(const DrawList& list) {
    Lines lines;
    const auto add_line = [&](const auto& command) {
        // Commands are placed on the sheet, so the screen's box is shifted by the view before
        // comparing.
        if (!in_view(command, screen_box + list.view)) return;
        std::ostringstream line;
        describe(line, command);
        if (command.alpha < 1) line << " alpha " << command.alpha;
        lines.push_back(line.str());
    };
    for (const DrawCommand& command : list.commands) std::visit(add_line, command);
    return lines;
}

}  // namespace hotcargo::test
