#pragma once

// The four chromosomes that the mitosis lessons follow: a long pair and a short pair of homologs.

#include "kit/chromosome.h"

namespace sporivex::art::mite {

struct Chromosome {
    const char* name;
    Color color;
    /// Of a condensed chromatid, in a picture at scale 1.
    double length;
    Banding banding;

    /// Without a bead at the centromere: the pages lay one over each pair of sisters.
    ChromatidStyle chromatid(double scale = 1) const {
        return {
            .color = color, .width = 11.8 * scale, .banding = banding, .stretches = {}, .showsCentromere = false};
    }
    ChromatinStyle chromatin(double scale = 1) const {
        return {.color = color,
                .width = 11.5 * scale,
                .thread = 2.5 * scale,
                .pitch = 8.2 * scale,
                .seed = banding.pattern,
                .stretches = {}};
    }
};

/// The condensed chromatids' pictures draw the long arm shorter than `length` by this share of it.
inline constexpr double shorterLongArm = 0.1;

inline constexpr Banding longBanding{.centromere = 0.235, .pattern = 3, .bands = 6};
inline constexpr Banding shortBanding{.centromere = 0.41, .pattern = 8, .bands = 5};

inline constexpr Chromosome darkPurple{"darkpurple", palette::darkPurple, 82, longBanding};
inline constexpr Chromosome purple{"purple", palette::purple, 82, longBanding};
inline constexpr Chromosome darkPink{"darkpink", palette::darkPink, 68, shortBanding};
inline constexpr Chromosome pink{"pink", palette::pink, 68, shortBanding};

} // namespace sporivex::art::mite
