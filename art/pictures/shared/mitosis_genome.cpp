// The chromosomes of the mitosis lessons, loose and condensed.

#include "pictures/shared/mitosis_genome.h"

#include "studio/album.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace sporivex::art {
namespace {

/// Standing in its box, the long arm drawn `shorter` than the box allows: the long pair, lined up on the
/// plate, would otherwise touch the membrane below them, and the short pair is shortened alike, so that it
/// stays as much shorter. The centromere stays where the pages put its bead.
Drawing condensed(const mite::Chromosome& chromosome, double shorter = 0) {
    return [=](Canvas& c) {
        const double half = chromosome.length / 2;
        ChromatidStyle style = chromosome.chromatid();
        const double drawn = chromosome.length - shorter;
        style.banding.centromere = chromosome.banding.centromere * chromosome.length / drawn;
        chromatid(c, Path::line({0, -half}, {0, half - shorter}), style);
    };
}

/// How wide a loose coil is. A thread and its copy stand a little more than this apart, as one chromosome, while
/// the next pair stands further off: each colour's coil leans to the side of its box away from its neighbours
/// (`lean`), which widens the gaps between pairs and leaves those within them as they are.
constexpr double looseCoil = 10;

/// Standing in its box, `lean` off its middle. Its lower end stops `shorter` short of the box, so that where a
/// thread coils up into a chromatid it stays within it.
Drawing loose(const mite::Chromosome& chromosome, double lean, double shorter = 0) {
    return [=](Canvas& c) {
        const double half = c.size().height / 2 - 4.5;
        ChromatinStyle style = chromosome.chromatin();
        style.width = looseCoil;
        chromatin(c, Path::line({lean, -half}, {lean, half - shorter}), style);
    };
}

/// A loose thread `share` of the way to the chromatid it coils into, in a box about both: the chromatid comes in
/// under the coil as the coil tightens, each from the ends of the one towards those of the other, so that one
/// picture shows one thing condensing where a cross-fade would show a coil and a rod at once. The coil stays
/// solid while it is the larger part, so that the rod never shows through it as a second coil, and it draws in
/// within the rod's outline before it fades, so that no trace of it is left about the new chromatid.
Drawing condensing(const mite::Chromosome& chromosome, Size looseBox, double lean, double shorterThread,
                   double shorterChromatid, double share) {
    return [=](Canvas& c) {
        const double looseTop = -(looseBox.height / 2 - 4.5);
        const double looseBottom = -looseTop - shorterThread;
        const double half = chromosome.length / 2;
        const double top = std::lerp(looseTop, -half, share);
        const double bottom = std::lerp(looseBottom, half - shorterChromatid, share);
        const ChromatidStyle rodStyle = chromosome.chromatid(std::lerp(0.7, 1.0, share));
        // The rod shows only once the coil has drawn in within its outline, and comes in under it there as the coil
        // fades: before that a pale rod about a loose coil would read as a second thing around the thread.
        constexpr double rodFrom = 0.55;
        constexpr double rodWhole = 0.8;
        {
            const auto rod = c.sheet(std::clamp((share - rodFrom) / (rodWhole - rodFrom), 0.0, 1.0));
            ChromatidStyle style = rodStyle;
            style.banding.centromere = chromosome.banding.centromere * chromosome.length / (bottom - top);
            chromatid(c, Path::line({0, top}, {0, bottom}), style);
        }
        constexpr double solidUntil = 0.5;
        constexpr double goneAt = 0.95;
        const auto coil = c.sheet(std::clamp((goneAt - share) / (goneAt - solidUntil), 0.0, 1.0));
        ChromatinStyle style = chromosome.chromatin();
        style.thread *= std::lerp(1.0, 1.8, share);
        const double loose = looseCoil;
        const double within = rodStyle.width - style.thread - 1;
        style.width = std::lerp(loose, std::min(loose, within), share);
        style.pitch *= std::lerp(1.0, 0.55, share);
        // Its ends draw in within the rod's rounded ends as well.
        const double inset = share * (style.thread + rodStyle.width / 4);
        const double coilTop = top + inset;
        const double coilBottom = bottom - inset;
        // It moves over from where the loose thread leans to the middle of the rod.
        const double x = lean * (1 - share);
        chromatin(c, Path::line({x, coilTop}, {x, coilBottom}), style);
    };
}

const Album genome("class/img_1_1/", [](Album& album) {
    const auto addCondensed = [&album](const mite::Chromosome& chromosome, Size box) {
        album.add(chromosome.name, box, condensed(chromosome, chromosome.length * mite::shorterLongArm));
    };
    addCondensed(mite::darkPurple, quarter(52, 335));
    addCondensed(mite::purple, quarter(52, 334));
    addCondensed(mite::darkPink, quarter(52, 277));
    addCondensed(mite::pink, quarter(52, 277));
    album.add("centromer", quarter(62, 45), [](Canvas& c) { centromere(c, {}, {14.4, 10}); });

    // The long pair's chromatids are drawn shorter than their boxes, and so are the threads that coil into them.
    // The pages stand the threads in the order dark purple, purple, dark pink, pink, each beside its copy: the
    // outer two lean outward, and the purple and dark pink away from each other, where their copies stand close.
    constexpr double shorterLongThread = 4;
    struct Thread {
        const char* name;
        const mite::Chromosome* chromosome;
        Size box;
        double lean;
        double shorter;
    };
    const std::array<Thread, 4> threads{
        {{"chromatin1", &mite::darkPurple, quarter(56, 315), -1.6, shorterLongThread},
         {"chromatin2", &mite::purple, quarter(62, 332), -2.35, shorterLongThread},
         {"chromatin3", &mite::darkPink, quarter(52, 249), 1.1, 0},
         {"chromatin4", &mite::pink, quarter(52, 262), 1.1, 0}}};
    for (const Thread& thread : threads)
        album.add(thread.name, thread.box, loose(*thread.chromosome, thread.lean, thread.shorter));

    // As many as the pages step through, the first nearly the thread, the last nearly the chromatid.
    constexpr int steps = 8;
    for (const Thread& thread : threads) {
        const mite::Chromosome& chromosome = *thread.chromosome;
        for (int step = 1; step <= steps; ++step) {
            album.add(std::string("condensing ") + chromosome.name + " " + std::to_string(step), quarter(64, 336),
                      condensing(chromosome, thread.box, thread.lean, thread.shorter,
                                 chromosome.length * mite::shorterLongArm,
                                 static_cast<double>(step) / (steps + 1)));
        }
    }
});

} // namespace
} // namespace sporivex::art
