#pragma once

// The frames in which a cleavage furrow forms and closes, shared by mitosis and meiosis.
//
// Each frame is a cell whose cytoplasm lets a little of the stage through, so two frames fading over each other
// would grey the cell and show two membranes. A change of outline is shown instead as pictures between the two
// frames, one after another, while the frames themselves are masked out.

#include "page/families/scrubs.h"
#include "page/layer.h"
#include "page/script.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace sporivex::furrow {

/// The first furrow is drawn as tall as half way between the round cell of mitosis and the shorter cell of anaphase
/// in meiosis, which is this much as tall as the round one.
inline constexpr double anaphaseHeight = 880.0 / 905;
inline constexpr double firstFurrowHeight = (1 + anaphaseHeight) / 2;

/// Before it deepens, the first furrow's outline flattens to the height of the next one, so the two lie on each
/// other.
inline constexpr double flattenedBeforeDeepening = 0.9374;
/// The second furrow's neck is this much as tall as the first one's.
inline constexpr double secondNeck = 112.0 / 156;
/// And the second to the height of the last.
inline constexpr double flattenedBeforeNarrowing = 0.8585;
/// The two daughter cells reach out further than the pinched cell: it widens to meet them as it fades.
inline constexpr double widenedBeforeParting = 1.12;

/// Shows each of `between` in turn, for an even share of `time`, while `covered` are masked out whole; they show
/// again once the last has gone. In-between pictures drawn from one frame's outline to the next's make a change of
/// outline one motion, where a cross-fade would show both outlines and a band between them.
Script stepThrough(const Nodes& covered, const std::vector<Nodes>& between, Millis time);

/// How many in-between pictures each change of the furrow's outline has.
inline constexpr int inBetweenCount = 8;

/// The in-between pictures `stem` 1, 2 and so on, each centred on `centre`; hidden. A page that never shows some
/// of them loads only those from `first` to `last`, and leaves the others empty, each in its place in the order.
std::vector<Nodes> addInBetweens(Layer& layer, const std::string& stem, Size source, Point centre, int first = 1,
                                 int last = inBetweenCount);

/// The in-betweens of `count` things that change together: step after step, the pictures `make(i, step)` makes for
/// each thing `i` (steps counted from 1), hidden.
template <typename Make> std::vector<Nodes> inBetweensOfEach(std::size_t count, Make make) {
    std::vector<Nodes> between;
    for (int step = 1; step <= inBetweenCount; ++step) {
        Nodes pictures;
        for (std::size_t i = 0; i < count; ++i) pictures.add(make(i, step).hidden());
        between.push_back(pictures);
    }
    return between;
}

/// Cross-fades `from` into `to`, while the outlines among them, `covered`, are masked and `between` shown in turn
/// in their place over the fade: the first lies on the outline that goes, the last on the one that comes.
Script reshape(const Nodes& from, const Nodes& to, const Nodes& covered, const std::vector<Nodes>& between,
               CrossFade timing = {});

/// While `from` fades out and `to` fades in, each takes the other's outline, so the two lie on each other all the
/// while: `to` comes in posed as `onFrom` and goes to its own pose, as `from` goes to `onTo` at the same pace.
/// `from` takes its own pose back once it has gone.
Script meet(const Nodes& from, const Pose& onTo, const Nodes& to, const Pose& onFrom, Millis delay, Millis time);

/// The pictures between two frames but the first and the last, which lie on the frames themselves: for a drag,
/// whose bands show the frames. Where a page shows the in-betweens other than at their own size on the way, the
/// first stretched by `first` on each axis (a flattened frame grown back, say) and the last by `last`, each is
/// stretched as far of the way from the one to the other as it is from the first frame to the next.
std::vector<Nodes> innerSteps(const std::vector<Nodes>& steps, Size first = {1, 1}, Size last = {1, 1});

/// How far of the way from the pinched cell to the two daughters the neck has closed to a point; the pictures
/// between after it show the two cells parted.
inline constexpr double neckClosesAt = 3.0 / 7;
/// Which of the pictures between the pinched cell and the daughters, counted from 1, shows the neck closed.
inline constexpr int neckClosedStep = static_cast<int>(neckClosesAt * (inBetweenCount - 1) + 0.5) + 1;

/// Of the inner pictures between the pinched cell and the daughters (as `innerSteps` gives them), those in which
/// the neck is still closing. A drag shows the cell parted only once the finger has gone far enough to part it, so
/// a finger lifted short of that never sees two cells become one again.
std::vector<Nodes> untilTheNeckCloses(std::vector<Nodes> parting);
/// The rest of them, in which the two cells have parted and move apart.
std::vector<Nodes> afterTheNeckCloses(std::vector<Nodes> parting);
/// Where a finger was lifted while one of `parted` showed, the two cells go on apart through those after it, over
/// `time`; where none showed, nothing changes. Leaves the last showing: the drag's `leave` puts the frame back.
Script finishParting(const std::vector<Nodes>& parted, Millis time);

/// The pictures between two frames of the furrow, for a drag that shows the frames by how far the finger has gone:
/// each shows alone in place of `frame`, the one before, which shows alone among `frames` but is masked out whole
/// meanwhile.
class DraggedInBetweens {
public:
    DraggedInBetweens(const Nodes& frame, const Nodes& frames, std::vector<Nodes> between);

    /// A band for each picture, spread evenly beyond `from` and short of `to`, nearest first.
    std::vector<Band> bands(double from, double to) const;
    /// Hides every picture and gives the frame back the mask it had when this was made. Each band that shows a
    /// frame runs it first.
    Script leave() const;

private:
    Nodes frame_;
    Nodes frames_;
    std::vector<Nodes> between_;
    Nodes all_;
    std::vector<std::tuple<Mask, Point, Point>> was_;
};

/// The furrow's label lies at the top of the screen on some pages, above its edge until the cell comes down.
/// Sliding in, it would show cut by the edge: where it starts beyond it, this masks `label` whole, and answers what
/// lets it in, its mask passing off it upward with a rim so much taller than the label that it seems to fade in,
/// once the move of its layer from height `fromY` to `toY`, after `delay` and over `time`, has brought it whole on
/// the screen.
Script revealWhenWhole(Node& label, double fromY, double toY, Millis delay, Millis time);
/// How long after `delay` the mask that `revealWhenWhole` lays on `label` starts to pass off it, over
/// `revealTime`; none where the label is whole on the screen from the start and is not masked. What points from
/// the label, such as its leader, fades in then, so that it never points from a label still kept out of sight.
std::optional<Millis> wholeAfter(const Node& label, double fromY, double toY, Millis time);
/// How long the mask takes to pass off the label.
inline constexpr Millis revealTime = 250ms;

/// A leader from the pointer of a label at `from` straight up to the contractile ring's bundle at height `to`: a
/// dark line on a white casing, so that it reads on the stage and on the cytoplasm alike, ending in a dot; hidden.
/// It follows the bundle where a page flattens or deepens the furrow while the label shows.
class Leader {
public:
    Leader(Layer& layer, Point from, double to, double width = 1);

    const Nodes& all() const { return all_; }
    /// The line and its rim, without the dot.
    const Nodes& lines() const { return lines_; }
    /// Moves the end with the dot to height `y` over `time`, after `delay`, the pointer's end staying put.
    Script reach(double y, Millis delay, Millis time) const;
    /// The same at once.
    Script reachAtOnce(double y) const;

private:
    Pose lineTo(double y) const;

    Point from_;
    double length_;
    Nodes lines_;
    Nodes dots_;
    Nodes all_;
};

/// A straight leader from under a label's pill to a dot on what it names, which may move: as `Leader` draws it,
/// `width` times as thick, but at any slant; hidden.
class SlantedLeader {
public:
    SlantedLeader(Layer& layer, Point from, Point to, double width = 1);

    const Nodes& all() const { return all_; }
    /// Moves the dot to `to` over `time`, after `delay`, the line following it from where it starts.
    Script reach(Point to, Millis time, Millis delay = {}) const;

private:
    Point from_;
    double length_;
    Nodes lines_;
    Nodes dots_;
    Nodes all_;
};

} // namespace sporivex::furrow
