#pragma once

#include "platform/timeline.h"

namespace sporivex {

struct Sound {
    std::string_view path;
};

inline constexpr Sound sndClick{"sound/buttonsound.wav"};
inline constexpr Sound sndAlarm{"sound/alarm.wav"};

/// Plays a sound if sound is on, and `repeats` more times, a second apart.
void G_audioPlay(Sound sound, int repeats = 0);
/// Cancels the repeats still to come.
void G_audioStop();
/// Fades the music in; false, and no change, while it plays. Music that is being released is kept and faded in
/// again.
bool G_playMusic();
/// Fades the music out and releases it a little later; false when none is loaded.
bool G_stopMusic();

/// The state behind the functions above, which work while one of these exists.
struct SoundSystem {
    SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;
    ~SoundSystem();

    Scheduler timers;
    Handle repeats{};
    Handle musicRelease{};
    bool isMusicLoaded = false;
};

} // namespace sporivex
