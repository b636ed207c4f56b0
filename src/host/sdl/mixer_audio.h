// Sound through SDL_mixer. Without a sound device the game plays on in silence.
#pragma once

#include <map>
#include <string_view>

#include <SDL_mixer.h>

#include "host/sdl/assets.h"
#include "host/sdl/handles.h"
#include "platform/platform.h"

namespace hotcargo::host {

// The device is opened by the first sound, so a game with sound off never pays for it.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Assets& assets) : assets_(assets) {}
    ~MixerAudio() override;

    void play(Sound sound) override;
    void stop(Sound sound) override;
    void stop_all() override;

private:
    enum class Device { untried, open, missing };

    void open_device();
    Mix_Chunk* chunk(Sound sound);

    const Assets& assets_;
    Device device_ = Device::untried;
    std::map<std::string_view, Handle<Mix_Chunk, Mix_FreeChunk>> chunks_;
};

}  // namespace hotcargo::host
