// The whole host, unseen and unheard, under a program that only calls on its services.
#include "host/host.h"

#include <functional>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "shared/tap_feedback.h"
#include "support/files.h"

namespace hotcargo::test {
namespace {

// Draws a white screen that never changes, and quits when its step says so.
class StillProgram final : public Program {
public:
    using Step = std::function<bool(int frame)>;

    explicit StillProgram(Step step) : step_(std::move(step)) {}

    // The count goes up before the step is called, so the first frame is number 1. A step returns
    // true to go on and false to quit.
    void run_frame(const FrameInput& /*input*/) override { has_quit_ = !step_(++frame_); }
    const DrawList& draw_list() const override { return picture_; }
    // Or after five seconds of being asked, since an overlay may hold back its frames.
    bool has_quit() const override { return has_quit_ || ++asked_ > 150; }

private:
    Step step_;
    DrawList picture_{{}, {DrawRect{screen_box, white}}};
    int frame_ = 0;
    bool has_quit_ = false;
    // Mutable because has_quit() is const, yet has to count its calls.
    mutable int asked_ = 0;
};

// Starts a complete host on a temporary data folder. Files that it should find have to be written
// before launch(), and launch() has to come before run(), which uses the host without checking
// that there is one.
class RunningHost : public testing::Test {
protected:
    RunningHost() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    }

    Platform launch() {
        return host.emplace(host::CommandLine{data.path, 1}, host::Manifest{}).platform();
    }

    void run(StillProgram::Step step) {
        StillProgram program(std::move(step));
        host->run(program);
    }

    void make_picture(const char* name, int width, int height) const {
        const host::Surface picture(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
        IMG_SavePNG(picture.get(), (data.path / name).c_str());
    }

    // Of the bottom-left corner, from 0 to 255.
    static int brightness() {
        // The corner is on the lowest row of the 720 high screen, inside the strip where a banner
        // would lie.
        const SDL_Rect corner{0, 719, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(SDL_GetRenderer(SDL_GetWindowFromID(1)), &corner,
                             SDL_PIXELFORMAT_XRGB8888, &pixel, sizeof pixel);
        // The lowest byte is blue; that is enough here, as the tests expect only white or an
        // evenly dimmed white.
        return static_cast<int>(pixel & 0xffU);
    }

    // Members go in reverse order, so the host shuts down while its log and its data folder still
    // exist.
    TemporaryFolder data;
    CapturedLog log;
    std::optional<host::Host> host;
};

TEST_F(RunningHost, PaintsAnOverlayThatComesUpOverAStillGame) {
    const Platform platform = launch();
    run([&](int frame) {
        if (frame < 3) return true;
        EXPECT_EQ(brightness(), 255);
        // The program's own picture stays the same, so only the overlay can give the host a reason
        // to paint again.
        platform.leaderboard.sign_in();
        return false;
    });
    // The overlay's dim layer covers white with 0.8 black, and 255 * 0.2 = 51.
    EXPECT_EQ(brightness(), 51);
}

TEST_F(RunningHost, PlaysOnWithoutAnAdvertisementThatCannotBePainted) {
    // Two ways to fail: this file is there at launch and deleted right after it, while the other
    // stays but is 70,000 pixels wide.
    make_picture("deleted.png", 480, 68);
    make_picture("wide.png", 70'000, 2);
    host::DiskFolder(data.path).write("services.ini",
                                      "[ads]\nbanner = deleted.png\ninterstitial = wide.png\n");
    const Platform platform = launch();
    std::filesystem::remove(data.path / "deleted.png");

    int frames = 0;
    run([&](int frame) {
        if (frame == 1) platform.ads.enable_banner({0, 652});
        if (frame == 3) platform.ads.show_interstitial();
        // Goes on through frame 5 and quits at 6. If the failed interstitial held the game back,
        // the count would stop short of 6 and has_quit() would end the run by itself.
        return (frames = frame) < 6;
    });
    EXPECT_EQ(frames, 6);
    // White means that neither a banner nor an overlay's dim layer lies on the corner.
    EXPECT_EQ(brightness(), 255);
    // One line for each picture, not one for each frame in which it fails.
    EXPECT_EQ(log.lines(), 2) << log.text();
    EXPECT_FALSE(platform.ads.interstitial_available());
}

TEST_F(RunningHost, PlaysASoundOnceToItsEnd) {
    launch().audio.play(page_turn_sound);
    // Makes sure that the sound was started; without it the test would also pass in silence.
    ASSERT_NE(Mix_GetChunk(0), nullptr);
    run([](int /*frame*/) { return Mix_Playing(-1) > 0; });
    // A sound that repeated would still be playing when has_quit() cuts the run short, and would
    // fail here.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace hotcargo::test
