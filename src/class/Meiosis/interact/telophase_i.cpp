// The student finishes meiosis I: the furrow, the two nuclei, and the split into two cells.

#include "class/Meiosis/scenes/daughter_cells.h"
#include "class/chapters.h"
#include "class/furrow.h"
#include "page/interaction_page.h"

#include <string>
#include <vector>

namespace sporivex::meiosis {
namespace {

using namespace daughters;

// Before the cell has divided.
constexpr Colours<Point> atPoles{at(-96, -77), at(58, 18), at(-103, 19), at(61, -73)};
constexpr Colours<Point> gathered{at(-74, -39), at(46, -21), at(-96, -19), at(67, -42)};
constexpr Sides<Point> newNuclei{at(-81, -26), at(63, -29)};
constexpr Sides<Point> newNucleoli{at(-73, 8), at(72, 6)};
/// The centrosomes of the first spindle, which stay at the ends of the cell after its microtubules are gone.
constexpr Sides<Point> poles{at(-163, -33), at(123, -33)};

/// What anaphase I has left of the kinetochore microtubules.
Sides<Nodes> shortenedFibers(Layer& layer) {
    const auto fiber = [&layer](Point place, double degrees, double scale) -> Node& {
        return layer.row("microtubule kinetochore 2", {447, 186}, place).turned(degrees).scaled(scale);
    };
    Sides<Nodes> fibers;
    fibers.left.add(fiber(at(-127, -60), -60, 0.65));
    fibers.right.add(fiber(at(87, -58), 18, 0.6));
    fibers.left.add(fiber(at(-126, -5), 22, 0.6));
    fibers.right.add(fiber(at(85, -7), -60, 0.65));
    return fibers;
}

/// How many pictures the drag shows between the pinched cell and its neck closed to a point, and over how many of
/// their steps the neck closes: as the pictures draw them, the last of them still shows the neck plainly open.
constexpr int closingSteps = 6;
constexpr double closingSpan = closingSteps + 1.5;

/// Where the pictures draw the two daughters, from their middle, and how far their outer ends reach from it.
constexpr double drawnApart = 93;
constexpr double drawnReach = drawnApart + (721.0 / 4 - 2 * 2.3) / 2;

/// The way from the pinched cell to the two daughter cells, which reach further out than it and stand a little
/// lower. Every picture on the way is moved, and widened, as far of the way onto the daughters as it shows the
/// neck closed and the cells parted, so that the outline grows evenly from one to the next and never jumps wider.
class Parting {
public:
    Parting(Point centre, const Nodes& daughters)
        : centre_(centre), left_(daughters[0].position), right_(daughters[1].position),
          middle_((left_.x + right_.x) / 2), reach_((right_.x - left_.x) / 2 + drawnReach - drawnApart) {}

    /// The reach of the outline `share` of the way, from the pinched cell's own, which the pictures draw widened.
    double reach(double share) const {
        const double pinched = drawnReach / furrow::widenedBeforeParting;
        return pinched + (reach_ - pinched) * share;
    }
    /// Lays a picture of the whole cell, its neck open or closed, `share` of the way.
    void lay(Node& picture, double share) const {
        picture.posed(
            {.x = centre_.x + (middle_ - centre_.x) * share, .y = y(share), .xScale = reach(share) / drawnReach});
    }
    /// Lays one parted cell of a picture, the other half masked away, `share` of the way: each stays where its
    /// daughter's picture lies, and is narrowed about the gap until it reaches as far out as the way has come.
    void layHalf(Node& half, double side, double share) const {
        const Point daughter = side < 0 ? left_ : right_;
        const double x = daughter.x - side * drawnApart;
        half.posed({.x = x, .y = y(share), .xScale = (reach(share) + side * (middle_ - x)) / drawnReach});
    }

private:
    double y(double share) const { return centre_.y + (left_.y - centre_.y) * share; }

    Point centre_;
    Point left_;
    Point right_;
    double middle_;
    double reach_;
};

/// The pictures between the pinched cell and the two daughters, from the one in which the neck has closed on: once
/// the neck has parted, each daughter in a picture shows on its own, beside the gap, which only ever widens.
void partOnto(Layer& layer, std::vector<Nodes>& parting, std::string_view stem, Size source, const Parting& way) {
    const auto last = static_cast<double>(parting.size() - 1);
    // The neck has closed at the fourth of the eight.
    constexpr std::size_t closed = 3;
    for (std::size_t i = 0; i < parting.size(); ++i) {
        if (parting[i].size() == 0) continue;
        const double share = static_cast<double>(i) / last;
        Node& picture = parting[i].first();
        if (i <= closed) {
            way.lay(picture, share);
            continue;
        }
        Node& other = layer.row(std::string(stem) + " " + std::to_string(i + 1), source, picture.position).hidden();
        const Size box{source.width / 4, source.height / 4};
        const auto onItsOwn = [&](Node& half, double side) {
            half.masked(G_mask256_256, {-side * box.width / 2, 0});
            half.maskScale = {box.width / 256, box.height * 2 / 256};
            // Sharp, so that nothing of the other daughter shows through beside the gap.
            half.maskFeather = 0.25;
            way.layHalf(half, side, share);
        };
        onItsOwn(picture, -1);
        onItsOwn(other, 1);
        parting[i].add(other);
    }
}

/// The pictures in which the neck closes as the drag tightens the ring, its two halves still joined and the ring
/// in two bundles, each laid as far of the way onto the daughters as it has closed; hidden.
std::vector<Nodes> closingNeck(Layer& layer, Point centre, const Parting& way) {
    std::vector<Nodes> steps;
    for (int step = 1; step <= closingSteps; ++step) {
        Node& picture = layer.row("27f closing " + std::to_string(step), {1600, 905}, centre).hidden();
        way.lay(picture, furrow::neckClosesAt * step / closingSpan);
        steps.emplace_back(Nodes{picture});
    }
    return steps;
}

Activity c_2_2_18() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    auto& furrowed = cells.furrowed().hidden();
    auto& stretched = page->row("cellMembrane", {1393.35, 905}, at(-20, -31));
    // The cell of anaphase draws in to the furrow through pictures between the two.
    const auto forming = furrow::addInBetweens(*page, "27c from anaphase I", {1460, 905}, furrowed.position);
    shortenedFibers(*page);
    // Beneath the asters and on their own centrioles.
    cells.centrosomes(poles);
    const Nodes asters = cells.asters(poles).both();
    // The asters stay through telophase: over those that fade with the cell of anaphase, the same two stay, for
    // the furrowed cell has none of its own.
    cells.asters(poles);
    cells.chromosomes(atPoles);
    // Each hint arrow blinks under a key of ours, turned as it is, which hides it whole: the plain arrow points out
    // of the cell, while the key's own arrow, which blinks with it, points in, the way the furrow will draw in.
    struct Hint {
        Nodes blinking;
        Node& key;
    };
    const auto hint = [&page](Point place, double degrees) {
        Node& arrow = page->row("imgGUI/arrowRight", {103, 82}, place).turned(degrees);
        Node& key = page->row("furrow hint", {103, 82}, place).turned(degrees);
        return Hint{{arrow, page->row("furrow hint arrow", {103, 82}, place).turned(degrees)}, key};
    };
    const Hint up = hint(at(-20, -124), -90);
    const Hint down = hint(at(-20, 64), 90);
    auto& top = page->hitCircle(at(-21, -131), 30).named("up");
    auto& bottom = page->hitCircle(at(-21, 71), 30).named("down");
    meiosisIColumns(*page, Stage::telophase);

    page->opening(beside(blink(up.blinking, 0, 1, 250ms), blink(down.blinking, 0, 1, 250ms)));
    page->tapEach({{top, sequence(stop(up.blinking), hide(Nodes{up.blinking, up.key, top}))},
                   {bottom, sequence(stop(down.blinking), hide(Nodes{down.blinking, down.key, bottom}))}},
                  furrow::reshape({stretched, asters}, Nodes{furrowed}, {stretched, furrowed}, forming));

    return {std::move(page),
            "Telophase I is the last phase of meiosis I, and cytokinesis begins during it. Tap the two blinking "
            "arrows, above and below where the metaphase plate was, to start a cleavage furrow.",
            "2.2.18",
            smallFont};
}

Activity c_2_2_18_2() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    cells.furrowed();
    const Sides<Nodes> fibers = shortenedFibers(*page);
    // What the student is asked to tap, with the aster that it keeps through telophase.
    cells.centrosomes(poles);
    cells.asters(poles);
    const Genome chromosomes = cells.chromosomes(atPoles);
    auto& leftPole = page->hitCircle(at(-156, -33), 30).named("left");
    auto& rightPole = page->hitCircle(at(122, -33), 30).named("right");
    meiosisIColumns(*page, Stage::telophase);

    page->tapEach({{leftPole, together(hide(leftPole), fadeOut(fibers.left))},
                   {rightPole, together(hide(rightPole), fadeOut(fibers.right))}},
                  chromosomes.glide(gathered, hold().after(500ms)));

    return {
        std::move(page),
        "The two sets of chromosomes have been pulled apart, toward the poles. Tap the centrosome at each end of "
        "the cell to break down its kinetochore microtubules.",
        "2.2.18-2"};
}

// Each nucleus waits, unseen, beneath its chromosomes.
Activity c_2_2_18_3() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    cells.furrowed();
    const Twins nuclei = cells.nuclei(newNuclei);
    nuclei.both().posed({.alpha = hitAreaAlpha});
    cells.centrosomes(poles);
    cells.asters(poles);
    cells.chromosomes(gathered);
    const Twins nucleoli = cells.nucleoli(newNucleoli);
    nucleoli.both().hidden();
    meiosisIColumns(*page, Stage::telophase);

    page->tapEach({{nuclei.left, fadeIn({nuclei.left, nucleoli.left})},
                   {nuclei.right, fadeIn({nuclei.right, nucleoli.right})}},
                  hold(1s));

    return {std::move(page),
            "Tap the chromosomes in each half of the cell to build a new nuclear envelope around them.",
            "2.2.18-3"};
}

// The furrow deepens with the drag; then the contents of each cell slide to its middle.
Activity c_2_2_18_4() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    auto& furrowed = cells.furrowed();
    const Point centre = furrowed.position;
    // Between each frame and the next, pictures drawn from the one outline to the other show one after another as
    // the finger goes on, so that the furrow deepens as one motion.
    constexpr Size formingSource{1420, 905};
    const std::vector<Nodes> deepening = furrow::addInBetweens(*page, "27d forming", formingSource, centre);
    // The second furrow is drawn flatter than this row's box, and shown stretched to it.
    constexpr Size deeperShown{1327.0 / 1324, 905.0 / 838};
    auto& deeper = page->row("27d", {1327, 905}, centre).hidden();
    const std::vector<Nodes> narrowing = furrow::addInBetweens(*page, "27e forming", formingSource, centre);
    // This row's box has the second furrow's proportions; the last furrow is drawn flatter, and shown at its own.
    auto& deepest = page->row("27e", {1324, 838}, centre).scaled(1327.0 / 1324, 722.0 / 838).hidden();
    // Once the cell splits, its neck narrows to a point and the two draw apart through these, in place of the two
    // cells themselves.
    constexpr Size partingSource{1600, 905};
    std::vector<Nodes> parting =
        furrow::addInBetweens(*page, "27f forming", partingSource, centre, furrow::neckClosedStep);
    const Nodes divided = cells.bodies().both().hidden();
    const Parting way(centre, divided);
    const std::vector<Nodes> closing = closingNeck(*page, centre, way);
    partOnto(*page, parting, "27f forming", partingSource, way);
    const std::vector<Nodes> parted(parting.begin() + furrow::neckClosedStep - 1, parting.end());
    const Twins nuclei = cells.nuclei(newNuclei);
    const Genome chromosomes = cells.chromosomes(gathered);
    const Twins nucleoli = cells.nucleoli(newNucleoli);
    // The centrosomes and their asters stand where the pages before left them until the furrow deepens; then they
    // glide to where the deeper furrow's asters stand, and hand over to them.
    const Sides<Point> deeperPoles{at(-155, -32), at(124, -32)};
    const Nodes centrosomes = cells.centrosomes(poles).both();
    const Twins keptAsters = cells.asters(poles);
    const Twins asters = cells.asters(deeperPoles);
    asters.both().hidden();
    auto& furrowTop = page->hitCircle(at(-16, -132), 40).named("up");
    meiosisIIColumns(*page, Stage::none);

    // The pictures between come at the sizes the frames on either side of them show: each frame the page shows
    // flattened or stretched is met by the picture next to it at the same size.
    const Nodes frames{furrowed, deeper, deepest, divided};
    const furrow::DraggedInBetweens toDeeper(
        Nodes{furrowed},
        frames,
        furrow::innerSteps(deepening, {1, 1 / furrow::flattenedBeforeDeepening}, deeperShown));
    const furrow::DraggedInBetweens toDeepest(
        Nodes{deeper},
        frames,
        furrow::innerSteps(narrowing, {deeperShown.width, deeperShown.height / furrow::flattenedBeforeNarrowing}));
    const furrow::DraggedInBetweens toParting(Nodes{deepest}, frames, closing);
    std::vector<Band> bands = toDeeper.bands(0, 22);
    bands.push_back(
        {22,
         together(sequence(toDeeper.leave(), showAlone(deeper, furrowed)),
                  sequence(together(moveTo(Nodes{keptAsters.left, centrosomes[0]}, deeperPoles.left).over(150ms),
                                    moveTo(Nodes{keptAsters.right, centrosomes[1]}, deeperPoles.right).over(150ms)),
                           showAlone(asters.both(), {keptAsters.both(), centrosomes})))});
    for (Band& band : toDeepest.bands(22, 32)) bands.push_back(std::move(band));
    bands.push_back({32, sequence(toDeepest.leave(), showAlone(deepest, deeper))});
    for (Band& band : toParting.bands(32, 42)) bands.push_back(std::move(band));
    // Past the line that parts the cells, the neck closes and the two cells draw apart on their own.
    bands.push_back({42,
                     sequence(toParting.leave(),
                              showAlone(divided, deepest),
                              furrow::stepThrough(divided, parted, defaultTweenTime / 2))});

    const Nodes left{nuclei.left, chromosomes.pink, chromosomes.orange, nucleoli.left, asters.left};
    const Nodes right{nuclei.right, chromosomes.purple, chromosomes.blue, nucleoli.right, asters.right};
    page->dragToScrub({{.grips = {{furrowTop, Direction::down}},
                        .bands = std::move(bands),
                        .lastFrame = divided.first(),
                        .onlyStepsForward = true}},
                      together(moveBy(left, {-22, 0}).over(300ms), moveBy(right, {22, 0}).over(300ms)));

    return {std::move(page),
            "Cytokinesis I ends just before meiosis II. Drag the top of the cleavage furrow down to tighten the "
            "contractile ring, until the cell splits in two.",
            "2.2.18-4"};
}

Activity c_2_2_18_5() {
    auto page = InteractionPage::make(folder);
    Cells cells(*page, inActivities);
    cells.bodies();
    cells.nuclei();
    const Genome chromosomes = cells.chromosomes();
    cells.nucleoli();
    cells.asters();
    const Genome chromatin = cells.chromatin();
    chromatin.all().hidden();
    meiosisIIColumns(*page, Stage::none);

    const auto unwind = [](const Nodes& chromosome, const Nodes& threads) {
        return Tap{chromosome, crossFade(chromosome, threads, {.out = 300ms, .in = 300ms})};
    };
    page->tapEach({unwind(chromosomes.pink, chromatin.pink),
                   unwind(chromosomes.purple, chromatin.purple),
                   unwind(chromosomes.orange, chromatin.orange),
                   unwind(chromosomes.blue, chromatin.blue)},
                  hold(800ms));

    return {std::move(page),
            "Both daughter cells are haploid. Tap each of the four chromosomes to unwind its sister chromatids "
            "into threads of chromatin.",
            "2.2.18-5"};
}

} // namespace

Chapter telophaseIActivities() {
    return {PAGE(c_2_2_18), PAGE(c_2_2_18_2), PAGE(c_2_2_18_3), PAGE(c_2_2_18_4), PAGE(c_2_2_18_5)};
}

} // namespace sporivex::meiosis
