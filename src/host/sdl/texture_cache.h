// Keeps the pictures and texts that were painted lately, and forgets the rest.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "host/sdl/handles.h"

namespace hotcargo::host {

class TextureCache {
public:
    struct Entry {
        Texture texture;
        int width = 0;
        int height = 0;
        SDL_Point anchor{};
        bool opaque = false;
        std::uint64_t last_frame = 0;
    };

    explicit TextureCache(SDL_Renderer& renderer) : renderer_(renderer) {}

    // Null when it is not here.
    const Entry* find(const std::string& key);
    const Entry& add(const std::string& key, SDL_Surface& picture, SDL_Point anchor = {});

    // Ends a frame. Forgets what has gone unused the longest until this many pixels are left,
    // but nothing that the frame itself has used.
    void trim(std::int64_t pixel_budget);
    void clear();

private:
    SDL_Renderer& renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::int64_t pixels_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace hotcargo::host
