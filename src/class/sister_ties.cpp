#include "class/sister_ties.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numbers>

namespace sporivex {
namespace {

/// The tie's picture, and the size at which it is drawn: a little more than the widest pair needs. The ring in
/// halves is drawn in the same box.
constexpr std::string_view tiePicture = "class/img_1_1/sisterTie";
constexpr std::string_view nearHalf = "class/img_1_1/sisterTieFront";
constexpr std::string_view farHalf = "class/img_1_1/sisterTieBack";
constexpr Size tieSize{32, 14};

/// Puts the far halves just under `beneath`, in the order they were added: everything from `beneath` up that is
/// not one of them comes forward, in its own order.
void sinkBeneath(const Nodes& far, const Node& beneath) {
    Group* holder = beneath.parent();
    assert(holder != nullptr && far.size() > 0 && far.first().parent() == holder);
    std::vector<Node*> above;
    bool reached = false;
    for (const auto& child : holder->children()) {
        reached = reached || child.get() == &beneath;
        if (reached && !far.contains(*child)) above.push_back(child.get());
    }
    for (Node* node : above) node->toFront();
}

/// The centromere of one thread, in the frame of the layer that holds it, with the thread at `position`.
Point centromereOf(const Node& thread, double along, double lean, Point position) {
    const Rect box = thread.bounds();
    const Affine placed = Affine::placement(position, thread.rotation, thread.scale);
    return placed(Point{lean * box.width(), along * box.height()} - (box.at(thread.anchor) - box.centre()));
}

/// A ring's two halves, the near one first, both where they were added.
Nodes ringHalves(Layer& layer, const Pose& pose) {
    return {layer.picture(nearHalf, tieSize, {}).posed(pose), layer.picture(farHalf, tieSize, {}).posed(pose)};
}

} // namespace

Node& sisterTie(Layer& layer, const Pose& pose) { return layer.picture(tiePicture, tieSize, {}).posed(pose); }

Nodes sisterTie(Layer& layer, const Pose& pose, const Node& beneath) {
    const Nodes ring = ringHalves(layer, pose);
    sinkBeneath(ring[1], beneath);
    return ring;
}

Pose tiePose(const Sisters& pair, Point onePosition, Point otherPosition) {
    return tiePose(pair, onePosition, otherPosition, pair.centromere, 1);
}

Pose tiePose(const Sisters& pair, Point onePosition, Point otherPosition, double along, double thicknessShare) {
    const Point from = centromereOf(pair.one, along, pair.lean, onePosition);
    const Point to = centromereOf(pair.other, along, pair.lean, otherPosition);
    const Point run = to - from;
    double degrees = std::atan2(run.y, run.x) * 180 / std::numbers::pi;
    // A tie looks the same either way round; keep it from turning over.
    if (degrees > 90) degrees -= 180;
    if (degrees < -90) degrees += 180;
    const double coil = pair.coil * pair.one.bounds().width() * std::abs(pair.one.scale.x);
    // Across both threads and a little into each, and not as thick as a coil. While a copy still lies on its
    // original, the tie is wider than the coil, so that it goes round the two rather than sitting inside a turn.
    const double length = std::max(std::hypot(run.x, run.y) + coil * pair.reach, coil * 1.2);
    const double thickness = coil * 0.7 * thicknessShare;
    const Point middle = (from + to) / 2;
    return {.x = middle.x,
            .y = middle.y,
            .xScale = std::max(length, thickness * 1.3) / tieSize.width,
            .yScale = thickness / tieSize.height,
            .rotation = degrees};
}

std::vector<Pose> SisterTies::posesOf(std::size_t pair, Point onePosition, Point otherPosition) const {
    const Sisters& sisters = pairs_.at(pair);
    std::vector<Pose> poses{tiePose(sisters, onePosition, otherPosition)};
    for (std::size_t k = 0; k < sisters.arms.size(); ++k) {
        Pose pose = tiePose(sisters, onePosition, otherPosition, sisters.arms[k], sisters.armTie);
        if (k < sisters.armTurns.size()) *pose.rotation += sisters.armTurns[k];
        poses.push_back(pose);
    }
    return poses;
}

SisterTies::SisterTies(Layer& layer, std::vector<Sisters> pairs, const std::vector<Point>& places,
                       const Node* beneath)
    : pairs_(std::move(pairs)), halves_(beneath ? 2 : 1) {
    Nodes far;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        const Sisters& pair = pairs_[i];
        const std::vector<Pose> poses = places.empty() ? posesOf(i, pair.one.position, pair.other.position)
                                                       : posesOf(i, places.at(2 * i), places.at(2 * i + 1));
        spans_.push_back({ties_.size(), poses.size() * halves_});
        for (const Pose& pose : poses) {
            if (beneath) {
                const Nodes ring = ringHalves(layer, pose);
                ties_.add(ring);
                far.add(ring[1]);
                poses_.insert(poses_.end(), {pose, pose});
            } else {
                ties_.add(sisterTie(layer, pose));
                poses_.push_back(pose);
            }
        }
    }
    if (beneath) sinkBeneath(far, *beneath);
}

Nodes SisterTies::of(std::size_t pair) const { return ties_.slice(spans_.at(pair).first, spans_.at(pair).count); }

Nodes SisterTies::atTheCentromere(std::size_t pair) const { return ties_.slice(spans_.at(pair).first, halves_); }

Nodes SisterTies::alongTheArms() const {
    Nodes arms;
    for (std::size_t pair = 0; pair < spans_.size(); ++pair) arms.add(armsOf(pair));
    return arms;
}

Nodes SisterTies::armsOf(std::size_t pair) const {
    const Span& span = spans_.at(pair);
    return ties_.slice(span.first + halves_, span.count - halves_);
}

Nodes SisterTies::overTheThreads() const {
    Nodes near;
    for (std::size_t k = 0; k < ties_.size(); k += halves_) near.add(ties_[k]);
    return near;
}

const SisterTies& SisterTies::hidden() const {
    ties_.hidden();
    return *this;
}

Script SisterTies::appear(std::size_t pair) const { return beside(fadeIn(of(pair)).over(300ms)); }

Script SisterTies::appear() const { return beside(fadeIn(ties_).over(300ms)); }

Script SisterTies::glide(const std::vector<Point>& places, Millis delay, Millis time) const {
    Scripts glides;
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        const std::vector<Pose> poses = posesOf(i, places.at(2 * i), places.at(2 * i + 1));
        for (std::size_t k = 0; k < spans_[i].count; ++k) {
            const Pose& to = poses.at(k / halves_);
            // The whole pose: where the pair ends up its sisters may stand closer or further apart, and the
            // ring takes the width that it has there.
            glides.emplace_back(tween(ties_[spans_[i].first + k], to).after(delay).over(time));
        }
    }
    return together(glides);
}

Script SisterTies::growWithCopies(const std::vector<Point>& from, Millis delay, Millis time) const {
    Scripts grows;
    for (std::size_t i = 0; i < pairs_.size(); ++i)
        grows.push_back(growWithCopy(i, from.at(2 * i), from.at(2 * i + 1), delay, time));
    return together(grows);
}

Script SisterTies::growWithCopy(std::size_t pair, Point oneFrom, Point otherFrom, Millis delay, Millis time) const {
    Scripts grows;
    const std::vector<Pose> starts = posesOf(pair, oneFrom, otherFrom);
    for (std::size_t k = 0; k < spans_.at(pair).count; ++k) {
        const std::size_t which = spans_[pair].first + k;
        grows.emplace_back(sequence(hold(delay),
                                    tween(ties_[which], starts.at(k / halves_)).atOnce(),
                                    show(ties_[which]),
                                    tween(ties_[which], poses_.at(which)).over(time)));
    }
    return together(grows);
}

} // namespace sporivex
