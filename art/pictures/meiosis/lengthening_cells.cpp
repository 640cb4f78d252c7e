// The two cells of anaphase II on their way from the stretched round cell to the long one, for the lesson that
// shows the one giving way to the other.

#include "pictures/shared/cell.h"
#include "studio/album.h"

#include <string>

namespace sporivex::art::meiosis {
namespace {

// On the page, in units of the screen about the long cell's centre. The round cell is drawn 180.25 units
// across with its membrane 2.3 inside its box, stretched to 1.08 x 0.75 and placed a unit higher; the long
// cell's picture, drawn at the mite's cell size, is shown at 190.756 x 135.75.
constexpr double roundBox = 180.25 - 2 * 2.3;
constexpr Point roundStretch{1.08, 0.75};
constexpr Point roundLift{0, -1};
constexpr Point longShown{190.756 / mite::cellSize.width, 135.75 / mite::cellSize.height};
constexpr int lengtheningSteps = 10;

/// `share` of the way from the round cell to the long one. Both outlines are traced from the same point the same
/// way round, so each point of the membrane goes straight to its place; the membrane's width on the screen, wider
/// at the round cell's sides than at its top, goes evenly to the long cell's.
void lengthening(Canvas& c, double share) {
    const Point scale = mix(roundStretch, longShown, share);
    const auto unstretched = c.at({}, 0, Point{scale.x / longShown.x, scale.y / longShown.y});
    const Path round = Path::oval({}, {roundBox, roundBox}, 2.25);
    const Path along = mite::cellOutline();
    const Path outline = Path::trace(
        [&](double t) {
            const Point r = round.at(t);
            const Point l = along.at(t);
            const Point on = mix(Point{r.x * roundStretch.x, r.y * roundStretch.y} + roundLift,
                                 Point{l.x * longShown.x, l.y * longShown.y}, share);
            return Point{on.x / scale.x, on.y / scale.y};
        },
        720, true);
    cellBody(c, outline, mite::cytoplasmOpacity, mite::membraneThickness);
}

const Album lengtheningCells("class/img_2_1/", [](Album& album) {
    for (int step = 1; step <= lengtheningSteps; ++step) {
        album.add("anaphase2 cell " + std::to_string(step), mite::cellSize,
                  [step](Canvas& c) { lengthening(c, (step - 0.5) / lengtheningSteps); });
    }
});

} // namespace
} // namespace sporivex::art::meiosis
