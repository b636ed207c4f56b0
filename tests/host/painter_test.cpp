// Draw lists painted for real, on the software renderer, and read back pixel by pixel.
#include "host/sdl/painter.h"

#include <gmock/gmock.h>

#include "host/sdl/line_breaks.h"
#include "runtime/canvas.h"
#include "shared/art.h"
#include "shared/drawing.h"
#include "shared/palette.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;

// A screen in memory. A canvas's draw list goes through the real painter and a software renderer
// into the surface, whose pixels at() and all_but() then read back.
class Display {
public:
    Display(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_XRGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())),
          painter_(*renderer_, assets_) {}

    void show(const Canvas& canvas) { painter_.paint({&canvas.draw_list(), 1}); }

    Color at(int x, int y) const {
        Color color;
        // Rows can be counted in whole pixels because at 32 bits each they follow one another
        // without padding. The place must lie inside the surface.
        const Uint32 pixel = static_cast<const Uint32*>(surface_->pixels)[y * surface_->w + x];
        SDL_GetRGB(pixel, surface_->format, &color.r, &color.g, &color.b);
        return color;
    }

    // The smallest box around every pixel that has another colour.
    Box all_but(Color background) const {
        // Starts inside out, so that the first pixel found sets all four sides. If there is none,
        // this impossible box comes back and equals no expected one.
        Box box{1e9, 1e9, 0, 0};
        for (int y = 0; y < surface_->h; ++y) {
            for (int x = 0; x < surface_->w; ++x) {
                if (at(x, y) == background) continue;
                // Right and bottom are one past the last pixel: a single pixel at 3,4 gives the
                // box 3,4 to 4,5.
                box = {std::min<double>(box.left, x), std::min<double>(box.top, y),
                       std::max<double>(box.right, x + 1), std::max<double>(box.bottom, y + 1)};
            }
        }
        return box;
    }

private:
    host::Assets assets_{HOTCARGO_ASSETS};
    // The order matters at the end: the painter goes first, then the renderer, then the surface
    // that it draws on.
    host::Surface surface_;
    host::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    host::Painter painter_;
};

TEST(Painter, ShowsTheViewLetterboxedAndNothingBesideIt) {
    Canvas canvas;
    // The view starts at 480,720 instead of the origin. The white fill reaches far past it, and
    // the dim layer covers just its left half.
    canvas.begin({480, 720});
    canvas.set_color(white);
    canvas.fill_rect({0, 0, 3000, 3000});
    dim_overlay(canvas, {480, 720, 720, 1440});

    Display display(2000, 1080);
    display.show(canvas);
    // 1080 / 720 is a scale of 1.5, so the view is 720 wide with bars of (2000 - 720) / 2 = 640.
    EXPECT_EQ(display.all_but(black), (Box{640, 0, 1360, 1080}));
    // The dimmed half is 240 * 1.5 = 360 pixels wide and ends at 640 + 360 = 1000, so these two
    // neighbours lie on either side of its edge.
    EXPECT_EQ(display.at(999, 500), (Color{51, 51, 51}));
    EXPECT_EQ(display.at(1000, 500), white);
}

TEST(Painter, PutsPicturesAndTheirPiecesOnTheirBoxesAtAnyScale) {
    for (const double scale : {0.5, 1.0, 2.25, 4.0}) {
        const auto scaled = [&](const Box& box) {
            return Box{box.left * scale, box.top * scale, box.right * scale, box.bottom * scale};
        };
        Display display(static_cast<int>(480 * scale), static_cast<int>(720 * scale));
        Canvas canvas;
        canvas.sprite(art::weapon_icon("ak"), {100, 216}, 1);
        display.show(canvas);
        // The icon is centred on its place and 128 wide: 100 - 64 = 36 and 100 + 64 = 164. The
        // corners here and below are multiples of 4, so they fall on whole pixels even at 2.25,
        // where 36 becomes 81.
        EXPECT_EQ(display.all_but(black), scaled({36, 152, 164, 280}));

        // Starts a new list; with the icon still in it, the box would take in both pictures.
        canvas.begin({});
        canvas.sprite_part(art::travel_map, {}, 0, {328, 312, 364, 344});
        display.show(canvas);
        EXPECT_EQ(display.all_but(black), scaled({328, 312, 364, 344}));
    }
}

TEST(Painter, AlignsTextOnItsPlaceAndOutlinesItByOnePixel) {
    Display display(480, 720);
    // Paints red text on yellow and gives back the box around its ink. A capital H fills its
    // height and has straight sides, and the hash makes a second line.
    const auto extent = [&](auto draw, HAlign across, VAlign down) {
        Canvas canvas;
        canvas.set_color(yellow);
        canvas.fill_rect(screen_box);
        draw(canvas, Point{240, 360}, "HH#HH", TextStyle{&main_font, red, across, down});
        display.show(canvas);
        return display.all_but(yellow);
    };
    const auto plain = [](auto&&... args) { draw_text(args...); };

    const Box centred = extent(plain, HAlign::centre, VAlign::middle);
    EXPECT_NEAR(centred.centre().x, 240, 1);
    EXPECT_NEAR(centred.centre().y, 360, 1);
    EXPECT_NEAR(centred.height(), 28 + 17, 1);  // one line's height, and a capital's
    // An outline adds one pixel on each side, whatever the alignment does with the text.
    EXPECT_EQ(extent(draw_text_outline, HAlign::centre, VAlign::middle), centred.grown(1));
    EXPECT_TRUE(
        (Box{240, 360, 250, 370}).touches(extent(plain, HAlign::left, VAlign::top).corner()));

    const Box ending_there = extent(plain, HAlign::right, VAlign::bottom);
    EXPECT_TRUE((Box{230, 350, 240, 360}).touches({ending_there.right, ending_there.bottom}));
}

TEST(Painter, TakesNoCachedPictureForAnotherFrameOrColour) {
    Display display(480, 720);
    // Same picture, same text and same places each time; only the frame and the colour differ, so
    // a cache that left either out of its key would show the first painting again.
    const auto paint = [&](int frame, Color color) {
        Canvas canvas;
        canvas.sprite(art::weapon_icon("ak"), {100, 216}, frame);
        draw_text(canvas, {240, 360}, "I", centred(tier_caption_font, color));
        display.show(canvas);
    };
    paint(0, red);
    paint(1, green);
    // Just inside the lower left corner of the icon's box, which runs from 36,152 to 164,280.
    EXPECT_EQ(display.at(40, 270), (Color{240, 180, 41})) << "the amber strip of a weapon held";
    EXPECT_EQ(display.at(240, 360), green);
}

TEST(Lines, BreakAtHashesAndBetweenWordsAndKeepTheirBlanks) {
    const auto ten_wide = [](const std::string& line) { return line.size() <= 10; };
    // The first piece is exactly ten long with its double blanks. The next word has eleven letters
    // and nowhere to break, so it gets a line to itself though it is too wide.
    EXPECT_THAT(host::break_lines("0  of  100#unbreakable word, and two more", ten_wide),
                ElementsAre("0  of  100", "unbreakable", "word, and", "two more"));
}

}  // namespace
}  // namespace hotcargo::test
