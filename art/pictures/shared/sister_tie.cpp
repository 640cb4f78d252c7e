// The tie that holds two sister threads of chromatin together: the gold of a centromere, long enough
// to lie across both threads. The pages stretch it to the pair.

#include "kit/palette.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

const Album ties("class/img_1_1/", [](Album& album) {
    album.add("sisterTie", {32, 14}, [](Canvas& c) {
        // The pages squeeze it to about half its height, so its edge is drawn bold.
        const Size box = c.size();
        const Path bead = Path::oval({}, {box.width - 3, box.height - 3});
        c.shape(bead, Paint::lit(bead.bounds(), palette::gold), darker(palette::goldEdge, 0.1), 2.4);
        c.fill(Path::oval({-box.width * 0.12, -box.height * 0.16}, {box.width * 0.4, box.height * 0.26}),
               sheer(white, 0.5));
    });
});

} // namespace
} // namespace sporivex::art
