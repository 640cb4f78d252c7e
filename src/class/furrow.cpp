/*
 * Builds the scripts and pictures that turn one outline of a dividing cell into the next, and the
 * leaders and labels that go with them. Frames are hidden by an oversized mask and not by their
 * alpha, so that a cross-fade can run on them while the in-between pictures show in their place;
 * whoever masks a frame also saves its old mask and puts it back. `innerSteps` prepares a list for
 * dragging, which the two neck functions split and `DraggedInBetweens` turns into bands. Some
 * functions pose or mask nodes as soon as they are called, others only when their script plays.
 */
#include "class/furrow.h"

#include "globals/globals.h"
#include "platform/leaves.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <tuple>
#include <vector>

namespace sporivex::furrow {

// The result has `inBetweenCount` entries whatever the range, so entry i is always step i + 1.
// With `first` 3 and `last` 5, entries 2 to 4 hold a picture and the other five are empty.
std::vector<Nodes> addInBetweens(Layer& layer, const std::string& stem, Size source, Point centre, int first,
                                 int last) {
    std::vector<Nodes> pictures;
    for (int step = 1; step <= inBetweenCount; ++step) {
        if (step < first || step > last)
            pictures.emplace_back();
        else
            pictures.emplace_back(Nodes{layer.row(stem + " " + std::to_string(step), source, centre).hidden()});
    }
    return pictures;
}

Script stepThrough(const Nodes& covered, const std::vector<Nodes>& between, Millis time) {
    // A mask far larger than any frame hides it whole; each takes back the mask it had once the last has gone.
    struct Was {
        decltype(Node::mask) mask;
        decltype(Node::maskOffset) offset;
        decltype(Node::maskScale) scale;
    };
    // Shared by the first and the last call of the script, since the masks are read when it plays
    // and not when it is built. Two such scripts must not overlap on one node: the second would
    // save the big mask as the node's own.
    auto was = std::make_shared<std::vector<Was>>();
    Scripts steps{call([covered, was] {
        was->clear();
        for (Node& node : covered) {
            was->push_back({node.mask, node.maskOffset, node.maskScale});
            node.masked(G_mask256_256, {}, 4);
        }
    })};
    const auto count = static_cast<int>(between.size());
    // For 500 ms and 8 pictures each gets 62 ms and the last 66. The test for 0 only avoids a
    // division by zero: with no pictures the loop below does not run.
    const Millis each = count == 0 ? time : time / count;
    for (std::size_t i = 0; i < between.size(); ++i) {
        // The last takes what the division leaves over, so that the whole lasts exactly `time`.
        const Millis lasts = i + 1 < between.size() ? each : time - each * (count - 1);
        steps.push_back(sequence(show(between[i]), hold(lasts), hide(between[i])));
    }
    // The bound on `was->size()` leaves the nodes alone if the saving call has not run.
    steps.push_back(call([covered, was] {
        for (std::size_t i = 0; i < covered.size() && i < was->size(); ++i) {
            covered[i].mask = (*was)[i].mask;
            covered[i].maskOffset = (*was)[i].offset;
            covered[i].maskScale = (*was)[i].scale;
        }
    }));
    return sequence(std::move(steps));
}

// The pictures span the longer of the two fades and start after the same delay, so the frames stay
// masked until both fades are over: fading out in 300 ms and in over 500, they take 500.
Script reshape(const Nodes& from, const Nodes& to, const Nodes& covered, const std::vector<Nodes>& between,
               CrossFade timing) {
    return together(crossFade(from, to, timing),
                    sequence(hold(timing.delay), stepThrough(covered, between, std::max(timing.out, timing.in))));
}

// Only moves the nodes; the fades have to be run beside it with the same delay and time. The poses
// to return to are read by `poseOf` while the script is built, so the nodes must stand in their
// own poses when this is called.
Script meet(const Nodes& from, const Pose& onTo, const Nodes& to, const Pose& onFrom, Millis delay, Millis time) {
    Scripts before;
    Scripts during;
    Scripts after;
    for (Node& node : to) {
        // Done before the delay, so that `to` already lies on `from` when it starts to show.
        before.emplace_back(tween(node, onFrom).atOnce());
        during.emplace_back(tween(node, node.poseOf(onFrom)).after(delay).over(time));
    }
    for (Node& node : from) {
        during.emplace_back(tween(node, onTo).after(delay).over(time));
        after.emplace_back(tween(node, node.poseOf(onTo)).atOnce());
    }
    return sequence(together(std::move(before)), together(std::move(during)), together(std::move(after)));
}

// Poses the pictures at once, through the caller's own list. Fewer than three steps give an empty
// result.
std::vector<Nodes> innerSteps(const std::vector<Nodes>& steps, Size first, Size last) {
    std::vector<Nodes> inner;
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
        // Of 8 steps, the inner six stand at 1/7 to 6/7 of the way. With a width going from 1 to
        // 1.12, the first of them is stretched to about 1.017.
        const double share = static_cast<double>(i) / static_cast<double>(steps.size() - 1);
        steps[i].posed({.xScale = first.width + (last.width - first.width) * share,
                        .yScale = first.height + (last.height - first.height) * share});
        inner.push_back(steps[i]);
    }
    return inner;
}

namespace {

/// How many of the inner pictures between the pinched cell and the daughters show the neck still closing.
std::size_t closingSteps(const std::vector<Nodes>& parting) {
    // The inner pictures leave out the first and the last of the steps, which lie on the frames.
    const auto steps = static_cast<double>(parting.size() + 1);
    // Six inner pictures make 7 steps, and those at 1/7, 2/7 and 3/7 count as closing, so the
    // answer is 3. The one with the neck just closed is thus among them, and the 1e-9 keeps
    // rounding from pushing it out.
    std::size_t closing = 0;
    while (closing < parting.size() && static_cast<double>(closing + 1) / steps <= neckClosesAt + 1e-9) ++closing;
    return closing;
}

} // namespace

// This and `afterTheNeckCloses` must both be given the whole inner list, since the count is worked
// out from its length. Together they then hold each picture once.
std::vector<Nodes> untilTheNeckCloses(std::vector<Nodes> parting) {
    parting.resize(closingSteps(parting));
    return parting;
}

std::vector<Nodes> afterTheNeckCloses(std::vector<Nodes> parting) {
    parting.erase(parting.begin(), parting.begin() + static_cast<std::ptrdiff_t>(closingSteps(parting)));
    return parting;
}

Script finishParting(const std::vector<Nodes>& parted, Millis time) {
    // Which of them shows when the finger is lifted, or how many there are when none does.
    auto shown = std::make_shared<std::size_t>(parted.size());
    // Looks when the script starts, as the finger's place is not known when it is built. If
    // several pictures show, the last of them counts.
    Scripts steps{call([parted, shown] {
        *shown = parted.size();
        for (std::size_t i = 0; i < parted.size(); ++i) {
            if (std::any_of(parted[i].begin(), parted[i].end(), [](const Node& node) { return node.alpha > 0; }))
                *shown = i;
        }
    })};
    const auto count = static_cast<int>(parted.size());
    // One share more than there are pictures, so the last one also stays for a while. Three
    // pictures over 400 ms change at 100, 200 and 300.
    const Millis each = time / (count + 1);
    for (std::size_t i = 0; i < parted.size(); ++i) {
        steps.push_back(hold(each));
        steps.push_back(call([parted, shown, i] {
            // Pictures up to the one already showing are passed over, so the cells never move back
            // together. Their shares of the time still run, and the script is as long wherever the
            // finger was lifted.
            if (i <= *shown || *shown == parted.size()) return;
            for (const Nodes& one : parted) {
                for (Node& node : one) node.alpha = 0;
            }
            for (Node& node : parted[i]) node.alpha = 1;
        }));
    }
    steps.push_back(hold(each));
    return sequence(std::move(steps));
}

DraggedInBetweens::DraggedInBetweens(const Nodes& frame, const Nodes& frames, std::vector<Nodes> between)
    : frame_(frame), frames_(frames), between_(std::move(between)) {
    // Reads the member, as the parameter has been moved from.
    for (const Nodes& picture : between_) all_.add(picture);
    // The masks are saved here, so the object must be made before anything masks the frame.
    for (const Node& node : frame_) was_.emplace_back(node.mask, node.maskOffset, node.maskScale);
}

std::vector<Band> DraggedInBetweens::bands(double from, double to) const {
    std::vector<Band> bands;
    const auto count = static_cast<double>(between_.size());
    for (std::size_t i = 0; i < between_.size(); ++i) {
        // Captures a copy of the list, so the script does not depend on this object staying alive.
        const Script coverFrame = call([frame = frame_] {
            for (Node& node : frame) node.masked(G_mask256_256, {}, 4);
        });
        // Six pictures between 0 and 70 begin at 10, 20 and so on to 60. The frame is shown first
        // and then masked, which leaves it ready to be seen again as soon as `leave` restores its
        // mask.
        bands.push_back({.beyond = from + (to - from) * static_cast<double>(i + 1) / (count + 1),
                         .shows = sequence(showAlone(frame_, frames_), coverFrame, hide(all_), show(between_[i])),
                         .isInBetween = true});
    }
    return bands;
}

// Can be run any number of times, even when no picture shows, because it writes back the same
// saved masks.
Script DraggedInBetweens::leave() const {
    return sequence(hide(all_), call([frame = frame_, was = was_] {
                        for (std::size_t i = 0; i < frame.size() && i < was.size(); ++i)
                            std::tie(frame[i].mask, frame[i].maskOffset, frame[i].maskScale) = was[i];
                    }));
}

// Heights grow downward, so a label starts beyond the edge when its top is less than `_TOP`.
std::optional<Millis> wholeAfter(const Node& label, double fromY, double toY, Millis time) {
    const double half = label.bounds().height() / 2;
    const double top = label.position.y - half;
    if (top + fromY >= _TOP) return std::nullopt;
    // The share of the move after which the label's top reaches the edge: 20 units out on a move
    // of 80 gives 0.25, or 250 ms of 1000. A label that the move does not bring wholly in gets the
    // end of the move.
    const double whole = std::clamp((_TOP - top - fromY) / (toY - fromY), 0.0, 1.0);
    // Rounded up, so the label is not let in a fraction of a millisecond early.
    return Millis(std::lround(std::ceil(whole * static_cast<double>(time.count()))));
}

// Masks the label when called, not when the script plays, so that it is out of sight from the
// start. The script it returns must be played for the label to appear.
Script revealWhenWhole(Node& label, double fromY, double toY, Millis delay, Millis time) {
    const std::optional<Millis> wait = wholeAfter(label, fromY, toY, time);
    if (!wait) return {};
    const double half = label.bounds().height() / 2;
    constexpr double maskScale = 4;
    constexpr double maskHalf = 128 * maskScale;
    const double rim = 6 * half;
    label.masked(G_mask256_256, {}, maskScale);
    label.maskFeather = rim;
    // The mask's lower edge starts a whole rim below the label, keeping the soft part off it, and
    // ends at the label's top. For a label 20 tall, half is 10 and the rim 60: `maskY` goes from
    // -442 to -522, and the lower edge from 70 to -10.
    label.posed({.maskX = 0, .maskY = half + rim - maskHalf});
    return tween(label, {.maskX = 0, .maskY = -half - maskHalf}).after(delay + *wait).over(revealTime);
}

namespace {

constexpr Color leaderInk{0.133, 0.188, 0.235};

} // namespace

// `to` must lie above `from`, since their distance is the length that later scales divide by. The
// wide white shapes are added before the dark ones, so that they lie beneath and show as a rim.
Leader::Leader(Layer& layer, Point from, double to, double width)
    : from_(from), length_(from.y - to), lines_{layer.line(from, {from.x, to}, 2.2 * width, white),
                                                layer.line(from, {from.x, to}, 0.9 * width, leaderInk)},
      dots_{layer.circle({from.x, to}, 1.7 * width, white), layer.circle({from.x, to}, 1 * width, leaderInk)},
      all_{lines_, dots_} {
    all_.hidden();
}

// The line is placed by its centre and stretched along its own length. Drawn from 100 up to 20 it
// is 80 long; for a height of 40 its centre goes to 70 and its scale to 0.75, so it spans 40 to
// 100 and the lower end stays put. Scaling from the first length keeps repeated moves from adding
// up.
Pose Leader::lineTo(double y) const { return {.y = (from_.y + y) / 2, .xScale = (from_.y - y) / length_}; }

// Line and dot share one delay and time, or the dot would come off the end of the line.
Script Leader::reach(double y, Millis delay, Millis time) const {
    return together(tween(lines_, lineTo(y)).after(delay).over(time),
                    tween(dots_, {.y = y}).after(delay).over(time));
}

Script Leader::reachAtOnce(double y) const {
    return together(tween(lines_, lineTo(y)).atOnce(), tween(dots_, {.y = y}).atOnce());
}

// `from` and `to` must differ, as `reach` divides by the distance between them.
SlantedLeader::SlantedLeader(Layer& layer, Point from, Point to, double width)
    : from_(from),
      length_(std::hypot(to.x - from.x, to.y - from.y)), lines_{layer.line(from, to, 2.2 * width, white),
                                                                layer.line(from, to, 0.9 * width, leaderInk)},
      dots_{layer.circle(to, 1.7 * width, white), layer.circle(to, 1 * width, leaderInk)}, all_{lines_, dots_} {
    all_.hidden();
}

// `time` comes before `delay` here, the other way round from `Leader::reach`; both are `Millis`,
// so a mix-up would compile.
Script SlantedLeader::reach(Point to, Millis time, Millis delay) const {
    const Point run = to - from_;
    const Point centre = (from_ + to) / 2;
    // The line gets a new centre, length and angle together. Drawn from (0, 0) to (30, 40) and
    // sent to (60, 80), it is centred on (30, 40) at scale 2, still at about 53 degrees.
    return together(tween(lines_,
                          {.x = centre.x,
                           .y = centre.y,
                           .xScale = std::hypot(run.x, run.y) / length_,
                           .rotation = std::atan2(run.y, run.x) * 180 / std::numbers::pi})
                        .after(delay)
                        .over(time),
                    tween(dots_, {.x = to.x, .y = to.y}).after(delay).over(time));
}

} // namespace sporivex::furrow
