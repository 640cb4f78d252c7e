// The two sister threads of each chromosome in the close-up of leptotene, wound about each other and tied at the
// centromere, so that each chromosome reads as one.

#include "kit/palette.h"
#include "pictures/meiosis/genome.h"
#include "studio/album.h"

#include <cmath>
#include <numbers>
#include <string>

namespace sporivex::art::meiosis {
namespace {

/// As the threads of the nucleus: the coil of each, and how far its spine sways from the middle of the pair.
constexpr double coil = 11.4;
constexpr double sway = 3.6;
constexpr double twists = 2.5;

bool isLong(const Chromosome& which) { return which.pair.length == longPair.length; }

/// In the box of the condensed chromosome that grows out of it, and as long, with the tie at its centromere.
Drawing joinedSisters(const Chromosome& which) {
    return [=](Canvas& c) {
        const double length = c.size().height * (isLong(which) ? 0.98 : 0.86) - coil;
        const double tieY = (which.pair.banding.centromere - 0.5) * length;
        const auto scope = c.at({isLong(which) ? 0 : which.innerSide * shortPairLean, 0});
        for (const double side : {-1.0, 1.0}) {
            const Path spine = Path::trace([&](double t) {
                const double y = (t - 0.5) * length;
                return Point{side * sway * std::sin(twists * std::numbers::pi * (y - tieY) / length), y};
            });
            unwound(c, pure(which), spine, coil);
        }
        // The tie of the other lessons, small and across both threads where they meet.
        const Path tie = Path::oval({0, tieY}, {coil * 1.5, coil * 0.62});
        c.shape(tie, Paint::lit(tie.bounds(), palette::gold), palette::goldEdge, 0.7);
    };
}

const Album joined("class/img_2_1/", [](Album& album) {
    for (std::size_t i = 0; i < chromosomes.size(); ++i) {
        const Chromosome& which = chromosomes.at(i);
        const Size box = isLong(which) ? quarter(139.5, 421) : quarter(124.5, 376);
        album.add("sisters joined " + std::to_string(i + 1), box, joinedSisters(which));
    }
});

} // namespace
} // namespace sporivex::art::meiosis
