// Where the baked pictures, the sounds and the typeface are.
#pragma once

#include <filesystem>
#include <span>
#include <utility>

#include "platform/draw_list.h"
#include "platform/platform.h"

namespace hotcargo::host {

class Assets {
public:
    // Every picture is baked at this many densities, from 1 pixel for each logical pixel up.
    static constexpr int densities = 3;

    explicit Assets(std::filesystem::path root) : root_(std::move(root)) {}
    // Those beside the program, as it is built, or else where it has been installed.
    static Assets locate();

    // A sprite without a folder is a picture of the user's own, and its name is its path.
    std::filesystem::path picture(const Sprite& sprite, int frame, int density) const;
    std::filesystem::path sound(Sound sound) const;
    std::filesystem::path typeface() const { return root_ / "typeface.ttf"; }
    std::filesystem::path icon() const;

    // Throws std::runtime_error at the first file that is missing: better now than in mid-game.
    void require(std::span<const Sprite> sprites, std::span<const Sound> sounds) const;

private:
    std::filesystem::path root_;
};

}  // namespace hotcargo::host
