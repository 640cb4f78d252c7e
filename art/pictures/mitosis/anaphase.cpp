// Chromatids on their way to the poles, dragged by the centromere with their arms trailing.

#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

#include <cmath>

namespace sporivex::art {
namespace {

/// Bent towards the left pole, or with a `side` of 1 the right. Its fiber meets it at `centromereHeight`.
Drawing bent(const mite::Chromosome& chromosome, double centromereHeight, double side) {
    return [=](Canvas& c) {
        const Point apex{side * 10.8, centromereHeight};
        // Both arms leave the centromere in one round bend and stream back from it.
        const auto arm = [&](double drop, double across) {
            const Point tip{-side * across, drop};
            const Point bend{0, std::copysign(5 + std::abs(drop) * 0.1, drop)};
            const Point sag{tip.x * (0.36 + std::abs(drop) * 0.007),
                            std::copysign(6 + std::abs(drop) * 0.36, drop)};
            return [=](double t) {
                const double rest = 1 - t;
                return apex + bend * (3 * rest * rest * t) + sag * (3 * rest * t * t) + tip * (t * t * t);
            };
        };
        const double shortArm = chromosome.length * chromosome.banding.centromere;
        const auto upper = arm(-shortArm * 0.6, 23);
        const auto lower = arm((chromosome.length - shortArm) * 0.86, 22);
        const Path spine = Path::trace([&](double t) { return t < 0.5 ? upper(1 - 2 * t) : lower(2 * t - 1); });
        ChromatidStyle style = chromosome.chromatid(0.84);
        style.pinch = 0.34;
        style.pinchReach = 2.2;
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
