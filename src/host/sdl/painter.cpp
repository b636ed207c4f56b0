/*
 * Turns each draw command into SDL render calls, in the order of the layers. A sprite or a text
 * first gets its texture from the cache, where it is made at the output's scale if it is not there
 * yet; a rectangle is filled directly. Fitting to the output comes first in every paint, because
 * both the textures and the pixel places depend on letterbox_. The cache is trimmed last, once the
 * picture has been presented.
 */
#include "host/sdl/painter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <variant>

#include "host/sdl/pictures.h"

namespace hotcargo::host {
namespace {

// Enough for a city, its map and its dialogs to stay ready.
constexpr std::int64_t screenfuls_kept = 7;

std::uint8_t alpha_byte(double alpha) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

// Moves the screen to where the view is, instead of the box. Boxes that merely share an edge with
// it are out of view.
bool in_view(const Box& box, Point view) {
    const Box seen = screen_box + view;
    return box.left < seen.right && seen.left < box.right && box.top < seen.bottom &&
           seen.top < box.bottom;
}

// More than the text can cover, known without setting it.
Box reach_of(const DrawText& text) {
    // Ten bytes at font size 20 reach 200 each way.
    const double length = static_cast<double>(text.text.size()) * text.style.font->size;
    return Box::around(text.at, {}).grown(length);
}

// Everything that decides a texture's pixels, as one string.
template <class... Parts>
std::string cache_key(const Parts&... parts) {
    std::string key;
    const auto append = [&]<class Part>(const Part& part) {
        if constexpr (std::is_convertible_v<Part, std::string_view>) {
            key += part;
        } else {
            key += std::to_string(static_cast<int>(part));
        }
        // Without a mark between parts, frame 1 at width 12 and frame 11 at width 2 would both
        // read "112".
        key += '|';
    };
    (append(parts), ...);
    return key;
}

// Red 1, green 2, blue 3 gives 66051. Channels from 0 to 255 give each color a number of its own.
int packed(Color color) {
    return (color.r * 256 + color.g) * 256 + color.b;
}

}  // namespace

void Painter::paint(std::span<const DrawList> layers) {
    fit_to_output();
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    for (const DrawList& layer : layers) {
        for (const DrawCommand& command : layer.commands) {
            std::visit([&](const auto& drawn) { paint(drawn, layer.view); }, command);
        }
    }
    SDL_RenderPresent(&renderer_);
    // The 64-bit constant stands first, so that the whole product is worked out in 64 bits.
    cache_.trim(screenfuls_kept * letterbox_.area.w * letterbox_.area.h);
}

void Painter::fit_to_output() {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(&renderer_, &width, &height);
    const Letterbox fitted = Letterbox::within(width, height);
    // A text's key does not hold the scale, so textures made for another scale have to go. A
    // window that only shifts the picture keeps them.
    if (fitted.scale != letterbox_.scale) cache_.clear();
    letterbox_ = fitted;
    // From here on SDL counts places from the letterbox's corner and clips to it, so the pixel
    // places need no offset. SDL_RenderClear ignores the viewport, which is how the bars turn
    // black.
    SDL_RenderSetViewport(&renderer_, &letterbox_.area);
}

void Painter::paint(const DrawSprite& command, Point view) {
    if (!in_view(command.visible, view) || command.alpha <= 0) return;

    const TextureCache::Entry& picture = texture_of(command);
    const SDL_Rect place = pixels(command.bounds, view);
    // The size is the texture's, not that of the rounded box, which can change with its place: at
    // scale 1.5 a width of 5 covers 8 pixels from 0 but 7 from 1. Using it would stretch the
    // picture.
    SDL_Rect target{place.x, place.y, picture.width, picture.height};
    if (command.visible != command.bounds) {
        const SDL_Rect all = target;
        const SDL_Rect piece = pixels(command.visible, view);
        SDL_IntersectRect(&all, &piece, &target);
    }
    // Source and target have the same size, so a clipped sprite loses its hidden part and is not
    // squeezed.
    const SDL_Rect source{target.x - place.x, target.y - place.y, target.w, target.h};

    SDL_Texture* texture = picture.texture.get();
    const bool covers = picture.opaque && command.alpha >= 1;
    // Commands of different alpha share one texture, so blend mode and alpha are set anew each
    // time.
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(texture, alpha_byte(command.alpha));
    SDL_RenderCopy(&renderer_, texture, &source, &target);
}

void Painter::paint(const DrawRect& command, Point view) {
    const auto [r, g, b] = command.color;
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(&renderer_, r, g, b, alpha_byte(command.alpha));

    if (command.filled) {
        const SDL_Rect rect = pixels(command.box, view);
        SDL_RenderFillRect(&renderer_, &rect);
        return;
    }
    // A frame's line lies astride the box's edge.
    const auto [x, y, w, h] = pixels(command.box.grown(1), view);
    // In a very small window two logical pixels can round to none, and the frame would vanish.
    const int line = std::max(1, pixels(2));
    // The upright sides stop short of the level ones, since a corner painted twice would show
    // darker or lighter when alpha is below 1.
    const std::array<SDL_Rect, 4> sides{{{x, y, w, line},
                                         {x, y + h - line, w, line},
                                         {x, y + line, line, h - 2 * line},
                                         {x + w - line, y + line, line, h - 2 * line}}};
    SDL_RenderFillRects(&renderer_, sides.data(), sides.size());
}

void Painter::paint(const DrawText& command, Point view) {
    if (!in_view(reach_of(command), view) || command.alpha <= 0) return;

    const TextureCache::Entry& text = texture_of(command);
    const Point at = command.at - view;
    // The anchor is the pixel of the text's picture that lands on command.at.
    const SDL_Rect target{pixels(at.x) - text.anchor.x, pixels(at.y) - text.anchor.y, text.width,
                          text.height};
    SDL_RenderCopy(&renderer_, text.texture.get(), nullptr, &target);
}

const TextureCache::Entry& Painter::texture_of(const DrawSprite& command) {
    const Sprite& sprite = command.sprite;
    const int width = std::max(1, pixels(sprite.size.width));
    const int height = std::max(1, pixels(sprite.size.height));
    // The first part keeps sprites apart from texts, whose keys in the same cache begin with the
    // font's name.
    const std::string key = cache_key("sprite", sprite.folder, sprite.name, command.frame, width);
    if (const auto* cached = cache_.find(key)) return *cached;

    // Scale 1.4 takes the art of density 2, to be shrunk rather than enlarged; scale 4.2 has to
    // make do with 3.
    const int density = std::min(static_cast<int>(std::ceil(letterbox_.scale)), Assets::densities);
    const std::filesystem::path file = assets_.picture(sprite, command.frame, density);
    try {
        return cache_.add(key, *load_picture(file, width, height));
    } catch (const std::runtime_error& error) {
        throw UnusablePicture(file, error);
    }
}

const TextureCache::Entry& Painter::texture_of(const DrawText& command) {
    const auto& [font, color, halign, valign] = command.style;
    // Alpha belongs to the key because it is not set on the texture when a text is painted. The
    // text goes last, so a "|" inside it cannot pass for the end of another part.
    const std::string key = cache_key(
        font->name, packed(color), halign, valign, alpha_byte(command.alpha), command.wrap_width,
        packed(command.outline.color), command.outline.offset, command.text);
    if (const auto* cached = cache_.find(key)) return *cached;

    const auto [picture, anchor] = typesetter_.render(command, letterbox_.scale);
    return cache_.add(key, *picture, anchor);
}

// The nudge keeps a place on a half pixel from flickering as the view is added and taken away.
int Painter::pixels(double logical) const {
    // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so steps stay even across it.
    return static_cast<int>(std::floor(logical * letterbox_.scale + 0.5 + 1e-6));
}

// Rounds the edges and takes the size from them, so that neighbours meet: at scale 1.5, boxes from
// 0 to 1 and from 1 to 2 cover pixels 0 to 2 and 2 to 3.
SDL_Rect Painter::pixels(const Box& box, Point view) const {
    const int x = pixels(box.left - view.x);
    const int y = pixels(box.top - view.y);
    return {x, y, pixels(box.right - view.x) - x, pixels(box.bottom - view.y) - y};
}

}  // namespace hotcargo::host
