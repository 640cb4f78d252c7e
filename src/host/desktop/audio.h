#pragma once

#include "host/desktop/drawing/resources.h"
#include "platform/host.h"

#include <SDL_mixer.h>

#include <map>

namespace sporivex {

/// Effects and one music stream. Without an audio device everything is silent.
class Audio {
public:
    explicit Audio(Resources& resources) : resources_(resources) {}
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;
    ~Audio();

    void load(std::string_view path);
    void play(std::string_view path);
    /// The mixer keeps music on a channel of its own, so the stream's channel number is not needed.
    void play(const Stream& stream);
    void fadeOutStream(Millis time);
    void releaseStream() { music_.reset(); }

    /// An open device keeps a thread mixing silence, so it is closed some seconds after the last sound.
    /// Answers how soon to ask again, if at all.
    std::optional<Millis> restWhenSilent();

private:
    using Clock = std::chrono::steady_clock;

    /// Answers whether there is a device.
    bool wake();

    Resources& resources_;
    SdlSystem system_{SDL_INIT_AUDIO};
    bool hasDevice_ = system_.isRunning();
    bool isOpen_ = false;
    Clock::time_point lastUse_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

} // namespace sporivex
