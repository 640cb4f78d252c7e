#include "host/desktop/audio.h"

namespace sporivex {

Audio::Audio(Resources& resources)
    : resources_(resources),
      isOpen_(system_.isRunning() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {}

Audio::~Audio() {
    if (!isOpen_) return;
    Mix_HaltMusic(); // or freeing it would wait for a fade to end
    music_.reset();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
}

void Audio::load(std::string_view path) {
    if (!isOpen_) return;
    auto& effect = effects_[std::string(path)];
    effect.reset(Mix_LoadWAV(resources_.fileOf(path).c_str()));
    if (!effect) resources_.reportUnusable(path);
}

void Audio::play(std::string_view path) {
    const auto effect = effects_.find(path);
    if (effect != effects_.end() && effect->second) Mix_PlayChannel(-1, effect->second.get(), 0);
}

void Audio::play(const Stream& stream) {
    if (!isOpen_) return;
    music_.reset(Mix_LoadMUS(resources_.fileOf(stream.path).c_str()));
    Mix_VolumeMusic(static_cast<int>(stream.volume * MIX_MAX_VOLUME));
    if (!music_ || Mix_FadeInMusic(music_.get(), -1, static_cast<int>(stream.fadeIn.count())) != 0) {
        resources_.reportUnusable(stream.path);
    }
}

void Audio::fadeOutStream(Millis time) {
    if (music_) Mix_FadeOutMusic(static_cast<int>(time.count()));
}

} // namespace sporivex
