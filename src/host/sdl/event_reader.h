// Reads SDL's events: touches, clicks and keys into the input queue, and the window's own news.
#pragma once

#include <optional>
#include <utility>

#include <SDL.h>

#include "host/input_queue.h"
#include "host/sdl/window.h"

namespace hotcargo::host {

class EventReader {
public:
    explicit EventReader(const Window& window) : window_(window) {}

    void read(const SDL_Event& event);

    FrameInput next_frame() { return queue_.next_frame(); }
    bool closed() const { return closed_; }
    // Minimised, or in the background on a phone.
    bool out_of_sight() const { return minimised_ || in_background_; }
    // Whether the window has to be painted again, whatever the game draws. Asking resets it.
    bool take_exposure() { return std::exchange(exposed_, false); }
    // Whether the renderer has lost its textures. Asking resets it.
    bool take_device_reset() { return std::exchange(device_reset_, false); }

private:
    // The mouse, or one finger of one touch screen.
    using Contact = std::pair<SDL_TouchID, SDL_FingerID>;

    void read_window(const SDL_WindowEvent& event);
    void read_button(const SDL_MouseButtonEvent& event);
    void read_finger(const SDL_TouchFingerEvent& event);
    void read_key(const SDL_KeyboardEvent& event);
    Point mouse_at(int x, int y) const;

    void touch_down(Contact contact, Point at);
    void touch_move(Contact contact, Point to);
    void touch_up(Contact contact, Point at);
    void let_go();

    const Window& window_;
    InputQueue queue_;
    std::optional<Contact> pointer_;  // the first one down; any other is ignored
    bool closed_ = false;
    bool minimised_ = false;
    bool in_background_ = false;
    bool exposed_ = true;
    bool device_reset_ = false;
};

}  // namespace hotcargo::host
