// What the first furrow page shows at the top and the bottom of the cell: a gold key with an arrow on it that
// points into the cell, the way the membrane is drawn in. The key lies on the page's plain hint arrows, turned as
// they are, and hides them whole, since they point out of the cell; only its arrow blinks.

#include "kit/signs.h"
#include "studio/album.h"

namespace sporivex::art::meiosis {
namespace {

void key(Canvas& c) {
    // The hint arrow reaches 23.5 across and 16.5 up and down with its white rim: the key covers all of that.
    const Path key = Path::box({-24, -17.5, 24, 17.5}, 6);
    c.shadow(key, 3);
    c.stroke(key, white, 3);
    c.shape(key, Paint::radial({}, {48, 35}, {lighter(palette::gold, 0.3), palette::gold, hex(0xF2AE3A)}),
            palette::goldEdge, 1.4);
}

void inwardArrow(Canvas& c) {
    // Its point towards the inside of the cell, which is the way of the picture's left as the page turns it.
    c.shape(Path::svg("M13,-4.5 L-1,-4.5 L-1,-11 L-15,0 L-1,11 L-1,4.5 L13,4.5 Z"), palette::ink, palette::ink,
            1.2);
}

const Album furrowHint("class/img_2_1/", [](Album& album) {
    album.add("furrow hint", {50, 40}, key);
    album.add("furrow hint arrow", {50, 40}, inwardArrow);
});

} // namespace
} // namespace sporivex::art::meiosis
