// The order of a frame, the timers, and what a change of screen cuts short.
#include "runtime/runtime.h"

#include <functional>
#include <map>

#include <gmock/gmock.h>

#include "support/drawn.h"

namespace hotcargo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Objects "a" and "b" on every screen and a resident "r". Each notes the handlers that it gets,
// and then does whatever the test has put under that note.
class Play final : public Runtime {
public:
    // The overrides differ only in the name they note, so the list of notes is a record of which
    // object was called and when. The tests compare that record as a whole.
    class Actor final : public ScreenObject {
    public:
        // Without bounds of its own, an object covers no area and gets no press of its own.
        // Presses that go to everyone still reach it.
        Actor(Play& play, std::string name, Box bounds = {})
            : play_(play), name_(std::move(name)), bounds_(bounds) {}

        using ScreenObject::remove;
        Box bounds() const override { return bounds_; }
        void on_create() override { note("create"); }
        void on_game_start() override { note("game_start"); }
        void on_room_start() override { note("room_start"); }
        void on_alarm0() override { note("alarm0"); }
        void on_alarm1() override { note("alarm1"); }
        void on_back_key() override { note("back"); }
        void on_global_press(Point /*at*/) override { note("global_press"); }
        void on_press() override { note("press"); }
        void on_global_release(Point /*at*/) override { note("release"); }
        void on_step(const FrameInput& /*input*/) override { note("step"); }
        void on_draw(Canvas& canvas) override {
            note("draw");
            canvas.text({}, name_);
        }

    private:
        void note(const std::string& handler) {
            const std::string line = name_ + ' ' + handler;
            // The note is written before the script runs, so a handler that changes the screen or
            // removes its object is still on record.
            play_.notes_.push_back(line);
            // contains() is asked first because script[line] would add an empty function for an
            // unknown note, and calling an empty std::function throws.
            if (play_.script.contains(line)) play_.script[line]();
        }

        Play& play_;
        std::string name_;
        Box bounds_;
    };

    // The launch already runs handlers that write notes. It can do so here because the members,
    // including notes_ and resident_, are built before the constructor's body runs.
    Play() { launch(resident_); }

    using Runtime::stage;
    std::map<std::string, std::function<void()>> script;
    // Points to the "b" of the latest screen. populate() sets it again on each change of screen,
    // and after a removal it must not be used.
    Actor* b = nullptr;

    Lines take_notes() { return std::exchange(notes_, {}); }
    Lines frame(const FrameInput& input = {}) {
        // Notes left from the launch or from work between frames are dropped, so the result covers
        // this frame alone.
        notes_.clear();
        run_frame(input);
        return take_notes();
    }

private:
    void populate(Screen /*screen*/) override {
        // The order of these two lines is part of the tests: "a" is expected before "b" in each
        // phase.
        spawn<Actor>(*this, "a");
        // The box starts at x = 500, outside a view of 480 pixels that begins at 0. A press at the
        // left of the screen can hit it only if the view's position is added.
        b = &spawn<Actor>(*this, "b", Box{500, 0, 600, 100});
    }
    void draw_backdrop(Canvas& canvas) override { canvas.text({}, "backdrop"); }

    Lines notes_;
    // Declared after notes_, so it is built later and destroyed earlier than the list it writes
    // to. It belongs to the runtime and not to a screen, so it outlives changes of screen.
    Actor resident_{*this, "r"};
};

TEST(Runtime, RunsThePhasesInOrderWithTheControllerFirstInEach) {
    Play play;
    EXPECT_THAT(play.take_notes(),
                ElementsAre("r create", "a create", "b create", "a game_start", "b game_start",
                            "r game_start", "a room_start", "b room_start", "r room_start"));

    // With the view at 480, the pointer at (50, 50) falls on (530, 50), inside the box of "b".
    // That is why "b press" appears, while the global press reaches all three objects.
    play.stage().view = {480, 0};
    // A timer set to 1 goes off in the very next frame, ahead of the keys and the pointer.
    play.b->set_alarm0(1);
    EXPECT_THAT(
        play.frame({.pointer = {50, 50}, .pressed = true, .released = true, .back_pressed = true}),
        ElementsAre("b alarm0", "a back", "b back", "r back", "a global_press", "b global_press",
                    "r global_press", "b press", "a release", "b release", "r release", "a step",
                    "b step", "r step", "a draw", "b draw", "r draw"));

    // The order on screen differs from the order of the calls. The draw handler of "a" runs first,
    // but its text is last in the list and so lies on top.
    Lines bottom_to_top;
    for (const DrawCommand& command : play.draw_list().commands) {
        bottom_to_top.push_back(std::get<DrawText>(command).text);
    }
    EXPECT_THAT(bottom_to_top, ElementsAre("backdrop", "b", "r", "a"));
}

TEST(Runtime, ATimerFiresOnceAndARemovedObjectHearsNothingMore) {
    Play play;
    // A timer of 2 stays silent for one frame and fires in the second. The third frame shows that
    // it does not start again by itself.
    play.b->set_alarm1(2);
    EXPECT_THAT(play.frame(), Not(Contains("b alarm1")));
    EXPECT_THAT(play.frame(), Contains("b alarm1"));
    EXPECT_THAT(play.frame(), Not(Contains("b alarm1")));

    play.b->set_alarm0(1);
    // The removal happens early in the frame, in the timer phase. The step and draw phases that
    // follow must already leave out "b", not just the next frame.
    play.script["b alarm0"] = [&] { play.b->remove(); };
    EXPECT_THAT(play.frame(), ElementsAre("b alarm0", "a step", "r step", "a draw", "r draw"));
}

// The change is made by the first object to hear the press, so "b" and "r" would be next. Their
// missing notes show that the event stops there, and no step or draw follows.
TEST(Runtime, AChangeOfScreenEndsTheFrameAndTheNewScreenMissesTheEvent) {
    // Entering a screen creates "a" and "b" again but not the resident, which only hears that a
    // room has started. A restart adds the game start for all three. Restoring a save and quitting
    // call no further handlers in that frame.
    const std::vector<std::pair<std::function<void(Stage&)>, Lines>> cases{
        {[](Stage& stage) { stage.enter(Screen::city); },
         {"a global_press", "a create", "b create", "a room_start", "b room_start",
          "r room_start"}},
        {[](Stage& stage) { stage.restart(); },
         {"a global_press", "a create", "b create", "a game_start", "b game_start", "r game_start",
          "a room_start", "b room_start", "r room_start"}},
        {[](Stage& stage) { stage.restore(Screen::city, {}); }, {"a global_press"}},
        {[](Stage& stage) { stage.quit(); }, {"a global_press"}},
    };
    for (const auto& change : cases) {
        // A new runtime for each case keeps one change of screen, and above all the quit, from
        // affecting the next.
        Play play;
        play.script["a global_press"] = [&] { change.first(play.stage()); };
        EXPECT_EQ(play.frame({.pressed = true}), change.second);
    }
}

TEST(Runtime, RunsNothingOnceItHasQuit) {
    Play play;
    play.script["b step"] = [&] { play.stage().quit(); };
    play.frame();
    EXPECT_TRUE(play.has_quit());
    // The second call still returns normally, but no handler is called, not even to draw.
    EXPECT_THAT(play.frame(), IsEmpty());
}

}  // namespace
}  // namespace hotcargo::test
