// The glow that a kinetochore gives off once a growing microtubule has caught it, on the activity where the
// student grows each fiber out to its chromosome: the student sees when the fiber has truly arrived.

#include "kit/signs.h"
#include "studio/album.h"

namespace sporivex::art::meiosis {
namespace {

void caught(Canvas& c) {
    // The kinetochore, a small plate on the side of the centromere that faces the pole, lit in gold.
    const Path plate = Path::oval({}, {2.2, 5.4});
    highlight(c, Path::oval({}, {3.8, 7.4}));
    c.shape(plate, palette::outerPlate, darker(palette::outerPlate), 0.7);
}

const Album caughtKinetochore("class/img_2_1/", [](Album& album) {
    album.add("kinetochore caught", {18, 18}, caught);
});

} // namespace
} // namespace sporivex::art::meiosis
