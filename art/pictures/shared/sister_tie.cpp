// The tie that holds two sister threads of chromatin together: a band of cohesin round both, in the green of
// the cohesin that anaphase cuts, so that it does not read as a centromere. The pages stretch it to the pair.

#include "kit/chromosome.h"
#include "kit/palette.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

/// The ring, seen a little from above, as wide as its box.
Path ring(Size box) { return cohesinBand({box.width / 2 - 2, box.height / 2 - 2.6}); }

/// The pages squeeze the ring to about half its height, so its near side is drawn bold, edged in a darker green.
void nearSide(Canvas& c, const Path& half) {
    c.rope(half, darker(palette::cohesin, 0.45), 4.2);
    c.rope(half, palette::cohesin, 2.6);
}

const Album ties("class/img_1_1/", [](Album& album) {
    album.add("sisterTie", {32, 14}, [](Canvas& c) {
        // Round both threads, drawn over them: its far side shows faint behind them.
        const Path band = ring(c.size());
        c.rope(band.part(0.5, 1), sheer(darker(palette::cohesin, 0.2), 0.7), 1.8);
        nearSide(c, band.part(0, 0.5));
    });
    // The same ring in two halves, for pages that lay the threads between them: its far side goes beneath the
    // threads, which hide it where they pass, and its near side over them, so that it reads as a ring round both
    // rather than a bar across them.
    album.add("sisterTieFront", {32, 14}, [](Canvas& c) { nearSide(c, ring(c.size()).part(0, 0.5)); });
    album.add("sisterTieBack", {32, 14}, [](Canvas& c) {
        const Path far = ring(c.size()).part(0.5, 1);
        c.rope(far, darker(palette::cohesin, 0.5), 3.6);
        c.rope(far, darker(palette::cohesin, 0.2), 2.1);
    });
});

} // namespace
} // namespace sporivex::art
