/*
 * Holds textures by key and counts their pixels, so that the longest unused can be dropped when
 * there are too many. A find or an add stamps the entry with the current frame number; trim, which
 * ends the frame, compares those stamps and then advances the number.
 */
#include "host/sdl/texture_cache.h"

#include <algorithm>
#include <utility>

namespace hotcargo::host {

const TextureCache::Entry* TextureCache::find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.last_frame = frame_;
    return &found->second;
}

const TextureCache::Entry& TextureCache::add(const std::string& key, SDL_Surface& picture,
                                             SDL_Point anchor) {
    Texture texture(required(SDL_CreateTextureFromSurface(&renderer_, &picture), "make a texture"));
    pixels_ += std::int64_t{picture.w} * picture.h;
    const bool opaque = picture.format->Amask == 0;
    return entries_[key] = {std::move(texture), picture.w, picture.h, anchor, opaque, frame_};
}

void TextureCache::trim(std::int64_t pixel_budget) {
    const auto age = [](const auto& keyed) { return keyed.second.last_frame; };
    while (pixels_ > pixel_budget) {
        const auto oldest = std::ranges::min_element(entries_, {}, age);
        // If even the oldest entry was used in this frame, all of them were, so the loop stops
        // although the budget is exceeded.
        if (age(*oldest) == frame_) break;
        pixels_ -= std::int64_t{oldest->second.width} * oldest->second.height;
        entries_.erase(oldest);
    }
    ++frame_;
}

void TextureCache::clear() {
    entries_.clear();
    pixels_ = 0;
}

}  // namespace hotcargo::host
