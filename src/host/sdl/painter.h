// Paints draw lists. Art and text are prepared at the output's own density, so that every one of
// their pixels lands on exactly one of the output's.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <utility>

#include "host/sdl/assets.h"
#include "host/sdl/letterbox.h"
#include "host/sdl/texture_cache.h"
#include "host/sdl/typesetter.h"
#include "platform/draw_list.h"

namespace hotcargo::host {

// A picture file that could not be loaded, or that the renderer would not take.
struct UnusablePicture : std::runtime_error {
    UnusablePicture(std::string path, const std::runtime_error& cause)
        : std::runtime_error(cause), file(std::move(path)) {}

    std::string file;
};

class Painter {
public:
    Painter(SDL_Renderer& renderer, const Assets& assets)
        : renderer_(renderer), assets_(assets), typesetter_(assets.typeface()), cache_(renderer) {}

    // Paints and presents one picture, each layer over the one before. May throw UnusablePicture.
    void paint(std::span<const DrawList> layers);
    void forget_textures() { cache_.clear(); }

private:
    void fit_to_output();
    void paint(const DrawSprite& command, Point view);
    void paint(const DrawRect& command, Point view);
    void paint(const DrawText& command, Point view);
    const TextureCache::Entry& texture_of(const DrawSprite& command);
    const TextureCache::Entry& texture_of(const DrawText& command);

    int pixels(double logical) const;
    SDL_Rect pixels(const Box& box, Point view) const;

    SDL_Renderer& renderer_;
    const Assets& assets_;
    Typesetter typesetter_;
    TextureCache cache_;
    Letterbox letterbox_{};
};

}  // namespace hotcargo::host
