// Cytokinesis in animals and in plants, and cells that go without it.

#include "class/Mitosis/scenes/dividing_cell.h"
#include "class/cell_plate.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "globals/globals.h"

#include <algorithm>
#include <cmath>

namespace sporivex::mitosis {
namespace {

using namespace dividing;

/// The cell slides up and down to make room for the label below it and the one above.
constexpr double raised = -40;
constexpr double lowered = 10;
/// Raised, the cell would leave the top of a wide screen, so it flattens as it rises and fills out as it comes
/// down.
constexpr double flattenedWhileRaised = 0.74;
/// Lowered, at its full height it would reach the narration's panel; it comes down as flat as the first furrow is
/// before it deepens, and deepens from there.
constexpr double flattenedWhileLowered = furrow::flattenedBeforeDeepening;

Layer& cellAtHeight(Page& page, double y) {
    auto& cell = page.layer(stretched);
    cell.position.y = y;
    return cell;
}

constexpr Point ringLabelPlace = at(-17, 95);

Node& ringLabel(Layer& cell) { return cell.row("class/img_2_1/contractileRing", {460, 271}, ringLabelPlace); }

/// Where the ring's label lies under the narration's panel, which is see-through, its words would show behind the
/// narration's: a mask hides it there. The panel stays put on the screen while the cell moves, so the mask moves
/// the other way in the label's frame; this is where it lies with the cell at `cellY`. The mask's soft rim lies
/// just above the panel's drawn top, so that nothing of the label shows on the panel's softened top, and below
/// the label's lowest edge once the cell is raised.
constexpr double panelTop = 72;
constexpr double labelRim = 2;

Pose clearOfPanel(double cellY) {
    constexpr double maskHalf = 128;
    return {.maskX = 0, .maskY = _BTM - panelTop - labelRim - ringLabelPlace.y - cellY + maskHalf};
}

Node& maskedUnderPanel(Node& label, double cellY) {
    label.masked(G_mask256_256);
    label.maskFeather = labelRim;
    return label.posed(clearOfPanel(cellY));
}

/// The height of the ring's bottom bundle in the cell, with the ring at `flattened` of its height.
double bottomBundle(double flattened) {
    constexpr double ringMiddle = -31;
    // The inner edge of the flat bundle, which lies against the membrane: the dot covers no more than half of it.
    constexpr double bundleBelowMiddle = 73;
    return at(0, ringMiddle + bundleBelowMiddle * flattened).y;
}

constexpr Point leaderFoot = at(-15, 100.6);

/// From the label's pointer up to the ring's bottom bundle; hidden.
furrow::Leader ringLeader(Layer& cell, double flattened) { return {cell, leaderFoot, bottomBundle(flattened)}; }

/// The leader's foot starts under the panel too, so its lines are masked as the label is. A line lies along its
/// own frame's x axis, which points up the screen, and is stretched along it as the dot follows the bundle: this
/// is where the mask lies in that frame with the cell at `cellY` and the dot at `dotY`.
Pose leaderClearOfPanel(double cellY, double dotY) {
    constexpr double maskHalf = 128;
    const double stretch = (leaderFoot.y - dotY) / (leaderFoot.y - bottomBundle(1));
    const double middle = cellY + (leaderFoot.y + dotY) / 2;
    const double panelEdge = (middle - (_BTM - panelTop)) / stretch;
    return {.maskX = panelEdge + labelRim - maskHalf, .maskY = 0};
}

void maskUnderPanel(const furrow::Leader& leader, double cellY, double dotY) {
    for (Node& line : leader.lines()) {
        line.masked(G_mask256_256);
        line.maskFeather = labelRim;
        line.posed(leaderClearOfPanel(cellY, dotY));
    }
}

/// The share of the cell's move from `fromY` to `toY` at which a height `below` the ring label's middle passes the
/// line above the panel under which the label is hidden; 0 or 1 where it lies beyond that line all the way.
double shareWhenPast(double below, double fromY, double toY) {
    const double line = _BTM - panelTop - labelRim;
    const double share = (line - ringLabelPlace.y - below - fromY) / (toY - fromY);
    return std::clamp(share, 0.0, 1.0);
}

/// Where the label's pill lies below its middle: the leader leads to the words, so it may show no more than the
/// pill does.
constexpr double pillTop = 13.4;
constexpr double pillBottom = 31;

/// The label's own short stem, the start of its leader, stands above the pill, so it would come out from under
/// the panel before the pill does, and go under after it. While the pill's top is under the panel the label is
/// hidden from the stem's top down instead, so that the two show together.
constexpr double stemTop = 5.6;

Pose hiddenFromStem() {
    constexpr double maskHalf = 128;
    return {.maskX = 0, .maskY = stemTop - labelRim + maskHalf};
}

/// Keeps the label clear of the panel over a move of the cell from `fromY` to `toY`, after `delay` and over
/// `time`, and hides it from its stem's top down while the stem is out but the pill is not; poses it for the
/// move's start.
Script maskOverMove(Node& label, double fromY, double toY, Millis delay, Millis time) {
    const auto span = static_cast<double>(time.count());
    const auto cellAt = [&](Millis when) {
        return fromY + (toY - fromY) * static_cast<double>(when.count()) / span;
    };
    // Each turn is rounded so that the label is hidden a moment early rather than late.
    const bool rising = toY < fromY;
    const auto when = [&](double below, bool early) {
        const double share = shareWhenPast(below, fromY, toY) * span;
        return Millis{std::lround(early ? std::floor(share) : std::ceil(share))};
    };
    const Millis stemOut = when(stemTop - labelRim, !rising);
    const Millis pillOut = when(pillTop, !rising);
    // Rising, the stem comes out first; falling, the pill goes under first.
    const Millis first = std::min(stemOut, pillOut);
    const Millis second = std::max(stemOut, pillOut);
    const bool stemAloneAtStart = rising ? first.count() == 0 && second.count() > 0 : false;
    label.posed(stemAloneAtStart ? hiddenFromStem() : clearOfPanel(fromY));
    if (first >= time) return {};
    Scripts steps{hold(delay)};
    if (!stemAloneAtStart) {
        steps.emplace_back(tween(label, clearOfPanel(cellAt(first))).over(first));
        steps.emplace_back(tween(label, hiddenFromStem()).atOnce());
    }
    if (second < time) {
        steps.emplace_back(hold(second - first));
        steps.emplace_back(tween(label, clearOfPanel(cellAt(second))).atOnce());
        steps.emplace_back(tween(label, clearOfPanel(toY)).over(time - second));
    }
    return sequence(std::move(steps));
}

/// Over a move of the cell from `fromY` to `toY`, after `delay` and over `time`, the leader fades in as the pill
/// comes out from under the panel, or out before the pill has gone under it, so that it never leads to a label that
/// is hidden.
Script fadeWithPill(const furrow::Leader& leader, double fromY, double toY, Millis delay, Millis time) {
    const auto at = [&](double share) { return Millis(std::lround(share * static_cast<double>(time.count()))); };
    if (toY < fromY) {
        // Rising: shown once the pill's top is out, whole once its bottom is.
        const Millis start = at(shareWhenPast(pillTop, fromY, toY));
        const Millis end = std::max(at(shareWhenPast(pillBottom, fromY, toY)), start + 1ms);
        return fadeIn(leader.all()).after(delay + start).over(end - start);
    }
    // Falling: gone by the time the pill's top goes under.
    const Millis end = std::max(at(shareWhenPast(pillTop, fromY, toY)), 1ms);
    return fadeOut(leader.all()).after(delay).over(end);
}

Lesson c_1_1_28() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    const BeforeFurrow scene(cell);
    // The round cell's asters and centrosomes fade with it as the furrow forms; these come in over them as that
    // begins, and stay, since a dividing cell keeps its poles.
    const Nodes kept = keptPoles(cell).hidden();
    auto& label = maskedUnderPanel(ringLabel(cell), 0).hidden();
    const Script bringLabelOut = maskOverMove(label, 0, raised, 1s, 250ms);
    const furrow::Leader leader = ringLeader(cell, 1);
    maskUnderPanel(leader, 0, bottomBundle(1));
    stageColumns(*page, Stage::telophase);

    page->script(sequence(
        hold().after(1s),
        together(show(kept), scene.formFurrow()),
        beside(tween(cell, {.y = raised}).after(1s).over(250ms),
               tween(Nodes{scene.furrowed, scene.ring}, {.yScale = flattenedWhileRaised}).after(1s).over(250ms),
               // The label fades in beneath the narration, and its leader as the lift brings it into view; it
               // shows as it comes out from under the panel.
               bringLabelOut,
               fadeWithPill(leader, 0, raised, 1s, 250ms),
               tween(leader.lines(), leaderClearOfPanel(raised, bottomBundle(flattenedWhileRaised)))
                   .after(1s)
                   .over(250ms),
               leader.reach(bottomBundle(flattenedWhileRaised), 1s, 250ms)),
        fadeIn(label).over(1s)));
    return {std::move(page),
            "As telophase ends, cytokinesis begins: the division of the cytoplasm. In an animal cell, protein "
            "filaments form a belt just under the membrane, where the metaphase plate was. This is the contractile "
            "ring, shown here cut through.",
            "1.1.28",
            smallFont};
}

Lesson c_1_1_28_2() {
    auto page = LearnPage::make(folder);
    auto& cell = cellAtHeight(*page, raised);
    const Nodes outline{furrowedCell(cell), wholeRing(cell)};
    for (Node& part : outline) part.scale.y = flattenedWhileRaised;
    newNuclei(cell);
    keptPoles(cell);
    auto& oldLabel = maskedUnderPanel(ringLabel(cell), raised);
    const Script takeLabelIn = maskOverMove(oldLabel, raised, lowered, 1s, 250ms);
    const furrow::Leader leader = ringLeader(cell, flattenedWhileRaised);
    leader.all().posed({.alpha = 1});
    maskUnderPanel(leader, raised, bottomBundle(flattenedWhileRaised));
    auto& label = cell.row("class/img_2_1/cleavage", {490, 106}, at(-15, -152)).hidden();
    const Script revealLabel = furrow::revealWhenWhole(label, raised, lowered, 1s, 250ms);
    stageColumns(*page, Stage::telophase);

    page->script(
        sequence(hold().after(1s),
                 beside(tween(cell, {.y = lowered}).after(1s).over(250ms),
                        fadeOut(oldLabel).after(1s).over(250ms),
                        fadeWithPill(leader, raised, lowered, 1s, 250ms),
                        takeLabelIn,
                        tween(leader.lines(), leaderClearOfPanel(lowered, bottomBundle(flattenedWhileLowered)))
                            .after(1s)
                            .over(250ms),
                        tween(outline, {.yScale = flattenedWhileLowered}).after(1s).over(250ms),
                        revealLabel,
                        leader.reach(bottomBundle(flattenedWhileLowered), 1s, 250ms)),
                 fadeIn(label).over(1s)));
    return {std::move(page),
            "The ring tightens like a drawstring and pulls the membrane inward. The groove it makes all around the "
            "cell is the cleavage furrow.",
            "1.1.28-2"};
}

Lesson c_1_1_28_3() {
    auto page = LearnPage::make(folder);
    auto& cell = cellAtHeight(*page, lowered);
    const Pinching frames(cell);
    for (Node& part : frames.furrowed) part.scale.y = flattenedWhileLowered;
    const Nodes poles = daughterPoles(cell).hidden();
    const DaughterNuclei nuclei(cell);
    const Nodes kept = keptPoles(cell);
    stageColumns(*page, Stage::telophase);

    // Each frame gives way to the next through the pictures between them.
    const auto into = [](const Nodes& from, const Nodes& to, const std::vector<Nodes>& between, Millis delay) {
        return furrow::reshape(from, to, Nodes{from, to}, between, {delay, 250ms, 250ms});
    };
    page->script(sequence(moveTo(cell, {-16, 0}).after(500ms).over(250ms),
                          into(frames.furrowed, Nodes{frames.deeper}, frames.deepening, 500ms),
                          beside(tween(frames.deeper, {.yScale = furrow::flattenedBeforeNarrowing}).over(250ms)),
                          into(Nodes{frames.deeper}, Nodes{frames.deepest}, frames.narrowing, 250ms),
                          beside(tween(frames.deepest, {.xScale = furrow::widenedBeforeParting}).over(250ms)),
                          into(Nodes{frames.deepest}, frames.daughters, frames.parting, 250ms),
                          beside(nuclei.moveApart(), settlePoles(kept, poles)),
                          hold().after(500ms)));
    return {std::move(page),
            "The furrow deepens until the cell is pinched in two. Both daughter cells are diploid, with the same "
            "four chromosomes as their parent.",
            "1.1.28-3"};
}

Lesson muscleLesson(std::string narration, std::string label) {
    auto page = LearnPage::make(folder);
    page->picture("muscle", {373, 166}, at(0, -30));

    page->script(hold(2s));
    return {std::move(page), std::move(narration), std::move(label)};
}

Lesson c_1_1_29() {
    return muscleLesson("Cytokinesis is not part of mitosis, which divides only the nucleus. In fact, one cell can "
                        "hold many nuclei, as each of these muscle cells does.",
                        "1.1.29");
}

Lesson c_1_1_29_2() {
    return muscleLesson("Mitosis without cytokinesis leaves several nuclei in one cell, as in many fungi. These "
                        "muscle cells got theirs another way: small cells fused.",
                        "1.1.29-2");
}

Lesson c_1_1_30() {
    return {cellPlatePage(),
            "A plant cell's wall is too stiff to pinch. Instead, vesicles, tiny sacs of wall material, gather "
            "across the "
            "middle and fuse into a cell plate. The plate grows out to where the preprophase band was and becomes "
            "a new cell wall.",
            "1.1.30",
            smallFont};
}

} // namespace

Chapter cytokinesisLessons() {
    return {PAGE(c_1_1_28), PAGE(c_1_1_28_2), PAGE(c_1_1_28_3), PAGE(c_1_1_29), PAGE(c_1_1_29_2), PAGE(c_1_1_30)};
}

} // namespace sporivex::mitosis
