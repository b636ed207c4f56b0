// The game's window, and with it SDL's video system.
#pragma once

#include <filesystem>

#include "host/sdl/handles.h"
#include "platform/geometry.h"
#include "platform/interface.h"

namespace hotcargo::host {

class Window {
public:
    // Throws std::runtime_error when there is no display.
    explicit Window(const std::filesystem::path& icon);

    SDL_Renderer& renderer() const { return *renderer_; }

    // The place on the logical screen of a point given as a fraction of the window's size.
    Point to_logical(Point fraction) const;
    // The window's size in the units of mouse events.
    Size size() const;

private:
    struct Video : Interface {
        Video();
        ~Video() override;
    };

    Video video_;
    Handle<SDL_Window, SDL_DestroyWindow> window_;
    Handle<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace hotcargo::host
