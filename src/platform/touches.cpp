/*
 * Follows one finger from its beginning to its end or cancellation and finds who hears of it. feed
 * records the positions; deliver passes the phase to the focused node, or else offers it to the
 * listeners under the finger until one answers true. Listeners run inside deliver and may take the
 * focus or destroy nodes, which is why nodes are held by NodeRef.
 */
#include "platform/touches.h"

namespace sporivex {
namespace {

/// Collects, topmost first, the listening nodes under a point of the parent's frame. Answers
/// whether anything of the node lies there.
bool collect(const Node& node, Point inParent, const Affine& parentToScreen, double parentAlpha, bool parentShows,
             std::vector<NodeRef>& found) {
    const Affine transform = node.transform();
    // A node scaled to nothing has no inverse, and no finger can land on it.
    const auto toOwnFrame = transform.inverse();
    if (!toOwnFrame) return false;
    const Point point = (*toOwnFrame)(inParent);
    const Affine toScreen = parentToScreen * transform;
    const double opacity = parentAlpha * (node.isVisible ? node.alpha : 0);
    const bool shows = (parentShows && node.isVisible && node.alpha > 0) || node.takesTouchesWhileHidden;

    bool isHit = false;
    if (const Group* group = node.asGroup()) {
        // NOLINTNEXTLINE(modernize-loop-convert): the browser's compiler has no reversed views
        for (auto child = group->children().rbegin(); child != group->children().rend(); ++child) {
            // Goes on after a hit, since the listeners beneath are offered the touch when those
            // above decline it.
            if (collect(**child, point, toScreen, opacity, shows, found)) isHit = true;
        }
    } else {
        // What nobody can see is a hit area, whatever draws it.
        isHit = shows && (opacity <= invisibleAlpha ? node.holds(point) : node.isTouchedAt(point, toScreen));
    }
    if (isHit && node.isListening()) found.push_back(node.ref());
    return isHit;
}

} // namespace

void TouchRouter::feed(Phase phase, Point position, std::int64_t finger) {
    if (phase == Phase::began) {
        if (finger_) return;
        finger_ = finger;
        start_ = position_ = position;
        deliver(phase);
        return;
    }
    if (finger_ != finger) return;

    const bool hasMoved = position != position_;
    position_ = position;
    // A finger lifted at a new place is first reported as moved there, then as ended.
    if (phase == Phase::moved || hasMoved) deliver(Phase::moved);
    if (phase != Phase::moved) {
        deliver(phase);
        // Cleared after the last delivery, blocked or not, so that the next finger can begin.
        finger_.reset();
        focus_ = {};
    }
}

void TouchRouter::cancel() {
    if (finger_) feed(Phase::cancelled, position_, *finger_);
}

std::vector<NodeRef> TouchRouter::listenersAt(Point position) const {
    std::vector<NodeRef> found;
    collect(root_, position, {}, 1, true, found);
    return found;
}

void TouchRouter::deliver(Phase phase) {
    if (isBlocked) return;
    if (Node* focus = focus_.get()) {
        focus->deliver({phase, position_, start_, *focus});
        return;
    }
    for (const NodeRef& candidate : listenersAt(position_)) {
        Node* node = candidate.get();
        if (node && node->deliver({phase, position_, start_, *node})) return;
    }
}

} // namespace sporivex
