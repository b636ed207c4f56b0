/*
 * Sets up the window, storage and services, hands them to the game as a Platform, and runs the
 * frame loop. Each round reads the waiting events, lets the overlay take or pass the input, runs
 * the game on what is passed, paints if something changed, flushes the settings and sleeps until
 * the next frame is due. The overlay can also supply a picture that takes the banner's place.
 */
#include "host/host.h"

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "host/frame_clock.h"
#include "host/log.h"
#include "host/sdl/pictures.h"
#include "host/services/browser.h"
#include "host/services/message_card.h"
#include "host/storage/ini_text.h"

namespace hotcargo::host {
namespace {

Assets checked_assets(const Manifest& manifest) {
    Assets assets = Assets::locate();
    assets.require(manifest.sprites, manifest.sounds);
    assets.require(std::array{leaderboard_panel, message_card}, {});
    return assets;
}

std::filesystem::path users_data_folder() {
    const Handle<char, SDL_free> path(
        required(SDL_GetPrefPath("", "hotcargo"), "find your data folder"));
    return path.get();
}

std::uint64_t system_seed() {
    std::random_device device;
    // Each draw gives 32 bits: the first is widened and moved to the upper half, the second fills
    // the lower. Without the widening, the shift would be as wide as the type and undefined.
    return std::uint64_t{device()} << 32U | device();
}

// A relative path starts from the data folder.
std::optional<Poster> find_poster(const Document& services, const DiskFolder& folder,
                                  const std::string& role) {
    const std::string_view name = services.text("ads", role).value_or("");
    if (name.empty()) return std::nullopt;

    const std::filesystem::path file = folder.path() / name;
    if (const auto size = measure_picture(file)) return Poster{file, *size};
    log_line("cannot load the " + role + " picture " + file.string());
    return std::nullopt;
}

}  // namespace

// Members are built in the order the class declares them, not the order written here. Several use
// earlier ones: folder_ must precede lock_, settings_ and saves_, window_ must precede painter_,
// and services_ must precede ads_.
Host::Host(const CommandLine& options, const Manifest& manifest)
    : assets_(checked_assets(manifest)),
      folder_(options.data_dir ? *options.data_dir : users_data_folder()),
      lock_(folder_.path()),
      window_(assets_.icon()),
      events_(window_),
      painter_(window_.renderer(), assets_),
      audio_(assets_),
      random_(options.seed ? *options.seed : system_seed()),
      settings_(folder_),
      saves_(folder_),
      services_(parse_ini(folder_.read("services.ini").value_or(""))),
      leaderboard_(folder_, overlay_, services_, manifest.boards),
      ads_(overlay_, find_poster(services_, folder_, "banner"),
           find_poster(services_, folder_, "interstitial")),
      analytics_(folder_),
      links_(overlay_, services_, open_in_browser) {
    // A limit on file sizes is to fail a write like any other, not end the game.
    static_cast<void>(std::signal(SIGXFSZ, SIG_IGN));
}

Platform Host::platform() {
    return {audio_, haptics_, settings_, saves_, random_, leaderboard_, ads_, analytics_, links_};
}

void Host::run(Program& program) {
    using Clock = std::chrono::steady_clock;
    FrameClock clock(Clock::now());

    for (read_events(); !events_.closed() && !program.has_quit(); read_events()) {
        if (const auto input = overlay_.filter(events_.next_frame())) program.run_frame(*input);
        paint_if_changed(program.draw_list());
        settings_.flush();
        std::this_thread::sleep_until(clock.next_frame(Clock::now()));
    }
}

// Does not return while the window is out of sight, so that no game time passes then.
void Host::read_events() {
    SDL_Event event;
    while (!events_.closed()) {
        // Waiting blocks until an event arrives, and out_of_sight is asked again after each one,
        // so the loop turns to polling once the window is back.
        const int got = events_.out_of_sight() ? SDL_WaitEvent(&event) : SDL_PollEvent(&event);
        if (got == 0) break;
        events_.read(event);
    }
}

void Host::paint_if_changed(const DrawList& game) {
    if (events_.take_device_reset()) painter_.forget_textures();

    DrawList cover = overlay_.picture() ? *overlay_.picture() : ads_.banner();
    // take_exposure stands first so that it is called every time; after the comparisons, a changed
    // picture would skip it.
    if (!events_.take_exposure() && game == painted_[0] && cover == painted_[1]) return;

    painted_[0] = game;
    painted_[1] = std::move(cover);
    try {
        painter_.paint(painted_);
    } catch (const UnusablePicture& picture) {
        // Only an advertisement can be given up; a failure in any other picture goes on to the
        // caller.
        if (!ads_.withdraw(picture.file)) throw;
        log_line("dropping the advertisement " + picture.file + " (" + picture.what() + ')');
        painted_ = {};  // so that the next frame is painted without it
    }
}

}  // namespace hotcargo::host
