// Chromatids on their way to the poles, dragged by the centromere with their arms trailing.

#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

#include <cmath>

namespace sporivex::art {
namespace {

/// Bent towards the left pole, or with a `side` of 1 the right. Its fiber meets it at `centromereHeight`.
Drawing bent(const mite::Chromosome& chromosome, double centromereHeight, double side) {
    return [=](Canvas& c) {
        constexpr double reach = 9;
        constexpr double trail = 19;
        const auto arm = [&](double share) {
            const double armLength = chromosome.length * share * 0.94;
            const double across = std::min(trail, armLength * 0.72);
            return Point{-side * across, std::sqrt(armLength * armLength - across * across)};
        };
        const Point apex{side * reach, centromereHeight};
        const Point upper = arm(chromosome.banding.centromere);
        const Point lower = arm(1 - chromosome.banding.centromere);
        const double share = chromosome.banding.centromere;
        // Two straight arms, rounded into one another at the apex.
        const Path spine = Path::trace([&](double t) {
            const double along = t < share ? t / share - 1 : (t - share) / (1 - share);
            const Point tip = t < share ? upper : lower;
            const double rounding = 3.5 / length(tip);
            return apex + Point{tip.x * (std::hypot(along, rounding) - rounding), tip.y * along};
        });
        ChromatidStyle style = chromosome.chromatid();
        style.showsCentromere = true;
        chromatid(c, spine, style);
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
