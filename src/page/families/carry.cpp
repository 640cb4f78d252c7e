/*
 * Moves a set of nodes with a touch and can return them to where they were picked up.
 */
#include "page/families/carry.h"

namespace sporivex {

void Carry::pickUp(const Nodes& nodes) {
    held_.clear();
    for (Node& node : nodes) {
        page_.finishMovesOf(node);
        held_.push_back({&node, node.position});
    }
}

void Carry::follow(const Touch& touch, Axis axis) {
    // Counted from `home` and not from the last position, so repeated calls do not add up: a home
    // of 100 and a displacement of 5 give 105 every time.
    const Point by = touch.displacement();
    for (const Held& held : held_) {
        if (axis == Axis::x || axis == Axis::both) held.node->position.x = held.home.x + by.x;
        if (axis == Axis::y || axis == Axis::both) held.node->position.y = held.home.y + by.y;
    }
}

void Carry::sendHome(Millis glide) {
    for (const Held& held : held_) {
        const Motion back = moveTo(*held.node, held.home).over(glide);
        page_.run(glide == 0ms ? back.atOnce() : back);
    }
}

} // namespace sporivex
