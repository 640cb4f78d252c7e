#include "class/kinetochore_close_up.h"

#include "globals/globals.h"

namespace sporivex::close_up {
namespace {

/// From the middle of the close-up to where the microtubules have faded out, a little inside the frame's inner
/// edge and short of where the middle ones, which stand nearer, would end.
constexpr double frameInside = 62;
/// How far before that a microtubule begins to fade.
constexpr double fading = 4;
constexpr double maskHalf = 128;

} // namespace

void fadeAtFrame(const Nodes& tubules, Point middle) {
    for (Node& tubule : tubules) {
        const double side = tubule.position.y < middle.y ? -1 : 1;
        // The mask covers all beyond the frame's inside, and its soft rim the last units before it.
        const double edge = middle.y + side * (frameInside - fading);
        tubule.masked(G_mask256_256);
        tubule.maskFeather = fading;
        tubule.maskOffset = {0, edge - tubule.position.y + side * maskHalf};
    }
}

Script moveWithinFrame(const Nodes& tubules, Point offset) {
    Scripts moves;
    for (Node& tubule : tubules) {
        const Point to = tubule.position + offset;
        const Point maskTo = tubule.maskOffset - offset;
        moves.emplace_back(tween(tubule, {.x = to.x, .y = to.y, .maskX = maskTo.x, .maskY = maskTo.y}));
    }
    return together(std::move(moves));
}

} // namespace sporivex::close_up
