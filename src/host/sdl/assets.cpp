/*
 * Builds the path of each asset under one root, which locate picks by looking for a folder beside
 * the program first. The path functions do not look at the disk; require does, using those same
 * functions, so that what it checks is what will later be loaded.
 */
#include "host/sdl/assets.h"

#include <string>

#include "host/sdl/handles.h"

namespace hotcargo::host {
namespace {

namespace fs = std::filesystem;

void require_file(const fs::path& file) {
    if (!fs::is_regular_file(file)) throw std::runtime_error("missing asset " + file.string());
}

}  // namespace

Assets Assets::locate() {
    // SDL leaves this string for the caller to free, hence the handle.
    const Handle<char, SDL_free> base(required(SDL_GetBasePath(), "find the program's folder"));
    const fs::path beside = fs::path(base.get()) / "assets";
    const fs::path installed = fs::path(base.get()) / HOTCARGO_INSTALLED_ASSETS;
    return Assets(fs::is_directory(beside) ? beside : installed.lexically_normal());
}

fs::path Assets::picture(const Sprite& sprite, int frame, int density) const {
    if (sprite.folder.empty()) return sprite.name;
    // Frame 0 of a sprite "crate" in folder "port" at density 2 is "2x/port/crate.0.png" under the
    // root.
    return root_ / (std::to_string(density) + 'x') / sprite.folder /
           (std::string(sprite.name) + '.' + std::to_string(frame) + ".png");
}

fs::path Assets::sound(Sound sound) const {
    return root_ / "sounds" / (std::string(sound.name) + ".wav");
}

fs::path Assets::icon() const {
    return root_ / "1x" / "icon.0.png";
}

void Assets::require(std::span<const Sprite> sprites, std::span<const Sound> sounds) const {
    require_file(typeface());
    require_file(icon());
    for (const Sound needed : sounds) require_file(sound(needed));
    for (const Sprite& sprite : sprites) {
        for (int frame = 0; frame < sprite.frames; ++frame) {
            for (int density = 1; density <= densities; ++density) {
                require_file(picture(sprite, frame, density));
            }
        }
    }
}

}  // namespace hotcargo::host
