// Renders a text, outline and all, into one picture at the window's real density.
#pragma once

#include <filesystem>
#include <map>
#include <utility>

#include <SDL_ttf.h>

#include "host/sdl/handles.h"
#include "platform/draw_list.h"
#include "platform/interface.h"

namespace hotcargo::host {

class Typesetter {
public:
    struct Lettering {
        Surface picture;
        SDL_Point anchor;  // the pixel of it that lands on the text's place
    };

    explicit Typesetter(std::filesystem::path typeface) : typeface_(std::move(typeface)) {}

    Lettering render(const DrawText& text, double scale);

private:
    struct Library : Interface {
        Library();
        ~Library() override;
    };

    TTF_Font& face(const Font& font, double scale);

    Library library_;
    std::filesystem::path typeface_;
    double scale_ = 0;
    std::map<int, Handle<TTF_Font, TTF_CloseFont>> faces_;  // by size, at `scale_`
};

}  // namespace hotcargo::host
