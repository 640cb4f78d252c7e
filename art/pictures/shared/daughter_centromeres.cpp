// What holds the sisters of a mitosis chromosome, and what each keeps when they part: every chromatid has a
// centromere of its own, under the bead that joins the pair, and a band of cohesin ties the two there.

#include "kit/chromosome.h"
#include "kit/palette.h"
#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

/// Around both sisters at the centromere: its far side shows faint behind them.
Path centromereBand() { return cohesinBand({8.75, 2.2}); }

const Album kept("class/img_1_1/", [](Album& album) {
    // The bead that a chromatid draws where no other is laid over it, at the scale of the pages' chromatids.
    album.add("own centromere", quarter(40, 28), [](Canvas& c) {
        const double width = mite::purple.chromatid().width;
        centromere(c, {}, {width * 0.7, width * 0.46});
    });
    album.add("cohesin", quarter(80, 24), [](Canvas& c) {
        const Path band = centromereBand();
        c.rope(band.part(0.5, 1), sheer(darker(palette::cohesin, 0.2), 0.6), 1.1);
        c.rope(band.part(0, 0.5), palette::cohesin, 1.5);
    });
    // Cut where it crossed between the sisters, its two halves spring open.
    album.add("cohesin cut", quarter(80, 24), [](Canvas& c) {
        const Path band = centromereBand();
        for (const double side : {-1.0, 1.0}) {
            const auto apart = c.at({side * 2.2, side * 0.6}, side * 14);
            const Path half = side < 0 ? band.part(0.3, 0.7) : band.part(0.8, 1.2);
            c.rope(half, palette::cohesin, 1.5);
        }
    });
});

} // namespace
} // namespace sporivex::art
