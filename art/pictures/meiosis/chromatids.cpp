// The eight chromatids, each on its own, as anaphase II parts them.

#include "pictures/meiosis/genome.h"
#include "studio/album.h"

namespace sporivex::art::meiosis {
namespace {

/// Lying down with its short arm to the right: every page stands it up by a quarter turn.
Drawing single(const Chromatid& which) {
    return [=](Canvas& c) {
        const double length = (c.size().width - 1.2) * which.of.pair.length;
        const auto upright = c.at({}, 90);
        rimmedChromatid(c, Path::line({0, -length / 2}, {0, length / 2}),
                        styleOf(which, widthOf(which.of.pair, length) * 1.2));
    };
}

const Album singles("class/img_2_1/", [](Album& album) {
    for (std::size_t i = 0; i < chromatids.size(); ++i)
        album.add("chromatid " + std::to_string(i + 1), quarter(200.9, 35.7), single(chromatids.at(i)));
});

} // namespace
} // namespace sporivex::art::meiosis
