// The chromosomes of the mitosis lessons, loose and condensed.

#include "pictures/shared/mitosis_genome.h"

#include "studio/album.h"

#include <cmath>

namespace sporivex::art {
namespace {

Drawing condensed(const mite::Chromosome& chromosome) {
    return [=](Canvas& c) {
        const double half = chromosome.length / 2;
        chromatid(c, Path::line({0, -half}, {0, half}), chromosome.chromatid());
    };
}

/// As wide as its box allows, so that a thread and its copy beside it lie close, as one chromosome.
Drawing loose(const mite::Chromosome& chromosome, double sway) {
    return [=](Canvas& c) {
        const double half = c.size().height / 2 - 4.5;
        ChromatinStyle style = chromosome.chromatin();
        style.width = c.size().width - 2 * std::abs(sway) - 0.8;
        chromatin(c, Path::curve({{0, -half}, {sway, -half / 2.5}, {-sway, half / 2.5}, {0, half}}), style);
    };
}

const Album genome("class/img_1_1/", [](Album& album) {
    album.add(mite::darkPurple.name, quarter(52, 335), condensed(mite::darkPurple));
    album.add(mite::purple.name, quarter(52, 334), condensed(mite::purple));
    album.add(mite::darkPink.name, quarter(52, 277), condensed(mite::darkPink));
    album.add(mite::pink.name, quarter(52, 277), condensed(mite::pink));
    album.add("centromer", quarter(62, 45), [](Canvas& c) { centromere(c, {}, {14.4, 10}); });

    album.add("chromatin1", quarter(56, 315), loose(mite::darkPurple, 0.5));
    album.add("chromatin2", quarter(62, 332), loose(mite::purple, -1.2));
    album.add("chromatin3", quarter(52, 249), loose(mite::darkPink, -0.3));
    album.add("chromatin4", quarter(52, 262), loose(mite::pink, 0.3));
});

} // namespace
} // namespace sporivex::art
