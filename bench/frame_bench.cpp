// The two costs of a frame: running the game (budget 50 µs) and painting it (budget 5 ms).
#include <vector>

#include <benchmark/benchmark.h>

#include "host/sdl/painter.h"
#include "support/player.h"

namespace hotcargo::test {
namespace {

void make_rich(Player& player) {
    GameState& state = player.state();
    state.money = 912'345'678'901;
    state.debt = 9'876'543'210'123;
    state.tiers.values.fill(true);
    state.safehouseowned = true;
    player.wait();
}

// All 24 rows, the garage, a buy dialog, three events and the small menu, all at once.
void busiest_city_frame(benchmark::State& timer) {
    Player player(Mode::days180);
    make_rich(player);
    player.tap(slot1);
    player.ctrl().garage = true;
    player.ctrl().smallmenu = true;
    player.ctrl().random_slots = {Event::canadian_prime, Event::railgun, Event::detroit_gun_bans};
    player.state().randomevents = true;

    for ([[maybe_unused]] auto round : timer) player.wait();
    timer.counters["commands"] = static_cast<double>(player.draw_list().commands.size());
}
BENCHMARK(busiest_city_frame)->Unit(benchmark::kMicrosecond);

// Every round starts with empty caches at the frame before the turn, so that it also pays for
// loading the new page's pictures and setting its texts.
void paint_a_page_turn_frame(benchmark::State& timer) {
    Player player(Mode::days180);
    player.device.random.seeded.emplace(1);
    player.travel_to(Room::cuba);
    make_rich(player);

    std::vector<DrawList> frames{player.draw_list()};
    for (player.state().page = 2; player.view().x < 480; frames.push_back(player.draw_list())) {
        player.wait();
    }

    const host::Assets assets(HOTCARGO_ASSETS);
    const host::Surface screen(
        SDL_CreateRGBSurfaceWithFormat(0, 480, 720, 32, SDL_PIXELFORMAT_XRGB8888));
    const host::Handle<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateSoftwareRenderer(screen.get()));
    host::Painter painter(*renderer, assets);

    while (timer.KeepRunningBatch(std::ssize(frames) - 1)) {
        timer.PauseTiming();
        painter.forget_textures();
        painter.paint({frames.data(), 1});
        timer.ResumeTiming();
        for (const DrawList& frame : std::span(frames).subspan(1)) painter.paint({&frame, 1});
    }
}
BENCHMARK(paint_a_page_turn_frame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hotcargo::test
