// From SDL's events to one input record a frame.
#include <gmock/gmock.h>

#include "host/sdl/assets.h"
#include "host/sdl/event_reader.h"
#include "support/drawn.h"

namespace hotcargo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Feeds handmade SDL events straight to the reader, past SDL's own queue, and then asks for frames
// one by one. A test sends a burst of events first and calls frames() afterwards, so that it sees
// how the reader spreads the burst over time.
class SdlEvents : public testing::Test {
protected:
    void button(Uint32 type, int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        SDL_Event event{.type = type};
        event.button.button = which;
        event.button.x = x;
        event.button.y = y;
        reader.read(event);
    }
    void click(int x, int y, Uint8 which = SDL_BUTTON_LEFT) {
        button(SDL_MOUSEBUTTONDOWN, x, y, which);
        button(SDL_MOUSEBUTTONUP, x, y, which);
    }
    // SDL gives a finger's place as a fraction of the window, so 0.5, 0.5 is the middle, 240,360
    // on the game's screen.
    void finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event event{.type = type};
        event.tfinger.fingerId = id;
        event.tfinger.x = x;
        event.tfinger.y = y;
        reader.read(event);
    }
    // A repeat other than 0 marks a key event that comes from holding the key down.
    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
        SDL_Event event{.type = type};
        event.key.keysym.sym = code;
        event.key.repeat = repeat;
        reader.read(event);
    }
    void window_news(Uint8 news) {
        SDL_Event event{.type = SDL_WINDOWEVENT};
        event.window.event = news;
        reader.read(event);
    }

    // What the next frames bring, up to the first in which nothing happens.
    Lines frames() {
        Lines lines;
        for (;;) {
            const FrameInput input = reader.next_frame();
            std::ostringstream line;
            if (input.pressed) line << "press " << input.pointer;
            if (input.released) line << "release " << input.pointer;
            // The pointer is compared with that of the frame before, which the fixture keeps
            // between calls. A release that also moved the pointer would show up as one joined
            // line.
            if (!input.pressed && input.pointer != pointer) line << "move " << input.pointer;
            if (input.back_pressed) line << (input.back_held ? "back" : "back, not held");
            if (input.menu_pressed) line << "menu";
            pointer = input.pointer;
            // A frame in which Back is merely still held writes nothing, so it ends the list too.
            // That quiet frame has been taken from the reader and is gone.
            if (line.view().empty()) return lines;
            lines.push_back(line.str());
        }
    }

    // Members are set up in the order they are declared, so this hint has to stay above the
    // window: SDL picks its video driver when it starts, and the dummy one needs no display.
    SDL_bool unseen = SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    host::Window window{host::Assets(HOTCARGO_ASSETS).icon()};
    host::EventReader reader{window};
    Point pointer;
};

TEST_F(SdlEvents, WithinOneFrameAreHandedOutOneAFrameAndNoneIsLost) {
    click(239, 388);
    key(SDL_KEYDOWN, SDLK_m);
    button(SDL_MOUSEBUTTONDOWN, 300, 355);
    // Let go away from where it was pressed, the touch gives two frames, a move and then a release
    // at the new place.
    button(SDL_MOUSEBUTTONUP, 120, 900);
    for (const SDL_Keycode back : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK}) {
        key(SDL_KEYDOWN, back);
        key(SDL_KEYUP, back);
    }
    // The mouse's extra button stands for Back, and its position is dropped: otherwise a move to
    // 0,0 would show.
    click(0, 0, SDL_BUTTON_X1);
    key(SDL_KEYDOWN, SDLK_MENU);
    EXPECT_THAT(frames(), ElementsAre("press 239,388", "release 239,388", "menu", "press 300,355",
                                      "move 120,900", "release 120,900", "back", "back", "back",
                                      "back", "menu"));
    // Each press of Back counted as held in its own frame, though the key was already up again;
    // after the last one nothing is held.
    EXPECT_FALSE(reader.next_frame().back_held);
}

TEST_F(SdlEvents, ASecondFingerTheRightButtonAndKeyRepeatAreIgnored) {
    // The first finger owns the touch until it lifts. The second finger and the mouse click come
    // in between and leave no trace, not even a move.
    finger(SDL_FINGERDOWN, 1, 0.5, 0.5);
    finger(SDL_FINGERDOWN, 2, 0.1F, 0.1F);
    finger(SDL_FINGERMOTION, 2, 0.2F, 0.2F);
    finger(SDL_FINGERUP, 2, 0.2F, 0.2F);
    click(10, 10);
    finger(SDL_FINGERUP, 1, 0.5, 0.5);
    click(10, 10, SDL_BUTTON_RIGHT);
    key(SDL_KEYDOWN, SDLK_ESCAPE, 1);
    EXPECT_THAT(frames(), ElementsAre("press 240,360", "release 240,360"));
}

TEST_F(SdlEvents, LosingTheFocusEndsATouchAndAHeldKey) {
    button(SDL_MOUSEBUTTONDOWN, 10, 20);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    // Takes the press and the Back out of the way; no key-up has come, so Back is still held
    // below.
    frames();
    EXPECT_TRUE(reader.next_frame().back_held);

    window_news(SDL_WINDOWEVENT_FOCUS_LOST);
    // The real release comes after the focus has gone. The touch was already ended where the
    // pointer last was, at 10,20, so this one adds nothing.
    button(SDL_MOUSEBUTTONUP, 30, 40);
    EXPECT_THAT(frames(), ElementsAre("release 10,20"));
    EXPECT_FALSE(reader.next_frame().back_held);
}

TEST_F(SdlEvents, InAWideWindowArePlacedOnTheLetterboxedScreen) {
    // The 480 by 720 screen is drawn at twice its size, 960 wide, which leaves a bar of (2000 -
    // 960) / 2 = 520 on either side.
    SDL_SetWindowSize(SDL_RenderGetWindow(&window.renderer()), 2000, 1440);
    // Left of 520, so this click falls in the bar and is dropped.
    click(100, 700);
    EXPECT_THAT(frames(), IsEmpty());
    // From the screen's left edge this is 478 across and 776 down; halved, it is 239,388.
    click(520 + 478, 776);
    EXPECT_THAT(frames(), ElementsAre("press 239,388", "release 239,388"));
}

TEST_F(SdlEvents, TellWhenTheGameIsOutOfSight) {
    window_news(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(reader.out_of_sight());
    window_news(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(reader.out_of_sight());
    // Phones send these two events in place of window news when the player switches apps.
    reader.read({.type = SDL_APP_WILLENTERBACKGROUND});
    EXPECT_TRUE(reader.out_of_sight());
    reader.read({.type = SDL_APP_DIDENTERFOREGROUND});
    EXPECT_FALSE(reader.out_of_sight());
}

}  // namespace
}  // namespace hotcargo::test
