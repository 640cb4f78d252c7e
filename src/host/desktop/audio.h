#pragma once

#include "host/desktop/drawing/resources.h"
#include "platform/host.h"

#include <SDL_mixer.h>

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace sporivex {

/// Effects and one music stream. Without an audio device everything is silent.
/// Until the first frame shows, sounds are only noted: opening the device would hold that frame up.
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
    void releaseStream();

    /// Opens the device, and loads and starts what was asked for while the first frame was being made.
    void beginPlaying();

    /// An open device keeps a thread mixing silence, so it is closed some seconds after the last sound.
    /// Answers how soon to ask again, if at all.
    std::optional<Millis> restWhenSilent();

private:
    using Clock = std::chrono::steady_clock;

    /// Answers whether there is a device.
    bool wake();

    void loadNow(const std::string& path);
    void playNow(const Stream& stream);

    Resources& resources_;
    std::optional<SdlSystem> system_;
    bool hasDevice_ = true;
    bool isHeld_ = true;
    std::vector<std::string> heldEffects_;
    std::optional<std::pair<std::string, Stream>> heldStream_;
    bool isOpen_ = false;
    Clock::time_point lastUse_;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>, std::less<>> effects_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
    std::string musicPath_;
};

} // namespace sporivex
