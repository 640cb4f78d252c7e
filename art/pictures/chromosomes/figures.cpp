/*
 * Places ready-made figures on the canvas: sex picks a style sheet for the one kangaroo, but a
 * separate figure for the portrait.
 */
#include "pictures/chromosomes/figures.h"

namespace sporivex::art {

void kangarooFigure(Canvas& c, Rect box, Sex sex, Facing facing) {
    constexpr std::string_view female =
        ".fur { stop-color: #CDB39A } .shade { stop-color: #A08468 } .far { fill: #8C7258 }"
        ".edge { stroke: #5E4936 } .pouch { display: inline }";
    // Facing left is the same figure mirrored by an x scale of -1; the origin moves to the box's
    // centre, so it flips in place.
    const auto scope = c.at(box.centre(), 0, {facing == Facing::right ? 1.0 : -1.0, 1});
    c.figure("kangaroo", Rect::around({}, box.size()), sex == Sex::female ? female : "");
}

void portrait(Canvas& c, Point centre, double radius, Sex sex) {
    const Path frame = Path::circle(centre, radius);
    c.fill(frame, Paint::lit(frame.bounds(), palette::nucleusLight, palette::nucleusShade));
    {
        // The clip must end with this block, or the rim stroked along the circle would lose its
        // outer half.
        const auto inside = c.clippedTo(frame);
        c.figure(sex == Sex::female ? "girl" : "boy",
                 Rect::around(centre + Point{0, radius * 0.06}, frame.bounds().size()));
    }
    c.stroke(frame, white, radius * 0.045);
}

} // namespace sporivex::art
