/*
 * Turns the argument list into a CommandLine in one pass from left to right, so a repeated flag
 * keeps its last value. The first bad argument throws, whatever came before it, --help included.
 */
#include "host/command_line.h"

#include <charconv>
#include <stdexcept>
#include <string>

namespace hotcargo::host {
namespace {

[[noreturn]] void refuse(const std::string& complaint) {
    throw std::runtime_error(complaint + " (try --help)");
}

std::uint64_t parse_seed(std::string_view text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed);
    // The whole text must be used up: 12x stops at the x and is refused, as are a minus sign and a
    // number beyond 64 bits.
    if (error != std::errc{} || stop != end) {
        refuse("--seed takes a whole number from 0 up, not '" + std::string(text) + "'");
    }
    return seed;
}

}  // namespace

CommandLine parse_command_line(const std::vector<std::string_view>& args) {
    CommandLine options;
    for (auto arg = args.begin(); arg != args.end(); ++arg) {
        const std::string flag(*arg);
        // Moves the loop's own iterator, so the value is not read as a flag in the next round.
        const auto value = [&] {
            if (++arg == args.end() || arg->empty()) refuse(flag + " needs a value");
            return *arg;
        };

        if (flag == "--data-dir") {
            options.data_dir = value();
        } else if (flag == "--seed") {
            options.seed = parse_seed(value());
        } else if (flag == "--help") {
            options.help = true;
        } else if (flag == "--version") {
            options.version = true;
        } else {
            refuse("unknown flag '" + flag + "'");
        }
    }
    return options;
}

}  // namespace hotcargo::host
