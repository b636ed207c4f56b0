// Tells when each game frame is due: thirty a second, with no drift and no burst after a stall.
#pragma once

#include <chrono>
#include <cstdint>
#include <ratio>

#include "platform/program.h"

namespace hotcargo::host {

class FrameClock {
public:
    using Time = std::chrono::steady_clock::time_point;

    explicit FrameClock(Time start) : epoch_(start) {}

    // When the frame after the one just run is due. Frames are counted from a fixed moment, so
    // small delays never add up; time lost to a stall is written off instead of caught up.
    Time next_frame(Time now) {
        const Time due = epoch_ + std::chrono::duration_cast<Time::duration>(++frames_);
        if (now < due + Frames(1)) return due;

        epoch_ = now;
        frames_ = {};
        return now;
    }

private:
    using Frames = std::chrono::duration<std::int64_t, std::ratio<1, frames_per_second>>;

    Time epoch_;
    Frames frames_{};
};

}  // namespace hotcargo::host
