/*
 * Sorts SDL's events into input for the queue and flags about the window. Mouse and fingers share
 * one path: their places become logical ones, then touch_down, touch_move and touch_up let a
 * single contact, held in pointer_, through to the queue. The flags for exposure and device reset
 * stay set until taken, so several such events before a look count as one.
 */
#include "host/sdl/event_reader.h"

namespace hotcargo::host {
namespace {

// SDL reserves this touch id for the mouse, so it can stand among the fingers as one more contact.
constexpr std::pair<SDL_TouchID, SDL_FingerID> mouse{SDL_MOUSE_TOUCHID, 0};

}  // namespace

void EventReader::read(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: read_window(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: read_button(event.button); break;
        case SDL_MOUSEMOTION: touch_move(mouse, mouse_at(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: read_finger(event.tfinger); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: read_key(event.key); break;
        // New textures do not show until something is painted, so a reset asks for a repaint too.
        case SDL_RENDER_DEVICE_RESET: device_reset_ = exposed_ = true; break;
        case SDL_APP_WILLENTERBACKGROUND:
            in_background_ = true;
            let_go();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            in_background_ = false;
            exposed_ = true;
            break;
        default: break;
    }
}

void EventReader::read_window(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: let_go(); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
        default: break;
    }
}

void EventReader::read_button(const SDL_MouseButtonEvent& event) {
    const bool down = event.type == SDL_MOUSEBUTTONDOWN;
    const Point at = mouse_at(event.x, event.y);
    if (event.button == SDL_BUTTON_LEFT) down ? touch_down(mouse, at) : touch_up(mouse, at);
    if (event.button == SDL_BUTTON_X1) down ? queue_.back_down() : queue_.back_up();
}

void EventReader::read_finger(const SDL_TouchFingerEvent& event) {
    const Contact finger{event.touchId, event.fingerId};
    // SDL gives a finger's place as fractions of the window, from 0 to 1, which is what mouse_at
    // makes of the mouse's pixels as well.
    const Point at = window_.to_logical({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) touch_down(finger, at);
    if (event.type == SDL_FINGERMOTION) touch_move(finger, at);
    if (event.type == SDL_FINGERUP) touch_up(finger, at);
}

void EventReader::read_key(const SDL_KeyboardEvent& event) {
    // A held key repeats its down event, and each repeat would otherwise queue another press.
    if (event.repeat != 0) return;

    const bool down = event.type == SDL_KEYDOWN;
    switch (event.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_BACKSPACE:
        case SDLK_AC_BACK: down ? queue_.back_down() : queue_.back_up(); break;
        case SDLK_m:
        case SDLK_MENU:
            if (down) queue_.menu();
            break;
        default: break;
    }
}

Point EventReader::mouse_at(int x, int y) const {
    const Size size = window_.size();
    // In a window 800 wide, an x of 200 becomes 0.25.
    return window_.to_logical({x / size.width, y / size.height});
}

// The bars beside the picture are no part of the screen.
void EventReader::touch_down(Contact contact, Point at) {
    if (pointer_ || !screen_box.touches(at)) return;
    pointer_ = contact;
    queue_.press(at);
}

void EventReader::touch_move(Contact contact, Point to) {
    // With nothing down pointer_ is empty and equals no contact, so a hovering mouse moves
    // nothing.
    if (pointer_ == contact) queue_.move(to);
}

void EventReader::touch_up(Contact contact, Point at) {
    if (pointer_ != contact) return;
    pointer_.reset();
    queue_.release(at);
}

void EventReader::let_go() {
    // Forgetting the contact first means that its later moves and release, should they still come,
    // are ignored.
    pointer_.reset();
    queue_.let_go();
}

}  // namespace hotcargo::host
