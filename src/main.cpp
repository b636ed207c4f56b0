// Joins the game to the host that runs it.
#include <exception>
#include <iostream>

#include <SDL_main.h>

#include "app/hot_cargo.h"
#include "host/command_line.h"
#include "host/host.h"
#include "host/log.h"
#include "shared/art.h"
#include "shared/mode_table.h"
#include "shared/tap_feedback.h"

namespace hotcargo {
namespace {

host::Manifest manifest() {
    // The boards start empty and are filled from the mode table, in its order.
    host::Manifest needs{art::all(), {all_sounds.begin(), all_sounds.end()}, {}};
    for (const ModeInfo& mode : mode_table) needs.boards.push_back({mode.key, mode.title});
    return needs;
}

void run(const host::CommandLine& options) {
    // Help wins if both options are set, and neither branch builds a host.
    if (options.help) {
        std::cout << host::usage;
    } else if (options.version) {
        std::cout << "hotcargo " HOTCARGO_VERSION "\n";
    } else {
        host::Host host(options, manifest());
        // The game is built on the host's platform, so the host is declared first and thus
        // destroyed last.
        HotCargo game(host.platform());
        host.run(game);
    }
}

}  // namespace
}  // namespace hotcargo

int main(int argc, char* argv[]) {
    try {
        // Skips the program's name, which argv[0] holds.
        hotcargo::run(hotcargo::host::parse_command_line({argv + 1, argv + argc}));
        return 0;
    } catch (const std::exception& error) {
        // The stack has unwound by now, so a host or game that was built is already destroyed.
        hotcargo::host::log_line(error.what());
        return 1;
    }
}
