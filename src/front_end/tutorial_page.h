// The frame of every tutorial page: a likeness of a city screen, dimmed, with one thing lit.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "runtime/canvas.h"

namespace hotcargo::front_end {

// A whole picture, always opaque.
struct Picture {
    Sprite sprite;
    Point place;
    int frame = 0;
};

// A rectangle of a picture that stands at the screen's origin.
struct Cutout {
    Sprite sprite;
    int frame;
    Box piece;
};

struct Label {
    std::string text;
    Point place;
    TextStyle style;
};

struct HighlightFrame {
    Box box;
};

// Until this, a spotlight is drawn at the opacity of the dim layer.
struct FullOpacity {};

using Element = std::variant<Picture, Cutout, Label, HighlightFrame, FullOpacity>;
using Elements = std::vector<Element>;

struct TutorialPage {
    std::vector<Elements> mock;       // under the dim layer
    std::vector<Elements> spotlight;  // over it
    Point caption_place;
    std::string_view caption;
};

void draw_tutorial_page(Canvas& canvas, const TutorialPage& page);

}  // namespace hotcargo::front_end
