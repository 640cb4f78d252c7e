/*
 * Plays effects and looping-free repeats or background music through the stage's host. The
 * constructor publishes its object through `state`, whose timers drive the repeats and the delayed
 * music release, so it must exist before music or repeats are requested.
 */
#include "globals/sound.h"

#include "globals/globals.h"
#include "platform/stage.h"

namespace sporivex {
namespace {

constexpr int musicChannel = 32;

SoundSystem* state = nullptr;

} // namespace

SoundSystem::SoundSystem() {
    state = this;
    stage().host.loadSound(sndClick.path);
    stage().host.loadSound(sndAlarm.path);
}

SoundSystem::~SoundSystem() { state = nullptr; }

void G_audioPlay(Sound sound, int repeats) {
    if (!G_isSoundOn) return;
    const auto play = [sound] { stage().host.playSound(sound.path); };
    // These come on top of the immediate play below: `repeats` of 2 gives three plays in all.
    if (repeats > 0) state->repeats = state->timers.every(1s, repeats, play);
    play();
}

void G_audioStop() { state->timers.cancel(state->repeats); }

bool G_playMusic() {
    if (state->timers.isPending(state->musicRelease)) {
        // The music was stopped a moment ago and is still loaded: it stays, and fades in again.
        state->timers.cancel(state->musicRelease);
    } else if (state->isMusicLoaded) {
        return false;
    }
    state->isMusicLoaded = true;
    stage().host.playStream({.path = "sound/bkgsound.mp3", .channel = musicChannel, .volume = 1, .fadeIn = 1s});
    return true;
}

bool G_stopMusic() {
    if (!state->isMusicLoaded) return false;
    // It is already fading out.
    if (state->timers.isPending(state->musicRelease)) return true;
    stage().host.fadeOutStream(musicChannel, 500ms);
    // Waiting 800 ms lets the 500 ms fade finish first. Until then the pending handle lets
    // G_playMusic take the music back.
    state->musicRelease = state->timers.after(800ms, [] {
        stage().host.releaseStream(musicChannel);
        state->isMusicLoaded = false;
    });
    return true;
}

} // namespace sporivex
