/*
 * Draws one tutorial page in layers, each over the last: the mock screen, the dim layer, the hint
 * picture, the spotlight and the caption. The canvas keeps its opacity from one element to the
 * next, so the order of elements within a page counts.
 */
#include "front_end/tutorial_page.h"

#include "shared/art.h"
#include "shared/drawing.h"
#include "shared/palette.h"

namespace hotcargo::front_end {
namespace {

constexpr Point hint_place{0, screen_size.height - art::tutorial_hint.size.height};

// std::visit needs an overload here for each type in Element, or the file does not compile.
struct DrawElement {
    Canvas& canvas;

    void operator()(const Picture& picture) const {
        canvas.sprite(picture.sprite, picture.place, picture.frame);
    }
    void operator()(const Cutout& cutout) const {
        canvas.sprite_part(cutout.sprite, {}, cutout.frame, cutout.piece);
    }
    void operator()(const Label& label) const {
        draw_text_outline_ext(canvas, label.place, label.text, label.style);
    }
    void operator()(const HighlightFrame& frame) const {
        canvas.set_color(yellow);
        canvas.frame_rect(frame.box);
    }
    void operator()(FullOpacity /*step*/) const { canvas.set_alpha(1); }
};

void draw(Canvas& canvas, const std::vector<Elements>& groups) {
    for (const Elements& group : groups) {
        for (const Element& element : group) std::visit(DrawElement{canvas}, element);
    }
}

}  // namespace

void draw_tutorial_page(Canvas& canvas, const TutorialPage& page) {
    canvas.set_alpha(1);
    draw(canvas, page.mock);
    dim_overlay(canvas, screen_box);
    canvas.sprite(art::tutorial_hint, hint_place);
    draw(canvas, page.spotlight);
    // A spotlight without FullOpacity, such as a lit hub icon, would otherwise leave the caption
    // at the dim layer's opacity.
    canvas.set_alpha(1);
    draw_text_outline_ext(canvas, page.caption_place, std::string(page.caption),
                          {&main_font, white, HAlign::left, VAlign::top});
}

}  // namespace hotcargo::front_end
