/*
 * Plays short rumbles on the first haptic device that opens and can rumble. The first pulse
 * searches for it, and the outcome, found or not, stands for every later pulse.
 */
#include "host/sdl/rumble_haptics.h"

namespace hotcargo::host {

void RumbleHaptics::pulse(double strength) {
    constexpr Uint32 milliseconds = 25;
    if (!searched_) find_vibrator();
    if (vibrator_)
        SDL_HapticRumblePlay(vibrator_.get(), static_cast<float>(strength), milliseconds);
}

void RumbleHaptics::find_vibrator() {
    searched_ = true;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;

    for (int device = 0; device < SDL_NumHaptics() && !vibrator_; ++device) {
        vibrator_.reset(SDL_HapticOpen(device));
        // A device that opens but cannot rumble is closed again, and the loop tries the next.
        if (vibrator_ && SDL_HapticRumbleInit(vibrator_.get()) != 0) vibrator_.reset();
    }
}

}  // namespace hotcargo::host
