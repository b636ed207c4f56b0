#include "host/sdl/window.h"

#include <cmath>
#include <string_view>

#include <SDL_image.h>

#include "host/sdl/letterbox.h"

namespace hotcargo::host {
namespace {

// The logical screen's own size, or less where the display has less.
SDL_Rect opening_size() {
    constexpr int title_bar = 48;
    const int full_height = static_cast<int>(screen_size.height);
    SDL_Rect display{0, 0, static_cast<int>(screen_size.width), full_height};
    SDL_GetDisplayUsableBounds(0, &display);
    const int height = display.h < full_height ? display.h - title_bar : full_height;
    return Letterbox::within(display.w, height).area;
}

// Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
// Wayland, asked outside a desktop, prints a complaint of its own. SDL_VIDEODRIVER overrides this.
void choose_among_real_displays() {
    if (std::string_view(SDL_GetPlatform()) != "Linux") return;
    const bool on_a_desktop = SDL_getenv("XDG_RUNTIME_DIR") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, on_a_desktop ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
}

// The game paints little and seldom, and merely loading OpenGL would triple its start-up time and
// its memory. SDL_RENDER_DRIVER and SDL_FRAMEBUFFER_ACCELERATION override this.
void paint_in_software_under_x11() {
    if (std::string_view(SDL_GetCurrentVideoDriver()) != "x11") return;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

}  // namespace

Window::Video::Video() {
    SDL_SetHint(SDL_HINT_APP_NAME, "Hot Cargo");
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    choose_among_real_displays();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail_to("open a display");
    paint_in_software_under_x11();
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::filesystem::path& icon) {
    const SDL_Rect size = opening_size();
    window_.reset(required(
        SDL_CreateWindow("Hot Cargo", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.w,
                         size.h,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
        "open a window"));
    // No waiting for the display: the frame clock alone sets the pace.
    renderer_.reset(required(SDL_CreateRenderer(window_.get(), -1, 0), "draw in the window"));

    const Surface picture(required(IMG_Load(icon.c_str()), "load " + icon.string()));
    SDL_SetWindowIcon(window_.get(), picture.get());
    SDL_SetWindowMinimumSize(window_.get(), 120, 180);
    SDL_StopTextInput();
    SDL_ShowWindow(window_.get());
}

Point Window::to_logical(Point fraction) const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
    // Rounded to the pixel that it came from, so that a box's edge is met exactly.
    const Point pixel{std::round(fraction.x * width), std::round(fraction.y * height)};
    return Letterbox::within(width, height).to_logical(pixel);
}

Size Window::size() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace hotcargo::host
