// Cytokinesis in animals and in plants, and cells that go without it.

#include "class/Mitosis/scenes/dividing_cell.h"
#include "class/cell_plate.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "class/pill_label.h"
#include "globals/globals.h"

#include <algorithm>
#include <cmath>

namespace sporivex::mitosis {
namespace {

using namespace dividing;

/// The cell slides up and down to make room for the label below it and the one above.
constexpr double raised = -40;
constexpr double lowered = 10;
/// Raised, the cell would leave the top of a wide screen, so it flattens as it rises. It stays that flat as it
/// comes down: filling out then would part the ring's bundles and open the groove again just as the ring tightens.
/// It fills out only as the furrow deepens, each picture between the first furrow and the second shown at the
/// height that keeps the neck closing all the way.
constexpr double flattenedWhileRaised = 0.74;

/// The height at which to show the picture `share` of the way from the first furrow to the second, where the first
/// shows at `flattenedWhileRaised`: the neck then narrows evenly from the first furrow's, so flattened, to the
/// second one's. The pictures between are drawn from the first furrow flattened to the second's height.
double deepeningHeight(double share) {
    constexpr double first = furrow::flattenedBeforeDeepening;
    constexpr double second = furrow::secondNeck;
    return (flattenedWhileRaised * (1 - share) + second * share) / (first * (1 - share) + second * share);
}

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
/// How long the ring's leader takes to fade in once the label has come out from under the panel.
constexpr Millis revealTime = 250ms;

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
    // Just inside the membrane's inner face, where the bundle meets it: the dot sits on the bundle's rim and hides
    // little of it.
    constexpr double bundleBelowMiddle = 76.4;
    return at(0, ringMiddle + bundleBelowMiddle * flattened).y;
}

/// The top of the furrow's groove in the cell, with the furrow at `flattened` of its height: the middle of the
/// membrane's outer face where it dips deepest.
double groove(double flattened) {
    constexpr double ringMiddle = -31;
    constexpr double membraneAboveMiddle = 78 + 2.1;
    return at(0, ringMiddle - membraneAboveMiddle * flattened).y;
}

/// Where the furrow's label lies in the cell, above it.
constexpr double furrowLabelY = -152;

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

/// Where the label's pill ends below its middle, and its picture's top above it.
constexpr double pillBottom = 31;
constexpr double labelTop = 271.0 / 8;

/// Whether the label's pill lies whole above the panel with the cell at `cellY`.
bool isClearOfPanel(double cellY) { return ringLabelPlace.y + pillBottom + cellY <= _BTM - panelTop - labelRim; }

/// The label hidden whole.
Pose hiddenWhole() {
    constexpr double maskHalf = 128;
    return {.maskX = 0, .maskY = -labelTop - labelRim + maskHalf};
}

/// The label shows only while its pill lies whole above the panel, never cut by it, over a move of the cell from
/// `fromY` to `toY` after `delay` and over `time`; this poses it for the move's start. Falling, it is hidden whole
/// as soon as the pill's bottom reaches the panel; rising, it stays hidden until the pill is whole above it.
Script showWhileWhole(Node& label, double fromY, double toY, Millis delay, Millis time) {
    const auto whenPast = [&](bool early) {
        const double share = shareWhenPast(pillBottom, fromY, toY) * static_cast<double>(time.count());
        return Millis{std::lround(early ? std::floor(share) : std::ceil(share))};
    };
    const auto cellAt = [&](Millis when) {
        return fromY + (toY - fromY) * static_cast<double>(when.count()) / static_cast<double>(time.count());
    };
    if (isClearOfPanel(fromY)) {
        label.posed(clearOfPanel(fromY));
        if (isClearOfPanel(toY)) return tween(label, clearOfPanel(toY)).after(delay).over(time);
        const Millis under = whenPast(true);
        return sequence(tween(label, clearOfPanel(cellAt(under))).after(delay).over(under),
                        tween(label, hiddenWhole()).atOnce());
    }
    label.posed(hiddenWhole());
    if (!isClearOfPanel(toY)) return {};
    const Millis out = whenPast(false);
    return sequence(hold(delay + out),
                    tween(label, clearOfPanel(cellAt(out))).atOnce(),
                    tween(label, clearOfPanel(toY)).over(time - out));
}

/// The leader shows with the label's pill, as `showWhileWhole` shows it: rising, it fades in once the label shows;
/// falling, it has gone by the time the label is hidden.
Script fadeWithPill(const furrow::Leader& leader, double fromY, double toY, Millis delay, Millis time) {
    const Millis passes{std::lround(shareWhenPast(pillBottom, fromY, toY) * static_cast<double>(time.count()))};
    if (toY < fromY) {
        if (isClearOfPanel(fromY)) return fadeIn(leader.all()).after(delay).over(1ms);
        if (!isClearOfPanel(toY)) return {};
        return fadeIn(leader.all()).after(delay + passes).over(revealTime);
    }
    // Falling, it fades with the label, which fades out over the move, and goes with it if it goes under.
    if (isClearOfPanel(toY)) return fadeOut(leader.all()).after(delay).over(time);
    const double left = 1 - static_cast<double>(passes.count()) / static_cast<double>(time.count());
    return sequence(fadeTo(leader.all(), left).after(delay).over(passes), hide(leader.all()));
}

/// Under the narration's panel at every shape of screen, the ring's label below the cell comes out only as the cell
/// rises, once the page has ended. Until then the same words lie in the cell, just above the ring's bottom bundle,
/// their leader's dot on its inner rim; they fade in as the label does and give way to it as the cell rises. In a
/// layer of their own, so that the cell's stretch leaves the words as they are.
struct LabelInTheCell {
    /// The bundle's inner rim, below the furrow's middle in the first furrow's picture.
    static constexpr double rimBelowMiddle = 78 - 2.1 - 7;

    explicit LabelInTheCell(Page& page) : layer(page.layer()) {
        constexpr double rim = -31 + rimBelowMiddle;
        const double x = (_CX - 15) * *stretched.xScale + *stretched.x;
        pillLabel(layer, "Contractile ring", 11, {x, _CY + rim - 15}, {{{x, _CY + rim - 8}, {x, _CY + rim - 0.5}}});
        for (const auto& part : layer.children()) part->named("ring label in the cell");
        layer.hidden();
    }

    /// Fades in with the label below the cell.
    Script fadeIn() const { return sporivex::fadeIn(layer).over(1s); }
    /// From the page's end, rises with the bundle as the cell rises and flattens, and fades out as it goes, until
    /// the label below comes out.
    Script giveWay(Millis delay, Millis time) const {
        const double flattening = rimBelowMiddle * (flattenedWhileRaised - 1);
        return together(tween(layer, {.y = raised + flattening}).after(delay).over(time),
                        fadeOut(layer).after(delay).over(time));
    }

    Layer& layer;
};

Lesson c_1_1_28() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer(stretched);
    const BeforeFurrow scene(cell);
    // The round cell's asters and centrosomes fade with it as the furrow forms; these come in over them as that
    // begins, and stay, since a dividing cell keeps its poles.
    const Nodes kept = keptPoles(cell).hidden();
    auto& label = maskedUnderPanel(ringLabel(cell), 0).hidden();
    const Script bringLabelOut = showWhileWhole(label, 0, raised, 1s, 250ms);
    const furrow::Leader leader = ringLeader(cell, 1);
    maskUnderPanel(leader, 0, bottomBundle(1));
    const LabelInTheCell inTheCell(*page);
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
               leader.reach(bottomBundle(flattenedWhileRaised), 1s, 250ms),
               inTheCell.giveWay(1s, 250ms)),
        together(fadeIn(label).over(1s), inTheCell.fadeIn())));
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
    for (Node& part : Nodes{furrowedCell(cell), wholeRing(cell)}) part.scale.y = flattenedWhileRaised;
    newNuclei(cell);
    keptPoles(cell);
    auto& oldLabel = maskedUnderPanel(ringLabel(cell), raised);
    const Script takeLabelIn = showWhileWhole(oldLabel, raised, lowered, 1s, 250ms);
    const furrow::Leader leader = ringLeader(cell, flattenedWhileRaised);
    leader.all().posed({.alpha = 1});
    maskUnderPanel(leader, raised, bottomBundle(flattenedWhileRaised));
    // The furrow's label lies well above the cell: a leader runs from under its pointer down to the bottom of the
    // groove, so that it names the furrow rather than stand over the cell as a title.
    const furrow::Leader toTheFurrow(cell, at(-15, furrowLabelY + 9), groove(flattenedWhileRaised));
    for (Node& part : toTheFurrow.all()) part.named("furrow leader");
    auto& label = cell.row("class/img_2_1/cleavage", {490, 106}, at(-15, furrowLabelY)).hidden();
    const Script revealLabel = furrow::revealWhenWhole(label, raised, lowered, 1s, 250ms);
    // The label waits above the screen until the cell comes down: its leader fades in as the label is let in, so
    // that it never hangs from the screen's edge or from nothing.
    const auto whole = furrow::wholeAfter(label, raised, lowered, 250ms);
    const Script leaderIn = fadeIn(toTheFurrow.all()).after(1s + whole.value_or(0ms)).over(furrow::revealTime);
    stageColumns(*page, Stage::telophase);

    page->script(
        sequence(hold().after(1s),
                 beside(tween(cell, {.y = lowered}).after(1s).over(250ms),
                        fadeOut(oldLabel).after(1s).over(250ms),
                        fadeWithPill(leader, raised, lowered, 1s, 250ms),
                        takeLabelIn,
                        tween(leader.lines(), leaderClearOfPanel(lowered, bottomBundle(flattenedWhileRaised)))
                            .after(1s)
                            .over(250ms),
                        revealLabel,
                        leaderIn),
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
    for (Node& part : frames.furrowed) part.scale.y = flattenedWhileRaised;
    const auto steps = static_cast<double>(frames.deepening.size() - 1);
    for (std::size_t step = 0; step < frames.deepening.size(); ++step)
        frames.deepening[step].posed({.yScale = deepeningHeight(static_cast<double>(step) / steps)});
    const Nodes poles = daughterPoles(cell).hidden();
    const DaughterNuclei nuclei(cell);
    const PartingPoles kept(cell);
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
                          beside(nuclei.moveApart(), kept.settle(poles)),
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
