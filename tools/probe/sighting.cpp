/*
 * Flattens a tree of nodes into one plain record for each leaf, with its place, size, rotation and
 * opacity as they are on the screen.
 */
#include "probe/sighting.h"

#include "platform/leaves.h"

namespace sporivex::probe {

std::vector<Sighting> sightings(const Node* root) {
    std::vector<Sighting> seen;
    if (!root) return seen;
    forEachLeaf(*root, [&](const Node& node) {
        const Affine toScreen = node.screenTransform();
        const Point stretch = toScreen.stretch();
        // Bounds are in the node's own units: a width of 20 stretched by 2 is recorded as 40.
        Sighting sighting{.name = node.name,
                          .centre = toScreen(Point{}),
                          .size = {node.bounds().width() * stretch.x, node.bounds().height() * stretch.y},
                          .alpha = node.screenAlpha()};
        // Angles are summed up to the root and not reduced to one turn, so 200 inside 200 gives
        // 400.
        for (const Node* turned = &node; turned; turned = turned->parent()) sighting.rotation += turned->rotation;

        // A leaf of another type is still recorded, without file, text or shape.
        if (const auto* picture = dynamic_cast<const Picture*>(&node)) {
            sighting.file = picture->path();
        } else if (const auto* text = dynamic_cast<const Text*>(&node)) {
            sighting.text = text->text();
        } else if (const auto* shape = dynamic_cast<const Shape*>(&node)) {
            sighting.file = shape->fillPicture();
            sighting.shape = shape->kind();
        }
        seen.push_back(std::move(sighting));
    });
    return seen;
}

} // namespace sporivex::probe
