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

/// The pictures between the pinched cell and the two daughters end on daughters a little further apart, and
/// higher, than the daughter cells of this page. Each picture is moved and narrowed a share of the way onto them,
/// and once the neck has parted, each daughter in it shows on its own, already where its cell stands, so that the
/// gap between the two only ever widens, up to theirs, and no edge moves back.
void partOnto(Layer& layer, std::vector<Nodes>& parting, std::string_view stem, Size source, Point centre,
              const Nodes& daughters) {
    // Where the pictures draw the daughters, from their middle, and how wide the two reach.
    constexpr double drawnApart = 93;
    constexpr double drawnReach = drawnApart + (721.0 / 4 - 2 * 2.3) / 2;
    const Point left = daughters[0].position;
    const Point right = daughters[1].position;
    const double reach = (right.x - left.x) / 2 + drawnReach - drawnApart;
    const double middle = (left.x + right.x) / 2;
    const auto last = static_cast<double>(parting.size() - 1);
    // The neck closes over the first three steps after the first, which lies on the pinched cell.
    constexpr std::size_t closed = 3;
    for (std::size_t i = 0; i < parting.size(); ++i) {
        const double y = centre.y + (left.y - centre.y) * static_cast<double>(i) / last;
        Node& picture = parting[i].first();
        if (i <= closed) {
            const double share = static_cast<double>(i) / closed;
            picture.posed({.x = centre.x + (middle - centre.x) * share,
                           .y = y,
                           .xScale = 1 + (reach / drawnReach - 1) * share});
            continue;
        }
        // Each half of the picture, the other masked away, on its own daughter.
        Node& other = layer.row(std::string(stem) + " " + std::to_string(i + 1), source, picture.position).hidden();
        const Size box{source.width / 4, source.height / 4};
        const auto onItsOwn = [&](Node& half, double side, Point daughter) {
            half.masked(G_mask256_256, {-side * box.width / 2, 0});
            half.maskScale = {box.width / 256, box.height * 2 / 256};
            // Sharp, so that nothing of the other daughter shows through beside the gap.
            half.maskFeather = 0.25;
            half.posed({.x = daughter.x - side * drawnApart, .y = y});
        };
        onItsOwn(picture, -1, left);
        onItsOwn(other, 1, right);
        parting[i].add(other);
    }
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
    auto& deeper = page->row("27d", {1327, 905}, furrowed.position).hidden();
    // This row's box has the second furrow's proportions; the last furrow is drawn flatter, and shown at its own.
    auto& deepest = page->row("27e", {1324, 838}, furrowed.position).scaled(1327.0 / 1324, 722.0 / 838).hidden();
    // Once the cell splits, its neck narrows to a point and the two draw apart through these, in place of the two
    // cells themselves.
    constexpr Size partingSource{1600, 905};
    std::vector<Nodes> parting = furrow::addInBetweens(*page, "27f forming", partingSource, furrowed.position);
    const Nodes divided = cells.bodies().both().hidden();
    partOnto(*page, parting, "27f forming", partingSource, furrowed.position, divided);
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

    const Nodes left{nuclei.left, chromosomes.pink, chromosomes.orange, nucleoli.left, asters.left};
    const Nodes right{nuclei.right, chromosomes.purple, chromosomes.blue, nucleoli.right, asters.right};
    page->dragToScrub(
        {{.grips = {{furrowTop, Direction::down}},
          .bands = {{22,
                     together(
                         showAlone(deeper, furrowed),
                         sequence(
                             together(
                                 moveTo(Nodes{keptAsters.left, centrosomes[0]}, deeperPoles.left).over(150ms),
                                 moveTo(Nodes{keptAsters.right, centrosomes[1]}, deeperPoles.right).over(150ms)),
                             showAlone(asters.both(), {keptAsters.both(), centrosomes})))},
                    {32, showAlone(deepest, deeper)},
                    {42,
                     sequence(showAlone(divided, deepest),
                              furrow::stepThrough(divided, parting, defaultTweenTime / 2))}},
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
