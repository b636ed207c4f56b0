// Haptic pulses through SDL's rumble. Without a vibrator the game plays on.
#pragma once

#include "host/sdl/handles.h"
#include "platform/platform.h"

namespace hotcargo::host {

class RumbleHaptics final : public Haptics {
public:
    void pulse(double strength) override;

private:
    void find_vibrator();

    bool searched_ = false;
    Handle<SDL_Haptic, SDL_HapticClose> vibrator_;
};

}  // namespace hotcargo::host
