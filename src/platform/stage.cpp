/*
 * Keeps the one running stage, which compares each drawing of its tree with the one before, so
 * that a caller can tell whether and where the screen has changed.
 */
#include "platform/stage.h"

#include <cassert>

namespace sporivex {
namespace {
Stage* current = nullptr;
} // namespace

Stage::Stage(Host& theHost) : host(theHost) {
    assert(!current);
    current = this;
    drawList_.reserve(256);
    previous_.reserve(256);
}

Stage::~Stage() { current = nullptr; }

bool Stage::refresh() {
    std::swap(drawList_, previous_);
    drawList_.clear();
    root.draw(drawList_);
    return drawList_ != previous_;
}

std::optional<Rect> Stage::changedArea() const {
    if (drawList_.size() != previous_.size()) return std::nullopt;
    std::optional<Rect> area;
    for (std::size_t i = 0; i < drawList_.size(); ++i) {
        if (drawList_[i] == previous_[i]) continue;
        // Both boxes count: an item that moved from 10 to 50 changes the place it left as well as
        // the one it reached.
        for (const DrawItem* item : {&drawList_[i], &previous_[i]}) {
            const Rect box = item->transform(Rect::around({}, item->size));
            area = area.value_or(box).united(box);
        }
    }
    return area;
}

void Stage::save(const Node& node, std::string_view fileName) {
    DrawList drawing;
    node.draw(drawing);
    // Drawn without a parent's transform, the node lies in its parent's frame, so its area is
    // given in that frame too.
    host.savePicture(drawing, node.transform()(node.bounds()), fileName);
}

Stage& stage() {
    assert(current);
    return *current;
}

} // namespace sporivex
