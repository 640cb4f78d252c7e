// The tie that holds two sister threads of chromatin together: a band of cohesin round both, in the green of
// the cohesin that anaphase cuts, so that it does not read as a centromere. The pages stretch it to the pair.

#include "kit/palette.h"
#include "studio/album.h"

#include <cmath>
#include <numbers>

namespace sporivex::art {
namespace {

constexpr Color cohesinColor = hex(0x46D160);

const Album ties("class/img_1_1/", [](Album& album) {
    album.add("sisterTie", {32, 14}, [](Canvas& c) {
        // Round both threads, seen a little from above: its far side shows faint behind them. The pages squeeze
        // it to about half its height, so its near side is drawn bold, edged in a darker green.
        const Size box = c.size();
        const double across = box.width / 2 - 2;
        const double deep = box.height / 2 - 2.6;
        const Path band = Path::trace(
            [&](double t) {
                const double angle = 2 * std::numbers::pi * t;
                return Point{across * std::cos(angle), deep * std::sin(angle)};
            },
            120, true);
        c.rope(band.part(0.5, 1), sheer(darker(cohesinColor, 0.2), 0.7), 1.8);
        c.rope(band.part(0, 0.5), darker(cohesinColor, 0.45), 4.2);
        c.rope(band.part(0, 0.5), cohesinColor, 2.6);
    });
});

} // namespace
} // namespace sporivex::art
