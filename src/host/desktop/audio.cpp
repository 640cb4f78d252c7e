#include "host/desktop/audio.h"

#include <algorithm>

namespace sporivex {

Audio::~Audio() {
    if (music_) Mix_HaltMusic(); // or freeing it would wait for a fade to end
    music_.reset();
    effects_.clear();
    if (isOpen_) Mix_CloseAudio();
    Mix_Quit();
}

void Audio::beginPlaying() {
    if (!isHeld_) return;
    isHeld_ = false;
    for (const std::string& path : heldEffects_) loadNow(path);
    heldEffects_.clear();
    if (heldStream_) {
        auto [path, stream] = *std::exchange(heldStream_, std::nullopt);
        stream.path = path;
        playNow(stream);
    }
}

bool Audio::wake() {
    if (!system_) {
        system_.emplace(SDL_INIT_AUDIO);
        hasDevice_ = system_->isRunning();
    }
    // The format is fixed, so that the effects stay valid from one opening to the next.
    if (hasDevice_ && !isOpen_)
        hasDevice_ = isOpen_ = Mix_OpenAudioDevice(44100, MIX_DEFAULT_FORMAT, 2, 1024, nullptr, 0) == 0;
    lastUse_ = Clock::now();
    return isOpen_;
}

std::optional<Millis> Audio::restWhenSilent() {
    constexpr std::chrono::seconds patience{5};
    if (!isOpen_ || music_) return std::nullopt;
    const auto left = std::chrono::ceil<Millis>(lastUse_ + patience - Clock::now());
    if (left.count() > 0) return left;
    Mix_CloseAudio();
    isOpen_ = false;
    return std::nullopt;
}

void Audio::load(std::string_view path) {
    if (isHeld_) {
        heldEffects_.emplace_back(path);
    } else {
        loadNow(std::string(path));
    }
}

void Audio::loadNow(const std::string& path) {
    if (!wake()) return;
    auto& effect = effects_[path];
    effect.reset(Mix_LoadWAV(resources_.fileOf(path).c_str()));
    if (!effect) resources_.reportUnusable(path);
}

void Audio::play(std::string_view path) {
    const auto effect = effects_.find(path);
    if (effect != effects_.end() && effect->second && wake()) Mix_PlayChannel(-1, effect->second.get(), 0);
}

void Audio::play(const Stream& stream) {
    if (isHeld_) {
        heldStream_.emplace(stream.path, stream);
    } else {
        playNow(stream);
    }
}

void Audio::playNow(const Stream& stream) {
    if (!wake()) return;
    // The same music asked for again while it fades out goes on from where it is. Halting it first also
    // keeps the mixer from waiting for the fade to end.
    double position = 0;
    if (music_ && musicPath_ == stream.path && Mix_PlayingMusic()) {
        position = std::max(0.0, Mix_GetMusicPosition(music_.get()));
        Mix_HaltMusic();
    } else {
        if (music_) Mix_HaltMusic();
        music_.reset(Mix_LoadMUS(resources_.fileOf(stream.path).c_str()));
        musicPath_ = stream.path;
    }
    Mix_VolumeMusic(static_cast<int>(stream.volume * MIX_MAX_VOLUME));
    if (!music_ || Mix_FadeInMusicPos(music_.get(), -1, static_cast<int>(stream.fadeIn.count()), position) != 0) {
        resources_.reportUnusable(stream.path);
    }
}

void Audio::releaseStream() {
    heldStream_.reset();
    music_.reset();
}

void Audio::fadeOutStream(Millis time) {
    heldStream_.reset();
    if (music_) Mix_FadeOutMusic(static_cast<int>(time.count()));
}

} // namespace sporivex
