// The eight chromatids, each on its own, as anaphase II parts them.

#include "pictures/meiosis/genome.h"
#include "studio/album.h"

#include <array>

namespace sporivex::art::meiosis {
namespace {

/// How long a sister is in the chromosomes that the metaphase II pages show, in page units.
double sisterLength(const Pair& pair) { return pair.length == longPair.length ? 51.6 : 36.2; }

/// Lying down with its short arm to the right: every page stands it up by a quarter turn.
Drawing single(const Chromatid& which, Point offset) {
    return [=](Canvas& c) {
        const double length = chromatidRodLength(which.of.pair);
        const auto upright = c.at({}, 90);
        rimmedChromatid(c, Path::line(offset + Point{0, -length / 2}, offset + Point{0, length / 2}),
                        styleOf(which, widthOf(which.of.pair, sisterLength(which.of.pair))));
    };
}

const Album singles("class/img_2_1/", [](Album& album) {
    for (std::size_t i = 0; i < chromatids.size(); ++i) {
        album.add("chromatid " + std::to_string(i + 1), chromatidBox,
                  single(chromatids.at(i), chromatidOffsets.at(i)));
    }
});

} // namespace
} // namespace sporivex::art::meiosis
