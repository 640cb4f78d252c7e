#include "probe/sighting.h"

#include "platform/leaves.h"

namespace sporivex::probe {

std::vector<Sighting> sightings(const Node* root) {
    std::vector<Sighting> seen;
    if (!root) return seen;
    forEachLeaf(*root, [&](const Node& node) {
        const Affine toScreen = node.screenTransform();
        const Point stretch = toScreen.stretch();
        Sighting sighting{.name = node.name,
                          .centre = toScreen(Point{}),
                          .size = {node.bounds().width() * stretch.x, node.bounds().height() * stretch.y},
                          .alpha = node.screenAlpha()};
        for (const Node* turned = &node; turned; turned = turned->parent()) sighting.rotation += turned->rotation;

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

std::vector<std::string> shownPictures(const Node* root) {
    std::vector<std::string> shown;
    if (!root) return shown;
    forEachLeaf(*root, [&](const Node& node) {
        const Picture* picture = node.asPicture();
        if (!picture || node.screenAlpha() <= 0) return;
        const Rect box = node.bounds();
        const Rect masked = node.maskBox();
        const bool isCovered = node.mask.kind == MaskKind::hidesInside && masked.contains({box.left, box.top}) &&
                               masked.contains({box.right, box.bottom});
        if (!isCovered) shown.emplace_back(picture->path());
    });
    return shown;
}

} // namespace sporivex::probe
