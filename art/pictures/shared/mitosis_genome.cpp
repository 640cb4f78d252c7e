// The chromosomes of the mitosis lessons, loose and condensed.

#include "pictures/shared/mitosis_genome.h"

#include "studio/album.h"

#include <cmath>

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

/// As wide as its box allows, so that a thread and its copy beside it lie close, as one chromosome. Its lower
/// end stops `shorter` short of the box, so that where a thread coils up into a chromatid it stays within it.
Drawing loose(const mite::Chromosome& chromosome, double sway, double shorter = 0) {
    return [=](Canvas& c) {
        const double half = c.size().height / 2 - 4.5;
        const double bottom = half - shorter;
        const double middle = (bottom - half) / 2;
        const double reach = (half + bottom) / 2;
        ChromatinStyle style = chromosome.chromatin();
        style.width = c.size().width - 2 * std::abs(sway) - 0.8;
        chromatin(
            c, Path::curve({{0, -half}, {sway, middle - reach / 2.5}, {-sway, middle + reach / 2.5}, {0, bottom}}),
            style);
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
    constexpr double shorterLongThread = 4;
    album.add("chromatin1", quarter(56, 315), loose(mite::darkPurple, 0.5, shorterLongThread));
    album.add("chromatin2", quarter(62, 332), loose(mite::purple, -1.2, shorterLongThread));
    album.add("chromatin3", quarter(52, 249), loose(mite::darkPink, -0.3));
    album.add("chromatin4", quarter(52, 262), loose(mite::pink, 0.3));
});

} // namespace
} // namespace sporivex::art
