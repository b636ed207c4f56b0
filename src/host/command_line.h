// The program's flags.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace hotcargo::host {

// The text keeps the layout of the raw string, line breaks included. parse_command_line does not
// read it, so a new flag has to be added in both.
inline constexpr std::string_view usage =
    R"(Usage: hotcargo [--data-dir DIR] [--seed N]

Hot Cargo: buy low, travel, sell high, and stay ahead of the loan shark.

  --data-dir DIR  keep the saved game and the settings in DIR
                  (default: your data folder)
  --seed N        seed the random numbers with N (default: from the system)
  --help          show this text
  --version       show the version

Tap or click to play. Esc or Backspace goes back, and M opens the menu.
)";

struct CommandLine {
    std::optional<std::filesystem::path> data_dir;
    // Empty means that Host draws a seed from the system. A plain number could not tell that from
    // --seed 0, which is a seed like any other.
    std::optional<std::uint64_t> seed;
    bool help = false;
    bool version = false;
};

// Throws std::runtime_error at a flag that makes no sense.
CommandLine parse_command_line(const std::vector<std::string_view>& args);

}  // namespace hotcargo::host
