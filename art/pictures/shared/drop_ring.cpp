// The rim of a round place to drop something on, drawn whole over whatever lies under its edge, so that the place
// reads as round even where it reaches over a membrane that the page lays over it.

#include "kit/palette.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

const Album rings("class/img_1_1/", [](Album& album) {
    // Its rim lies on a disc of 16 units at the middle of its box.
    album.add("drop ring", {36, 36},
              [](Canvas& c) { c.dashed(Path::circle({}, 16), darker(palette::gold, 0.1), 1.6, 3.2, 2.2); });
});

} // namespace
} // namespace sporivex::art
