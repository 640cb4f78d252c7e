#include "class/furrow.h"

#include "globals/globals.h"
#include "platform/leaves.h"

#include <algorithm>
#include <cassert>
#include <memory>
#include <vector>

namespace sporivex::furrow {
namespace {

/// How much of what lies beneath it the cytoplasm of every furrow frame covers.
constexpr double cytoplasm = 0.85;
/// The copies' strength follows its curve through this many straight pieces.
constexpr int pieces = 8;

/// The strength of the copy that, beneath the two frames at theirs, lets as little through as one frame does.
double copyAlpha(double fromAlpha, double toAlpha) {
    const double through = (1 - fromAlpha * cytoplasm) * (1 - toAlpha * cytoplasm);
    return std::clamp((1 - (1 - cytoplasm) / through) / cytoplasm, 0.0, 1.0);
}

double fraction(Millis part, Millis whole) {
    return whole.count() <= 0 ? 1 : std::min(1.0, static_cast<double>(part.count()) / whole.count());
}

void takePose(Node& copy, const Node& frame) {
    copy.position = frame.position;
    copy.scale = frame.scale;
    copy.rotation = frame.rotation;
    copy.anchor = frame.anchor;
    copy.mask = frame.mask;
    copy.maskOffset = frame.maskOffset;
    copy.maskScale = frame.maskScale;
}

} // namespace

std::vector<Nodes> addInBetweens(Layer& layer, const std::string& stem, Size source, Point centre) {
    std::vector<Nodes> pictures;
    for (int step = 1; step <= inBetweenCount; ++step)
        pictures.emplace_back(Nodes{layer.row(stem + " " + std::to_string(step), source, centre).hidden()});
    return pictures;
}

Script stepThrough(const Nodes& covered, const std::vector<Nodes>& between, Millis time) {
    // A mask far larger than any frame hides it whole; each takes back the mask it had once the last has gone.
    struct Was {
        decltype(Node::mask) mask;
        decltype(Node::maskOffset) offset;
        decltype(Node::maskScale) scale;
    };
    auto was = std::make_shared<std::vector<Was>>();
    Scripts steps{call([covered, was] {
        was->clear();
        for (Node& node : covered) {
            was->push_back({node.mask, node.maskOffset, node.maskScale});
            node.masked(G_mask256_256, {}, 4);
        }
    })};
    const auto count = static_cast<int>(between.size());
    const Millis each = count == 0 ? time : time / count;
    for (std::size_t i = 0; i < between.size(); ++i) {
        // The last takes what the division leaves over, so that the whole lasts exactly `time`.
        const Millis lasts = i + 1 < between.size() ? each : time - each * (count - 1);
        steps.push_back(sequence(show(between[i]), hold(lasts), hide(between[i])));
    }
    steps.push_back(call([covered, was] {
        for (std::size_t i = 0; i < covered.size() && i < was->size(); ++i) {
            covered[i].mask = (*was)[i].mask;
            covered[i].maskOffset = (*was)[i].offset;
            covered[i].maskScale = (*was)[i].scale;
        }
    }));
    return sequence(std::move(steps));
}

Script reshape(const Nodes& from, const Nodes& to, const Nodes& covered, const std::vector<Nodes>& between,
               CrossFade timing) {
    return together(crossFade(from, to, timing),
                    sequence(hold(timing.delay), stepThrough(covered, between, std::max(timing.out, timing.in))));
}

Underlaid::Underlaid(const Nodes& frame) : frame(frame) {
    for (Node& node : frame) {
        const Picture* picture = node.asPicture();
        // Only a picture in a group can be underlaid.
        assert(picture != nullptr && node.parent() != nullptr);
        Group& group = *node.parent();
        auto& copy = group.add<Picture>(picture->path(), picture->bounds().size(), node.position);
        takePose(copy, node);
        copy.hidden();
        // Just beneath its picture: above the frame it fades in over, and above any stage laid over that one,
        // which must not cover it. Where the two frames are alike, the order makes no difference to how much
        // of the stage shows.
        std::vector<Node*> above;
        bool reached = false;
        for (const auto& child : group.children()) {
            reached = reached || child.get() == &node;
            if (reached && child.get() != &copy) above.push_back(child.get());
        }
        for (Node* child : above) child->toFront();
        copies.add(copy);
    }
}

Script fadeOver(const Nodes& from, const Nodes& to, const Underlaid& beneath, CrossFade timing) {
    const Millis whole = std::max(timing.out, timing.in);
    Scripts strengths{call([beneath] {
        for (std::size_t i = 0; i < beneath.copies.size(); ++i) takePose(beneath.copies[i], beneath.frame[i]);
    })};
    Millis reached{};
    for (int piece = 1; piece <= pieces; ++piece) {
        const Millis next = whole * piece / pieces;
        const double alpha = copyAlpha(1 - fraction(next, timing.out), fraction(next, timing.in));
        strengths.emplace_back(
            fadeTo(beneath.copies, alpha).after(piece == 1 ? timing.delay : 0ms).over(next - reached));
        reached = next;
    }
    return sequence(together(crossFade(from, to, timing), sequence(std::move(strengths))), hide(beneath.copies));
}

Script meet(const Nodes& from, const Pose& onTo, const Nodes& to, const Pose& onFrom, Millis delay, Millis time) {
    Scripts before;
    Scripts during;
    Scripts after;
    for (Node& node : to) {
        before.emplace_back(tween(node, onFrom).atOnce());
        during.emplace_back(tween(node, node.poseOf(onFrom)).after(delay).over(time));
    }
    for (Node& node : from) {
        during.emplace_back(tween(node, onTo).after(delay).over(time));
        after.emplace_back(tween(node, node.poseOf(onTo)).atOnce());
    }
    return sequence(together(std::move(before)), together(std::move(during)), together(std::move(after)));
}

} // namespace sporivex::furrow
