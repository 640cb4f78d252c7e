// Chromatids on their way to the poles, dragged by the centromere with their arms trailing.

#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

#include <cmath>

namespace sporivex::art {
namespace {

/// Bent towards the left pole, or with a `side` of 1 the right. Its fiber meets it at `centromereHeight`.
Drawing bent(const mite::Chromosome& chromosome, double centromereHeight, double side) {
    return [=](Canvas& c) {
        const double share = chromosome.banding.centromere;
        const Point apex{side * 10.5, centromereHeight};
        // Each arm leaves the centromere in a round bend, and a long one then sags under the drag.
        const auto arm = [&](double part, double down) {
            const double armLength = chromosome.length * part;
            const double across = std::min(21.0, armLength * 0.76);
            const Point tip{-side * across, down * std::sqrt(armLength * armLength - across * across) * 0.96};
            const Point bend{0, down * 5};
            const Point sag{tip.x * 0.8, tip.y * 0.5};
            return [=](double t) {
                const double rest = 1 - t;
                return apex + bend * (3 * rest * rest * t) + sag * (3 * rest * t * t) + tip * (t * t * t);
            };
        };
        const auto upper = arm(share, -1);
        const auto lower = arm(1 - share, 1);
        const Path spine = Path::trace([&](double t) { return t < 0.5 ? upper(1 - 2 * t) : lower(2 * t - 1); });
        ChromatidStyle style = chromosome.chromatid(0.95);
        style.banding.centromere = Path::trace(upper).length() / spine.length();
        chromatid(c, spine, style);
        centromere(c, apex, {8.6, 7.4});
    };
}

const Album anaphase("class/img_1_1/", [](Album& album) {
    const auto addSisters = [&album](const std::string& name, const mite::Chromosome& chromosome, double height) {
        album.add(name + " left", quarter(126, 324), bent(chromosome, height, -1));
        album.add(name + " right", quarter(126, 324), bent(chromosome, height, 1));
    };
    addSisters("ch1bended", mite::darkPurple, -21.5);
    addSisters("ch2bended", mite::purple, -24.5);
    addSisters("ch3bended", mite::darkPink, -6);
    addSisters("ch4bended", mite::pink, -9);
});

} // namespace
} // namespace sporivex::art
