/*
 * Loads a picture, converts it to a 32-bit format and then resizes it in steps until it has the
 * size asked for. The conversion has to come first, because SDL's linear stretch takes 32-bit
 * surfaces of one format.
 */
#include "host/sdl/pictures.h"

#include <algorithm>

#include <SDL_image.h>

namespace hotcargo::host {
namespace {

Surface resized(SDL_Surface& picture, int width, int height) {
    Surface result(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, picture.format->format));
    if (!result || SDL_SoftStretchLinear(&picture, nullptr, result.get(), nullptr) != 0) {
        fail_to("resize a picture");
    }
    return result;
}

}  // namespace

Surface load_picture(const std::filesystem::path& file, int width, int height) {
    const std::string task = "load " + file.string();
    Surface picture(required(IMG_Load(file.c_str()), task));

    const bool opaque = picture->format->format == SDL_PIXELFORMAT_RGB24;
    const auto format = opaque ? SDL_PIXELFORMAT_XRGB8888 : SDL_PIXELFORMAT_ARGB8888;
    picture.reset(required(SDL_ConvertSurfaceFormat(picture.get(), format, 0), task));

    // By halves at most, since a longer step would skip pixels.
    while (picture->w != width || picture->h != height) {
        // Each side goes its own way: 500 to 100 passes through 250 and 125, while a side that has
        // to grow does so in one step.
        picture =
            resized(*picture, std::max(width, picture->w / 2), std::max(height, picture->h / 2));
    }
    return picture;
}

// Loads the whole picture to learn its size, and frees it on return.
std::optional<Size> measure_picture(const std::filesystem::path& file) {
    const Surface picture(IMG_Load(file.c_str()));
    if (!picture) return std::nullopt;
    return Size{static_cast<double>(picture->w), static_cast<double>(picture->h)};
}

}  // namespace hotcargo::host
