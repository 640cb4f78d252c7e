/*
 * Synthesises two short effects and a looping piece of music from sine waves and writes them as
 * WAV and MP3. Each sound is composed by adding notes into a buffer of doubles, which may go well
 * beyond 1 during mixing. Only withPeak() brings the mix into the range of 16-bit samples, so it
 * has to come after the last note. The samples then go to one of the two file writers.
 */
#include "studio/sounds.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <vector>

namespace sporivex::art {
namespace {

constexpr int sampleRate = 44100;

using Samples = std::vector<double>;

// Both times are divisors in addNote(), so neither may be 0. A partial's place in the list is its
// harmonic number: in {1, 0.2, 0, 0.12} the 0 silences the third harmonic so that 0.12 falls on
// the fourth.
struct Voice {
    double attack; ///< seconds
    double decay;  ///< seconds to fall to about a third
    /// The strength of the fundamental and of each overtone.
    std::vector<double> partials;
};

std::size_t samplesIn(double seconds) { return static_cast<std::size_t>(seconds * sampleRate); }

/// What rings past the end of the track comes round to its start, so a loop has no seam.
void addNote(Samples& track, const Voice& voice, int midiKey, double start, double length, double loudness) {
    const double hertz = 440 * std::exp2((midiKey - 69) / 12.0);
    for (std::size_t i = 0; i < samplesIn(length); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // A straight rise from 0, an exponential decay, and a fade over the last quarter, where 4
        // * (1 - t / length) drops below 1: a note of 2 seconds begins to fade at 1.5. Without the
        // two ramps the note would click at its ends.
        const double envelope =
            std::min(1.0, t / voice.attack) * std::exp(-t / voice.decay) * std::min(1.0, 4 * (1 - t / length));
        double wave = 0;
        double harmonic = 1;
        for (const double strength : voice.partials)
            wave += strength * std::sin(2 * std::numbers::pi * hertz * harmonic++ * t);
        track[(samplesIn(start) + i) % track.size()] += loudness * envelope * wave;
    }
}

// Scales the whole mix so that its loudest sample lands on `peak` of full scale; 0.6 gives about
// 19660 of 32767. The track needs at least one sample other than 0, since the loudest one is the
// divisor.
std::vector<short> withPeak(const Samples& track, double peak) {
    double loudest = 0;
    for (const double sample : track) loudest = std::max(loudest, std::abs(sample));
    std::vector<short> pcm;
    pcm.reserve(track.size());
    for (const double sample : track) pcm.push_back(static_cast<short>(sample / loudest * peak * 32767));
    return pcm;
}

std::vector<short> click() {
    Samples track(samplesIn(0.08));
    addNote(track, {0.001, 0.012, {1, 0.25}}, 81, 0, 0.08, 1);
    addNote(track, {0.001, 0.02, {1}}, 69, 0, 0.08, 0.6);
    return withPeak(track, 0.6);
}

/// A rising major chord, like a small glockenspiel.
std::vector<short> alarm() {
    Samples track(samplesIn(0.85));
    double start = 0;
    for (const int key : {72, 76, 79, 84}) {
        // Every note rings until the common end at 0.85 seconds, the last from 0.36 on, so none
        // comes round to the start.
        addNote(track, {0.004, 0.18, {1, 0.2, 0, 0.12}}, key, start, 0.85 - start, 1);
        start += 0.12;
    }
    return withPeak(track, 0.7);
}

/// Sixteen slow bars in C major: held chords, a broken chord over them, and a tune.
std::vector<short> music() {
    // At 64 beats a minute, sixteen bars of four beats last 60 seconds.
    constexpr double beat = 60.0 / 64;
    constexpr int rest = 0;
    using Chord = std::array<int, 3>;
    struct Bar {
        Chord chord;
        std::array<int, 4> tune;
    };
    constexpr Chord c{48, 55, 64};
    constexpr Chord aMinor{45, 52, 60};
    constexpr Chord f{41, 48, 57};
    constexpr Chord g{43, 50, 59};
    constexpr Chord eMinor{40, 47, 55};
    constexpr Chord dMinor{38, 45, 53};
    constexpr std::array<Bar, 16> bars{{{c, {76, rest, 79, 76}},
                                        {aMinor, {72, rest, rest, 74}},
                                        {f, {76, 77, 76, 72}},
                                        {g, {74, rest, rest, rest}},
                                        {c, {76, rest, 79, 81}},
                                        {eMinor, {79, rest, 76, rest}},
                                        {f, {77, 76, 72, 69}},
                                        {g, {71, rest, 74, rest}},
                                        {aMinor, {81, rest, 79, 76}},
                                        {eMinor, {79, rest, rest, 76}},
                                        {f, {77, rest, 81, 84}},
                                        {c, {79, rest, rest, rest}},
                                        {dMinor, {77, rest, 76, 74}},
                                        {aMinor, {72, rest, 76, rest}},
                                        {f, {69, 72, 77, 76}},
                                        {g, {74, rest, 71, rest}}}};
    const Voice pad{0.9, 6, {1, 0.3, 0.1}};
    const Voice harp{0.008, 0.6, {1, 0.3, 0.08}};
    const Voice bell{0.015, 1.1, {1, 0.15, 0.05, 0.03}};

    Samples track(samplesIn(4 * beat * bars.size()));
    double start = 0;
    for (const Bar& bar : bars) {
        // A beat longer than the bar, so each chord fades out under the next, and the last one
        // under the first.
        for (const int key : bar.chord) addNote(track, pad, key, start, 5 * beat, 0.35);
        for (std::size_t i = 0; i < 8; ++i) {
            // The index runs 0, 1, 2, 1 twice a bar, an octave above the held chord: for `c` that
            // is keys 60, 67, 76, 67.
            addNote(track, harp, bar.chord.at(i % 4 == 3 ? 1 : i % 4) + 12,
                    start + static_cast<double>(i) * beat / 2, 2, 0.22);
        }
        for (const int key : bar.tune) {
            if (key != rest) addNote(track, bell, key, start, 3.5, 0.6);
            if (key != rest) addNote(track, bell, key, start + 0.75 * beat, 3, 0.12); // its echo
            start += beat;
        }
    }
    return withPeak(track, 0.2);
}

std::ofstream create(const std::filesystem::path& file) {
    std::ofstream out(file, std::ios::binary);
    // If the file could not be opened, this call throws at once, as the fail bit is already set.
    out.exceptions(std::ios::failbit | std::ios::badbit);
    return out;
}

void writeWav(const std::filesystem::path& file, const std::vector<short>& pcm) {
    auto out = create(file);
    const auto put = [&out](std::size_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i) & 255U));
    };
    out << "RIFF";
    // Counts what follows this field: 4 bytes of WAVE, 24 of format chunk, 8 of data header, and
    // two a sample.
    put(36 + 2 * pcm.size(), 4);
    out << "WAVEfmt ";
    // Header length, PCM, mono, samples and bytes a second, bytes and bits a sample.
    for (const auto& [value, bytes] :
         {std::pair{16, 4}, {1, 2}, {1, 2}, {sampleRate, 4}, {2 * sampleRate, 4}, {2, 2}, {16, 2}}) {
        put(static_cast<std::size_t>(value), bytes);
    }
    out << "data";
    put(2 * pcm.size(), 4);
    for (const short sample : pcm) put(static_cast<unsigned short>(sample), 2);
}

void writeMp3(const std::filesystem::path& file, const std::vector<short>& pcm) {
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_VBR(lame.get(), vbr_default);
    lame_set_VBR_q(lame.get(), 5);
    lame_init_params(lame.get());

    std::vector<unsigned char> mp3(pcm.size() * 2 + 7200);
    // The 0 turns off LAME's own check of the room left, so the vector must hold the whole piece
    // and the flush.
    int size = lame_encode_buffer(lame.get(), pcm.data(), nullptr, static_cast<int>(pcm.size()), mp3.data(), 0);
    if (size < 0) throw std::runtime_error("cannot encode " + file.string());
    size += lame_encode_flush(lame.get(), mp3.data() + size, 0);
    // The first frame tells a player how much padding to skip, which keeps the loop gapless.
    lame_get_lametag_frame(lame.get(), mp3.data(), mp3.size());
    // Opened only now, so a failed encoding leaves an earlier file as it was.
    create(file).write(reinterpret_cast<const char*>(mp3.data()), size);
}

} // namespace

void writeSounds(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    writeWav(folder / "buttonsound.wav", click());
    writeWav(folder / "alarm.wav", alarm());
    writeMp3(folder / "bkgsound.mp3", music());
}

} // namespace sporivex::art
