// What one frame looks like, as plain data: the game records it, the host paints it, tests read it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/geometry.h"

namespace hotcargo {

struct Color {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};

// The game has one typeface; a font is a size of it, in logical pixels, named for its role.
struct Font {
    std::string_view name;
    int size = 0;
    int line_height = 0;
};

// The point of a picture that lands on the place where it is drawn.
enum class Origin { centre, top_left, middle_left };

// A picture of the game's art. Its source is assets/art/FOLDER/NAME.svg.
struct Sprite {
    std::string_view folder;
    std::string_view name;
    Size size;
    Origin origin = Origin::centre;
    int frames = 1;

    constexpr Box bounds(Point place) const {
        switch (origin) {
            case Origin::centre: return Box::around(place, size);
            case Origin::middle_left: return Box::at(place - Point{0, size.height / 2}, size);
            case Origin::top_left: break;
        }
        return Box::at(place, size);
    }

    friend constexpr bool operator==(const Sprite&, const Sprite&) = default;
};

enum class HAlign { left, centre, right };
enum class VAlign { top, middle, bottom };

struct TextStyle {
    const Font* font = nullptr;
    Color color = white;
    HAlign halign = HAlign::left;
    VAlign valign = VAlign::middle;

    friend constexpr bool operator==(const TextStyle&, const TextStyle&) = default;
};

// Eight copies of a text, `offset` pixels away in every direction, under the text itself.
struct Outline {
    Color color = black;
    double offset = 0;  // 0: no outline

    friend constexpr bool operator==(const Outline&, const Outline&) = default;
};

struct DrawSprite {
    Sprite sprite;
    int frame = 0;
    Box bounds;   // where the whole picture lies
    Box visible;  // the piece of those bounds that is drawn
    double alpha = 1;

    friend bool operator==(const DrawSprite&, const DrawSprite&) = default;
};

struct DrawRect {
    Box box;
    Color color;
    double alpha = 1;
    bool filled = true;

    friend bool operator==(const DrawRect&, const DrawRect&) = default;
};

struct DrawText {
    std::string text;  // a "#" starts a new line
    Point at;
    TextStyle style;
    double alpha = 1;
    double wrap_width = 0;  // 0: lines are never wrapped
    Outline outline = {};

    friend bool operator==(const DrawText&, const DrawText&) = default;
};

using DrawCommand = std::variant<DrawSprite, DrawRect, DrawText>;

// Later commands cover earlier ones. Their places are on a sheet that may be larger than the
// screen; `view` is the point of that sheet at the screen's top-left corner.
struct DrawList {
    Point view;
    std::vector<DrawCommand> commands;

    friend bool operator==(const DrawList&, const DrawList&) = default;
};

}  // namespace hotcargo
