#pragma once

// What a student sees of a page's pictures at a moment.

#include "platform/leaves.h"

#include <string>
#include <vector>

namespace sporivex::probe {

struct ShownPicture {
    std::string file;
    double alpha;
    /// Where its middle is on the screen.
    Point centre;
};

/// The pictures that show, in drawing order: not hidden, not faded out, and not covered whole by a mask.
inline std::vector<ShownPicture> picturesShown(const Node* root) {
    std::vector<ShownPicture> shown;
    forEachLeaf(*root, [&](const Node& node) {
        const Picture* picture = node.asPicture();
        if (!picture || node.screenAlpha() <= 0) return;
        const Rect box = node.bounds();
        const Rect masked = node.maskBox();
        const bool isCovered = node.mask.kind == MaskKind::hidesInside && masked.contains({box.left, box.top}) &&
                               masked.contains({box.right, box.bottom});
        if (!isCovered)
            shown.push_back(
                {std::string(picture->path()), node.screenAlpha(), node.screenTransform()(box.centre())});
    });
    return shown;
}

/// The files of the pictures that show.
inline std::vector<std::string> shownPictures(const Node* root) {
    std::vector<std::string> files;
    for (ShownPicture& one : picturesShown(root)) files.push_back(std::move(one.file));
    return files;
}

} // namespace sporivex::probe
