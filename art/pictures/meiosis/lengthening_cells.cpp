// The two cells of anaphase II on their way from the stretched round cell to the long one, for the lesson that
// shows the one giving way to the other, and the long cell as its furrow first dents it.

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

// The furrow's first picture, drawn at the same cell size, is shown at 192.415 x 131.225, a little wider and lower
// than the long cell.
constexpr Point dentedShown{192.415 / mite::cellSize.width, 131.225 / mite::cellSize.height};
constexpr int dentingSteps = 6;

/// `share` of the way from the long cell to the one that the furrow has dented, drawn in the long cell's box: each
/// point of the membrane goes straight to its place, so the groove deepens from the straight top and bottom while
/// the rest of the outline stays on itself as far as the two sizes allow.
void denting(Canvas& c, double share) {
    const Point scale = mix(longShown, dentedShown, share);
    const auto unstretched = c.at({}, 0, Point{scale.x / longShown.x, scale.y / longShown.y});
    const Path along = mite::cellOutline();
    const Path dented = mite::firstFurrowOutline();
    const Path outline = Path::trace(
        [&](double t) {
            const Point l = along.at(t);
            const Point d = dented.at(t);
            const Point on = mix(Point{l.x * longShown.x, l.y * longShown.y},
                                 Point{d.x * dentedShown.x, d.y * dentedShown.y}, share);
            return Point{on.x / scale.x, on.y / scale.y};
        },
        1440, true);
    cellBody(c, outline, mite::cytoplasmOpacity, mite::membraneThickness);
    mite::ringUnder(c, outline, share);
}

const Album lengtheningCells("class/img_2_1/", [](Album& album) {
    for (int step = 1; step <= lengtheningSteps; ++step) {
        album.add("anaphase2 cell " + std::to_string(step), mite::cellSize,
                  [step](Canvas& c) { lengthening(c, (step - 0.5) / lengtheningSteps); });
    }
    for (int step = 1; step <= dentingSteps; ++step) {
        album.add("telophase2 denting " + std::to_string(step), mite::cellSize,
                  [step](Canvas& c) { denting(c, static_cast<double>(step) / (dentingSteps + 1)); });
    }
});

} // namespace
} // namespace sporivex::art::meiosis
