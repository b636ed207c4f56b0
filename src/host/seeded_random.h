// Random numbers that are the same for one seed on every machine.
#pragma once

#include <cstdint>
#include <random>

#include "platform/platform.h"

namespace hotcargo::host {

// Built on the engine's raw bits, since the standard distributions differ between libraries.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    double uniform(double low, double high) override { return low + (high - low) * fraction(); }
    int choose(int count) override { return static_cast<int>(fraction() * count); }

private:
    // From 0 up to but not including 1, in 2^53 steps.
    double fraction() { return static_cast<double>(engine_() >> 11U) * 0x1p-53; }

    std::mt19937_64 engine_;
};

}  // namespace hotcargo::host
