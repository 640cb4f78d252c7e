// The eight chromatids, each on its own, as anaphase II parts them.

#include "pictures/meiosis/genome.h"
#include "studio/album.h"

#include <array>

namespace sporivex::art::meiosis {
namespace {

/// How long a sister is in the chromosomes that the metaphase II pages show, in page units.
double sisterLength(const Pair& pair) { return pair.length == longPair.length ? 51.6 : 36.2; }

/// Where each rod lies in its box, in page units once the page has stood it up. Each has just left a
/// chromosome that stands beside it, and lies where that chromosome's sister lay, as near as the box allows, so
/// that the arms which do not change lie on themselves while the one fades into the other.
constexpr std::array<Point, 8> offsets{
    {{1.1, 1}, {-0.9, 0}, {-0.1, 0}, {-1.55, 3}, {-1.55, 1}, {-0.9, 0}, {0.1, 0}, {1.1, 2}}};

/// Lying down with its short arm to the right: every page stands it up by a quarter turn.
Drawing single(const Chromatid& which, Point offset) {
    return [=](Canvas& c) {
        const double length = (c.size().width - 1.2) * which.of.pair.length;
        const auto upright = c.at({}, 90);
        rimmedChromatid(c, Path::line(offset + Point{0, -length / 2}, offset + Point{0, length / 2}),
                        styleOf(which, widthOf(which.of.pair, sisterLength(which.of.pair))));
    };
}

const Album singles("class/img_2_1/", [](Album& album) {
    for (std::size_t i = 0; i < chromatids.size(); ++i) {
        album.add("chromatid " + std::to_string(i + 1), quarter(200.9, 35.7),
                  single(chromatids.at(i), offsets.at(i)));
    }
});

} // namespace
} // namespace sporivex::art::meiosis
