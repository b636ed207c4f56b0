// Where the logical screen lies in a window of any shape: as large as fits, and centred.
#pragma once

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "platform/geometry.h"

namespace hotcargo::host {

struct Letterbox {
    SDL_Rect area;  // in the window's pixels
    double scale;   // pixels for each logical pixel

    // A page is a whole number of pixels wide, so that no seam opens between two of them.
    static Letterbox within(int width, int height) {
        const double fitting = std::floor(height * screen_size.width / screen_size.height);
        const int w = std::max(1, std::min(width, static_cast<int>(fitting)));
        const double scale = w / screen_size.width;
        const int h = static_cast<int>(std::lround(screen_size.height * scale));
        return {{(width - w) / 2, (height - h) / 2, w, h}, scale};
    }

    Point to_logical(Point pixel) const {
        return {(pixel.x - area.x) / scale, (pixel.y - area.y) / scale};
    }
};

}  // namespace hotcargo::host
