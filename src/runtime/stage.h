// The current screen and the view on it, and the changes of screen that a handler may ask for.
#pragma once

#include <optional>

#include "platform/geometry.h"

namespace hotcargo {

enum class Screen { title, home_pick, tutorial, city };

class Stage {
public:
    struct Change {
        enum class Kind { enter, restart, restore, quit };

        Kind kind = Kind::enter;
        Screen screen = Screen::title;
        Point view = {};
    };

    // The point of the screen's sheet that lies at the display's top-left corner.
    Point view;

    Screen screen() const { return screen_; }

    // Each of these takes effect as soon as the handler that called it returns.
    void enter(Screen screen) { change_ = {Change::Kind::enter, screen}; }
    // Enters the title as at launch.
    void restart() { change_ = {Change::Kind::restart, Screen::title}; }
    // Returns to a saved screen without running its entry handlers.
    void restore(Screen screen, Point at) { change_ = {Change::Kind::restore, screen, at}; }
    void quit() { change_ = {Change::Kind::quit, screen_, view}; }

private:
    friend class Runtime;

    Screen screen_ = Screen::title;
    std::optional<Change> change_;
};

}  // namespace hotcargo
