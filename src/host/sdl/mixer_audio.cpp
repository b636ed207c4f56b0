/*
 * Opens the device at the first play and loads each sound when it is first needed, keeping it in
 * chunks_ under its name. The keys are views, so the names must outlive this object.
 */
#include "host/sdl/mixer_audio.h"

#include "host/log.h"

namespace hotcargo::host {

MixerAudio::~MixerAudio() {
    // Chunks must be freed while the mixer is open, and as a member the map would go only after
    // this body.
    chunks_.clear();
    if (device_ == Device::open) Mix_CloseAudio();
}

void MixerAudio::play(Sound sound) {
    if (device_ == Device::untried) open_device();
    if (device_ == Device::open) Mix_PlayChannel(-1, chunk(sound), 0);
}

void MixerAudio::stop(Sound sound) {
    if (device_ != Device::open) return;
    for (int channel = 0; channel < MIX_CHANNELS; ++channel) {
        if (Mix_GetChunk(channel) == chunk(sound)) Mix_HaltChannel(channel);
    }
}

void MixerAudio::stop_all() {
    if (device_ == Device::open) Mix_HaltChannel(-1);
}

void MixerAudio::open_device() {
    constexpr int sample_rate = 44'100;
    constexpr int buffer_samples = 1024;
    const bool opened = Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, buffer_samples) == 0;
    // A failed opening is final: device_ leaves untried, so it is logged once and not tried again.
    device_ = opened ? Device::open : Device::missing;
    if (!opened) log_line(std::string("playing without sound: ") + Mix_GetError());
}

Mix_Chunk* MixerAudio::chunk(Sound sound) {
    const auto [entry, is_new] = chunks_.try_emplace(sound.name);
    // A file that fails to load keeps its null entry, so it too is tried and logged once.
    if (is_new) {
        const std::filesystem::path file = assets_.sound(sound);
        entry->second.reset(Mix_LoadWAV(file.c_str()));
        if (!entry->second) log_line("cannot load " + file.string() + ": " + Mix_GetError());
    }
    return entry->second.get();
}

}  // namespace hotcargo::host
