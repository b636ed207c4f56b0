/*
 * Lays out a text at a given scale and paints it with its outline into one ARGB picture. render
 * breaks the text into lines and gathers the coverage of their letters in one Ink mask, which
 * colour_in then turns into pixels, with the outline beneath the fill. Fonts are opened on demand
 * and kept for one scale only, so a change of scale discards them all.
 */
#include "host/sdl/typesetter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "host/sdl/line_breaks.h"

namespace hotcargo::host {
namespace {

int whole(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

// How far along a line, or down a block of lines, its anchor lies: 0, a half or all of it.
template <class Align>
double share(Align align) {
    return static_cast<int>(align) / 2.0;
}

std::span<std::uint32_t> row_of(const SDL_Surface& surface, int y) {
    // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
    // before it is read as pixels.
    auto* bytes = static_cast<std::byte*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
    return {reinterpret_cast<std::uint32_t*>(bytes), static_cast<std::size_t>(surface.w)};
}

// How much of each pixel the letters cover, from 0 to 1.
struct Ink {
    int width;
    int height;
    // index(0, height) is width times height, the number of pixels. This needs width and height to
    // be declared, and so initialised, before cover.
    std::vector<float> cover = std::vector<float>(index(0, height));

    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    }
    bool has(int x, int y) const { return 0 <= x && x < width && 0 <= y && y < height; }
    float at(int x, int y) const { return has(x, y) ? cover[index(x, y)] : 0; }

    void add(const SDL_Surface& line, SDL_Point corner) {
        for (int y = 0; y < line.h; ++y) {
            int x = corner.x;
            for (const std::uint32_t pixel : row_of(line, y)) {
                if (has(x, corner.y + y)) {
                    float& here = cover[index(x, corner.y + y)];
                    // The top byte of an ARGB pixel is its opacity. Taking the larger value keeps
                    // what an earlier line left where two lines overlap.
                    here = std::max(here, static_cast<float>(pixel >> 24U) / 255);
                }
                ++x;
            }
        }
    }
};

// The eight neighbours at one pixel; further out they stand on a circle, for a round outline.
std::array<SDL_Point, 8> outline_offsets(int radius) {
    // A radius of 1 gives 0.71, rounded to 1: the diagonal neighbours. A radius of 4 gives 2.83,
    // rounded to 3, so the diagonal copies lie about 4.2 pixels out.
    const int d = whole(radius / std::numbers::sqrt2);
    return {
        {{d, d}, {-d, -d}, {0, radius}, {radius, 0}, {0, -radius}, {-radius, 0}, {-d, d}, {d, -d}}};
}

std::uint32_t mix(Color fill, float fill_alpha, Color under, float under_alpha) {
    // The lower colour counts only as far as the fill lets it through. A fill of 0.5 over an
    // opaque colour leaves 0.5 of that, for an alpha of 1, and each channel becomes the mean of
    // the two.
    const float showing_through = under_alpha * (1 - fill_alpha);
    const float alpha = fill_alpha + showing_through;
    // A fully clear pixel has no colour to work out, and the division below would be by zero.
    if (alpha == 0) return 0;

    const auto byte = [](float value) { return static_cast<std::uint32_t>(std::lrint(value)); };
    const auto channel = [&](float top, float bottom) {
        return byte((top * fill_alpha + bottom * showing_through) / alpha);
    };
    return byte(alpha * 255) << 24U | channel(fill.r, under.r) << 16U |
           channel(fill.g, under.g) << 8U | channel(fill.b, under.b);
}

// What drawing the outline's copies and then the text, each at the text's opacity, would give.
Surface colour_in(const Ink& ink, const DrawText& text, int outline_radius) {
    Surface picture(required(
        SDL_CreateRGBSurfaceWithFormat(0, ink.width, ink.height, 32, SDL_PIXELFORMAT_ARGB8888),
        "make room for a text"));
    const auto alpha = static_cast<float>(std::clamp(text.alpha, 0.0, 1.0));
    const auto offsets = outline_offsets(outline_radius);
    // With a radius of 0 all eight copies would lie right under the letters and tint them where
    // they are translucent, so none is used.
    const auto copies = std::span(offsets).first(outline_radius > 0 ? offsets.size() : 0);

    for (int y = 0; y < ink.height; ++y) {
        int x = 0;
        for (std::uint32_t& pixel : row_of(*picture, y)) {
            float clear = 1;
            // The product is what still shows through all the copies. Two that fully cover a pixel
            // at an alpha of 0.5 leave 0.25, so the outline's opacity there is 0.75.
            for (const SDL_Point copy : copies) clear *= 1 - alpha * ink.at(x - copy.x, y - copy.y);
            pixel = mix(text.style.color, alpha * ink.at(x++, y), text.outline.color, 1 - clear);
        }
    }
    return picture;
}

}  // namespace

Typesetter::Library::Library() {
    if (TTF_Init() != 0) fail_to("start the font library");
}

// library_ is the first member and so is destroyed last, after faces_ has closed its fonts, which
// must happen before the font library stops.
Typesetter::Library::~Library() {
    TTF_Quit();
}

Typesetter::Lettering Typesetter::render(const DrawText& text, double scale) {
    TTF_Font& letters = face(*text.style.font, scale);
    const auto width_of = [&](const std::string& line) {
        int width = 0;
        TTF_SizeUTF8(&letters, line.c_str(), &width, nullptr);
        return width;
    };
    const std::vector<std::string> lines = break_lines(text.text, [&](const std::string& line) {
        // The wrap width is in unscaled units, while lines are measured in real pixels. A width of
        // 0 means that nothing is too long.
        return text.wrap_width == 0 || width_of(line) <= text.wrap_width * scale;
    });

    const double line_height = text.style.font->line_height * scale;
    const int radius =
        text.outline.offset > 0 ? std::max(1, whole(text.outline.offset * scale)) : 0;
    // One pixel beyond the outline's reach on each side. It also keeps the picture at least 2
    // pixels wide and high when the text itself has no size.
    const int margin = radius + 1;
    const int height = whole(line_height * static_cast<double>(lines.size()));
    int width = 0;
    for (const std::string& line : lines) width = std::max(width, width_of(line));

    Ink ink{width + 2 * margin, height + 2 * margin};
    // Centres the font's own height within the line height. The sum stays fractional and is
    // rounded afresh for each line, so rounding errors do not add up down the block.
    double top = margin + (line_height - TTF_FontHeight(&letters)) / 2;
    for (const std::string& line : lines) {
        // An empty line has no picture.
        if (const Surface glyphs{TTF_RenderUTF8_Blended(&letters, line.c_str(), {0, 0, 0, 255})}) {
            const int left = margin + whole((width - glyphs->w) * share(text.style.halign));
            ink.add(*glyphs, {left, whole(top)});
        }
        top += line_height;
    }
    // The anchor is measured on the text without its margin: a width of 100, a margin of 3 and a
    // share of one half put it at x = 53.
    return {colour_in(ink, text, radius),
            {margin + whole(width * share(text.style.halign)),
             margin + whole(height * share(text.style.valign))}};
}

TTF_Font& Typesetter::face(const Font& font, double scale) {
    // Stores the new scale and compares the old one. Clearing closes the fonts, so a reference
    // from an earlier call must not be kept across a change of scale.
    if (std::exchange(scale_, scale) != scale) faces_.clear();

    auto& face = faces_[font.size];
    if (!face) {
        // At 72 dots per inch a point is one pixel, so size 24 at a scale of 1.5 is opened at 108
        // and comes out at 36 pixels.
        const auto dpi = static_cast<unsigned>(whole(72 * scale));
        face.reset(required(TTF_OpenFontDPI(typeface_.c_str(), font.size, dpi, dpi),
                            "load " + typeface_.string()));
        // Letters keep their true advances, so that a line breaks at the same word at any size.
        TTF_SetFontHinting(face.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    }
    return *face;
}

}  // namespace hotcargo::host
