// What becomes of the four haploid cells, and what happens when chromosomes fail to part.

#include "class/Meiosis/scenes/four_nuclei.h"
#include "class/chapters.h"
#include "page/page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace sporivex::meiosis {
namespace {

/// What takes each cell, from the left, out of the row and to its corner of a square. The lower two stop a little
/// higher than a true square would put them, so that the narration leaves them whole.
constexpr std::array<Point, 4> toCorners{at(-153, -228), at(-262, -98), at(-218, -98), at(-323, -228)};

/// Where the label stands, and where its leaders end on the cells, from the left, once they stand in their square.
constexpr Point labelCentre = at(-27, -27);
constexpr std::array<Point, 4> leaderEnds{at(-63, -69), at(-67, 12), at(13, 12), at(11, -69)};
constexpr Color ink{0x22 / 255.0, 0x30 / 255.0, 0x3C / 255.0};

struct DaughterCells {
    Nodes cells;
    /// The dot that ends the label's leader on each cell, hidden.
    Nodes dots;
};

/// The four cells in a row, each a group of its own, which hides the cells beneath it as they pass.
DaughterCells daughterCells(Layer& page) {
    DaughterCells made;
    for (std::size_t pole = 0; pole < parting::poleCount; ++pole) {
        const parting::DaughterCell parts = parting::daughterCell(pole);
        auto& cell = page.layer();
        Row underlay = parts.body;
        underlay.name = "27f underlay";
        cell.table({underlay, parts.body, parts.nucleus});
        cell.table(parts.chromatin);
        const bool outermost = pole == 0 || pole == parting::poleCount - 1;
        cell.table(outermost ? ImageTable{parts.nucleolus, parts.centrosome}
                             : ImageTable{parts.centrosome, parts.nucleolus});
        const Point dot = leaderEnds.at(pole) - toCorners.at(pole);
        made.dots.add({cell.circle(dot, 2.3, white).hidden(), cell.circle(dot, 1.6, ink).hidden()});
        made.cells.add(cell);
    }
    return made;
}

/// A leader is a white line under a thin dark one, each drawn 100 long along x and placed by its middle, so
/// that a pose can aim and stretch it.
constexpr double leaderDrawn = 100;

Pose leaderPose(Point to, double degrees) {
    const Point run = to - labelCentre;
    const Point middle = (labelCentre + to) / 2;
    return {.x = middle.x, .y = middle.y, .xScale = std::hypot(run.x, run.y) / leaderDrawn, .rotation = degrees};
}

double degreesTo(Point to) {
    const Point run = to - labelCentre;
    return std::atan2(run.y, run.x) * 180 / std::numbers::pi;
}

/// The label's leaders, from the middle of the label, under it, to the dots on the cells: two lines to a cell.
Nodes leaders(Layer& page) {
    Nodes lines;
    for (const Point end : leaderEnds) {
        for (const auto& [width, color] : {std::pair{2.1, white}, std::pair{0.9, ink}})
            lines.add(page.line({0, 0}, {leaderDrawn, 0}, width, color).posed(leaderPose(end, degreesTo(end))));
    }
    return lines;
}

constexpr int cornerSteps = 20;

/// Where a cell moving `share` of the way to its corner stands: it moves up or down first, and across only once it
/// is clear of the row, so that it never passes over its neighbour.
Point onTheWay(Point start, Point corner, double share) {
    const double down = std::clamp(share / 0.5, 0.0, 1.0);
    const double across = std::clamp((share - 0.35) / 0.65, 0.0, 1.0);
    return {start.x + (corner.x - start.x) * across, start.y + (corner.y - start.y) * down};
}

/// The cells on their way to their corners, step by step.
Script toTheirCorners(const Nodes& cells, Millis time) {
    Scripts moves;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Scripts steps;
        for (int step = 1; step <= cornerSteps; ++step) {
            steps.push_back(moveTo(cells[i], onTheWay({0, 0}, toCorners.at(i), 1.0 * step / cornerSteps))
                                .over(time / cornerSteps));
        }
        moves.push_back(sequence(std::move(steps)));
    }
    return together(std::move(moves));
}

/// While the cells move to their corners, each pair of leader lines follows its cell's dot, step by step, so
/// that it ends on the cell at every moment.
Script followCells(const Nodes& lines, Millis delay, Millis time) {
    constexpr int steps = cornerSteps;
    Scripts follows;
    for (std::size_t cell = 0; cell < leaderEnds.size(); ++cell) {
        const Point end = leaderEnds.at(cell);
        const Point start = end - toCorners.at(cell);
        const Nodes pair = lines.slice(cell * 2, 2);
        double degrees = degreesTo(start);
        pair.posed(leaderPose(start, degrees));
        Scripts moves{hold(delay)};
        for (int step = 1; step <= steps; ++step) {
            const Point dot = onTheWay(start, end, step / double(steps));
            // Turn the short way, whichever side of the label the dot passes.
            degrees += std::remainder(degreesTo(dot) - degrees, 360.0);
            moves.emplace_back(tween(pair, leaderPose(dot, degrees)).over(time / steps));
        }
        follows.push_back(sequence(std::move(moves)));
    }
    return together(follows);
}

Node& haploidLabel(Layer& page) { return page.row("haploidCells", {441, 381}, labelCentre); }

constexpr Size diagramSource{1327, 905};
Node& diagram(Layer& page, std::string_view name) { return page.row(name, diagramSource, at(2, -32)); }

struct CloseUp {
    Node& whole;
    /// On the lower close-up the cohesin that holds the sisters together, which gives way; on the upper one the
    /// light over its cohesin, which blinks while the rings stay whole.
    Node& binding;
};

/// A centromere seen from close by, waiting small and unseen on its chromosome: the chromosome itself, upright
/// and in its own colours, so that it grows out of and fades back onto the one it enlarges. `which` names it.
CloseUp closeUp(Layer& page, std::string_view which, Point place) {
    const std::string name = std::string("40 close-up ") + std::string(which);
    auto& group = page.layer();
    group.row(name, {830, 527}, at(0, 0));
    group.row("40 close-up plates", {173.5, 229.5}, at(0, 2));
    auto& binding = group.row(name + " cohesin", {610.5, 297.5}, at(0, 2));
    group.anchorOnChildren();
    group.position = place;
    return {group.scaled(0.2).hidden(), binding};
}

// The row of cells opens into a square.
Lesson c_2_1_38() {
    auto page = LearnPage::make(folder);
    const auto [cells, dots] = daughterCells(*page);
    // While the cells move, stand-ins play them, each moving clear of its neighbour before it crosses over.
    const auto [standIns, standInDots] = daughterCells(*page);
    standIns.hidden();
    const Nodes lines = leaders(*page).hidden();
    auto& label = haploidLabel(*page).hidden();
    meiosisIIColumns(*page, Stage::telophase);

    // The leaders come only once the cells have nearly reached their corners: on the way, a line to a cell would
    // run across its neighbours and the other lines.
    Scripts moves{
        fadeIn(label).after(1s).over(1s),
        fadeIn({lines, dots, standInDots}).after(1750ms).over(250ms),
        followCells(lines, 1s, 1s),
        sequence(hold(1s), hide(cells), show(standIns), toTheirCorners(standIns, 1s), show(cells), hide(standIns))};
    for (std::size_t i = 0; i < cells.size(); ++i)
        moves.emplace_back(moveTo(cells[i], toCorners[i]).after(1s).over(1s));
    page->script(together(moves));

    return {std::move(page),
            "Meiosis ends with four haploid daughter cells, each with two chromosomes instead of four, and each "
            "genetically different from the others.",
            "2.1.38"};
}

// The cells give way to the gametes they lead to.
Lesson c_2_1_39() {
    auto page = LearnPage::make(folder);
    const auto [cells, dots] = daughterCells(*page);
    for (std::size_t i = 0; i < cells.size(); ++i) cells[i].position = toCorners[i];
    dots.posed({.alpha = 1});
    const Nodes lines = leaders(*page);
    auto& label = haploidLabel(*page);
    auto& gametes = page->row("gametes", {1234.8, 1090.8}, at(-21, -25)).hidden();

    page->script(crossFade({cells, lines, label}, gametes, {.delay = 1500ms, .out = 1s, .in = 1s}));

    return {std::move(page),
            "Each meiosis gives a male four sperm (this mite's males use mitosis), and a female one egg and three "
            "polar bodies. In plants it gives spores, which make gametes.",
            "2.1.39"};
}

// The lower sisters let go of each other; the upper ones hold on, and go to one pole together.
Lesson c_2_1_40() {
    auto page = LearnPage::make(folder);
    auto& metaphase = diagram(*page, "40a");
    auto& anaphase = diagram(*page, "40b").hidden();
    const CloseUp stuck = closeUp(*page, "upper", at(4, -90));
    const CloseUp parting = closeUp(*page, "lower", at(4, 22));
    // The same cell with the lower chromosome's cohesin gone, shown under the lower close-up as its cohesin goes
    // there, so that the cell never shows the rings the close-up has just seen give way.
    auto& untied = diagram(*page, "40a lower untied").hidden();
    layUnder(*page, untied, stuck.whole);
    // The stage's name, beside the cell, where neither close-up comes; it goes as the sisters begin to move.
    auto& stage = page->picture("40 stage", {66, 16}, at(-203, 18));
    // While the metaphase picture dissolves into the anaphase one, pictures of the way between stand over both
    // in turn, each alone and opaque: the cell stays solid and each chromosome is seen once, moving.
    constexpr Millis dissolve = 500ms;
    constexpr int steps = 5;
    Scripts moving;
    for (int step = 1; step <= steps; ++step) {
        Node& between = diagram(*page, "40 early anaphase " + std::to_string(step)).hidden();
        moving.push_back(sequence(show(between), hold(dissolve / steps), hide(between)));
    }

    page->script(sequence(
        scaleTo(parting.whole, 1).fadeIn().after(2s).over(1s),
        fadeOut(parting.binding).after(1s),
        show(untied),
        together(scaleTo(stuck.whole, 1).fadeIn().after(1s).over(1s), fadeOut(parting.whole).after(1s).over(250ms)),
        hold(1s),
        repeat(2, sequence(fadeOut(stuck.binding).over(100ms), fadeIn(stuck.binding).over(100ms))),
        fadeOut(stuck.whole).after(1s).over(250ms),
        together(crossFade(Nodes{metaphase, untied}, anaphase, {.delay = 750ms, .out = dissolve, .in = dissolve}),
                 fadeOut(stage).after(750ms).over(dissolve / 2),
                 sequence(hold(750ms), sequence(std::move(moving))))));

    return {std::move(page),
            "Now and then meiosis goes wrong: in this cell, cohesin breaks down in the lower chromosome but not in "
            "the upper one, so both upper sisters go to the same pole. Such a failure to separate is called "
            "nondisjunction.",
            "2.1.40",
            smallFont};
}

// A flip-book: the cell divides unequally.
Lesson c_2_1_41() {
    auto page = LearnPage::make(folder);
    std::vector<std::string> names;
    for (char letter = 'a'; letter <= 'm'; ++letter) names.push_back(std::string("46") + letter);
    Nodes frames;
    for (const std::string& name : names) frames.add(diagram(*page, name));
    frames.afterFirst().hidden();
    // Beneath the frames lies a copy of each frame that comes, shown while it fades in over the one before, so
    // that the cell never dims. Only the furrow changes from frame to frame, and it only deepens: as each step
    // starts, the outgoing frame is cut to what lies within the incoming cell's membrane, so that the new membrane
    // shows whole from the start, with neither the old membrane nor its ring left beside it or in the deeper
    // groove. The labels of the first frame lie well inside the dented outline, so they fade out whole.
    Nodes beneath;
    for (std::size_t i = names.size() - 1; i >= 1; --i) beneath.add(diagram(*page, names[i]).hidden().toBack());
    // The cut takes the outgoing frame's ring away with its membrane, and the ring of the incoming one still lies
    // under it, so the incoming ring is laid over both until its own frame shows whole.
    Nodes rings;
    for (std::size_t i = 1; i + 1 < names.size(); ++i) rings.add(diagram(*page, names[i] + " ring").hidden());
    Scripts steps;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        Node& copy = beneath[frames.size() - 1 - i];
        Node& outgoing = frames[i - 1];
        const Nodes ring = i + 1 < frames.size() ? Nodes{rings[i - 1]} : Nodes{};
        steps.push_back(sequence(
            show(copy),
            show(ring),
            call([&outgoing, incoming = names[i]] { cutTo(outgoing, incoming + " within", diagramSource, 1); }),
            crossFade(frames[i - 1], frames[i], {.out = 200ms, .in = 100ms}),
            hide(copy),
            hide(ring)));
    }

    page->script(sequence(hold(1500ms), sequence(std::move(steps))));

    return {
        std::move(page),
        "Nondisjunction leaves one gamete with an extra chromosome and another with one missing; an embryo made "
        "from either often dies, but a human embryo with an extra chromosome 21 can live, and has Down syndrome.",
        "2.1.41",
        smallFont};
}

} // namespace

Chapter gametesLessons() { return {PAGE(c_2_1_38), PAGE(c_2_1_39), PAGE(c_2_1_40), PAGE(c_2_1_41)}; }

} // namespace sporivex::meiosis
