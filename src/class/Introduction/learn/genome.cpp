// The genome: where it is kept, how it is handed on, and what it is made of.

#include "class/chapters.h"
#include "class/pill_label.h"

namespace sporivex::introduction {
namespace {

constexpr std::string_view folder = "class/img_0_1/";
constexpr Size cellSize{219, 221};
/// The shadow that a cell casts, about the cell's centre.
constexpr Size shadowSize{251, 253};

/// Five of these pages run on from one another, a little up and to the right of centre.
std::unique_ptr<LearnPage> heredityPage() { return LearnPage::make(folder, {.offset = {10, -15}}); }

/// The beam from the small nucleus to the DNA's close-up, where it lies once it has grown: the page that opens the
/// close-up leaves it there, and the next starts with it there.
constexpr Point beamPlace = at(36, -50);
constexpr Size beamSize{206, 178};

struct Family {
    Nodes parents;
    Node& fromMother;
    Node& fromFather;
    Node& joey;
};

Family kangarooFamily(Layer& page) {
    return {{page.picture("female", {178, 138}, at(-100, -65)), page.picture("male", {178, 138}, at(100, -65))},
            page.picture("arrowRight", {54, 36}, at(-70, 15)),
            page.picture("arrowLeft", {54, 36}, at(70, 15)),
            page.picture("kangaroo2", {249, 179}, at(20, 50))};
}

// A beam opens from the kangaroo onto one of its cells, and the nucleus fills the view.
Lesson c_0_1_1() {
    auto page = LearnPage::make(folder, {.offset = {0, -10}});
    auto& beam = page->picture("arrow2", {244, 182}, at(-20, -31)).faded(0.3).masked(G_mask256_256);
    page->picture("kangaroo2", {215, 183}, at(-83, -23));
    auto& cell = page->picture("cell", cellSize, at(105, -21)).hidden();
    auto& nucleus = page->picture("kernel", cellSize, at(92, -51)).scaled(0.2).hidden();
    auto& highlight = page->picture("kernelhiglight", {292, 221}, at(92, -21)).hidden();
    auto& caption = page->caption("nucleus", 16, at(59, -141)).hidden();

    page->script(together(tween(beam, {.maskX = 240}).after(1500ms).over(1s),
                          fadeTo(cell, 0.75).after(2s),
                          fadeIn(cell).after(2500ms).over(800ms),
                          fadeOut(cell).after(4s).over(800ms),
                          moveTo(nucleus, at(57, -21)).scaleTo(1).after(4s).over(800ms).showing(),
                          fadeIn(caption).after(4800ms).over(400ms),
                          fadeIn(highlight).after(5500ms).over(400ms)));

    return {std::move(page),
            "Every living thing is built from a set of instructions called its genome. Nearly every cell of this "
            "kangaroo holds a complete copy, stored inside the cell's nucleus.",
            "0.1.1",
            smallFont};
}

// A joey appears between its parents and bounces once.
Lesson c_0_1_2() {
    auto page = heredityPage();
    const Family family = kangarooFamily(*page);
    Nodes{family.fromMother, family.fromFather, family.joey.scaled(0.1)}.hidden();

    page->script(sequence(beside(fadeIn(family.fromMother).after(500ms), fadeIn(family.fromFather).after(700ms)),
                          scaleTo(family.joey, 0.5).after(1200ms).showing(),
                          scaleTo(family.joey, 0.45),
                          scaleTo(family.joey, 0.5)));

    return {std::move(page),
            "Each parent passes one copy of its genome to the young kangaroo, or joey, so the joey inherits two. "
            "This handing on of instructions is called heredity.",
            "0.1.2"};
}

// The view closes in on one of the joey's cells, which gives rise to two more.
Lesson c_0_1_3() {
    auto page = heredityPage();
    const Family family = kangarooFamily(*page);
    family.joey.scaled(0.5);
    auto& parentCell = page->picture("cell", cellSize, at(-80, -20)).scaled(0.1).hidden();
    // Each daughter carries a ring round its nucleus, which holds its copy of the genome; the parent's ring and
    // the name come in with the fork. Each casts a soft shadow on the fork as it slides over it, so that the
    // arrows read as lying under the cells all the way.
    const auto daughter = [&] {
        auto& ring = page->picture("daughterGenome", cellSize, at(-80, -20)).scaled(0.1).hidden().toBack();
        auto& cell = page->picture("cell", cellSize, at(-80, -20)).scaled(0.1).hidden().toBack();
        auto& shadow = page->picture("cellShadow", shadowSize, at(-80, -20)).scaled(0.1).hidden().toBack();
        return Nodes{cell, ring, shadow};
    };
    const Nodes upper = daughter();
    const Nodes lower = daughter();
    auto& fork = page->picture("arrows", {64, 117}, at(52, -15)).hidden().toBack();
    const Nodes genome = Nodes{page->picture("cellGenome", cellSize, at(-80, -20)),
                               page->picture("genomeTag", {176, 80}, at(12, -92))}
                             .hidden();
    // Named between the two once they have nearly come to rest.
    auto& daughtersNamed = page->picture("daughterTag", {104, 22}, at(130, -21)).hidden();

    page->script(together(fadeOut({family.parents, family.fromMother, family.fromFather}).after(20ms),
                          moveTo(family.joey, at(-80, -10)).scaleTo(1).after(1s),
                          fadeOut(family.joey).after(1500ms).over(1s),
                          sequence(fadeIn(parentCell).scaleTo(1).after(1500ms).over(1s), show({upper, lower})),
                          fadeIn({fork, genome}).after(3s).over(800ms),
                          moveTo(upper, at(130, -86)).scaleTo(0.4).after(4s).over(2s),
                          moveTo(lower, at(130, 44)).scaleTo(0.4).after(4s).over(2s),
                          fadeIn(daughtersNamed).after(5400ms).over(500ms)));

    return {std::move(page),
            "Cells inherit too. As the joey grows, each parent cell divides and gives a full copy of the genome to "
            "each of its two daughter cells.",
            "0.1.3"};
}

/// Where the strand's name points, on the strand in the window onto the DNA.
constexpr Point onStrand = at(81, 14);

/// The name of the strand in its window: dark words on a white pill, like every other part's, the leader dark on a
/// white casing, so that it reads on the stage and across the white window alike, and ending in a dot on the
/// strand.
Nodes dnaLabel(Layer& page) {
    constexpr Color ink{0.133, 0.188, 0.235};
    constexpr Point lineFrom = at(98, 41);
    Nodes label{page.line(lineFrom, onStrand, 4), page.circle(onStrand, 3.6)};
    label.add(wordsOnAPill(page, "DNA", {.size = 30, .color = ink, .align = Align::centre}, at(107, 58)));
    label.add(Nodes{page.line(lineFrom, onStrand, 2, ink), page.circle(onStrand, 2.4, ink)});
    return label;
}

// Into the nucleus, and on into one strand of DNA.
Lesson c_0_1_4() {
    auto page = heredityPage();
    const Nodes offspring{page->picture("arrows", {64, 117}, at(52, -15)),
                          page->picture("cellShadow", shadowSize, at(130, -86)).scaled(0.4),
                          page->picture("cellShadow", shadowSize, at(130, 44)).scaled(0.4),
                          page->picture("cell", cellSize, at(130, -86)).scaled(0.4),
                          page->picture("cell", cellSize, at(130, 44)).scaled(0.4)};
    const Nodes daughterGenomes{page->picture("daughterGenome", cellSize, at(130, -86)).scaled(0.4),
                                page->picture("daughterGenome", cellSize, at(130, 44)).scaled(0.4)};
    auto& cell = page->picture("cell", cellSize, at(-80, -20));
    const Nodes genome{page->picture("cellGenome", cellSize, at(-80, -20)),
                       page->picture("genomeTag", {176, 80}, at(12, -92)),
                       page->picture("daughterTag", {104, 22}, at(130, -21))};
    // As the close-up comes out of the small nucleus, a ring round that nucleus and a beam from it show that it
    // is the same nucleus enlarged, seen through a lens that travels out along the beam: an opaque copy of the
    // close-up under it, shown at once, so that it never shows see-through over the cytoplasm, and a gold rim over
    // its envelope. The lens stays under the DNA's window, which comes out of the close-up and covers it; the ring
    // and the beam stay to the end, leading from the small nucleus to that window, so that the small nucleus
    // never reads as a second one beside its enlarged self.
    // While the lens travels out, the beam grows with it about the small nucleus, so that its far end lies inside
    // the lens at every moment and it never reaches on past the lens to where the lens is going.
    constexpr Point beamFrom = at(-34, -51);
    constexpr double beamStart = 0.01;
    auto& zoom = page->picture("nucleusZoom", beamSize, beamFrom + (beamPlace - beamFrom) * beamStart)
                     .scaled(beamStart)
                     .hidden();
    auto& lensGround = page->picture("kernel", {214, 214}, at(-34, -51)).scaled(0.22).hidden();
    auto& nucleus = page->picture("kernel", {214, 214}, at(-34, -51)).scaled(0.22).hidden();
    auto& lensRim = page->picture("nucleusLens", {214, 214}, at(-34, -51)).scaled(0.22).hidden();
    auto& dot = page->circle(at(10, -80), 12, {1, 1, 1, 0.25}).hidden();
    auto& dna = page->picture("dna", {220, 219}, at(10, -80)).scaled(0.1).hidden();
    const Nodes label = dnaLabel(*page).hidden();

    page->script(together(fadeOut({offspring, daughterGenomes, genome}).after(200ms),
                          tween({cell, genome[0]}, {.x = _CX - 20}).after(200ms),
                          moveTo(nucleus, at(50, -50)).scaleTo(0.8).fadeIn().after(2s),
                          moveTo({lensGround, lensRim}, at(50, -50)).scaleTo(0.8).after(2s).showing(),
                          beside(sequence(fadeIn(dot).after(2500ms),
                                          fadeOut(dot).after(150ms),
                                          fadeIn(dot).after(150ms),
                                          fadeOut(dot).after(150ms))),
                          moveTo(dna, at(53, -48)).scaleTo(0.82).after(3500ms).over(800ms).showing(),
                          fadeIn(label).after(4s),
                          fadeIn(zoom).after(2s).over(150ms),
                          moveTo(zoom, beamPlace).scaleTo(1).after(2s)));

    return {
        std::move(page),
        "The genome in the nucleus is made of DNA, in several very long molecules. Each is shaped like a twisted "
        "ladder, whose rungs spell out the instructions.",
        "0.1.4"};
}

Lesson c_0_1_4_2() {
    auto page = heredityPage();
    // The cell fades unseen under a mask, and a copy of it goes quickly instead, while its nucleus grows out of it:
    // by the time the nucleus fills its box the cell's outline has gone, so that it never shows round the nucleus
    // as a second envelope.
    auto& cell = page->picture("cell", cellSize, at(-20, -20)).masked(G_mask256_256, {}, 4);
    auto& leaving = page->picture("cell", cellSize, at(-20, -20));
    // The beam from the small nucleus to the DNA's window, as the page before ends, goes quickly, before the
    // growing nucleus and the closing window draw apart and leave it as a bare sheet between them.
    constexpr Millis quickly = 60ms;
    auto& beam = page->picture("nucleusZoom", beamSize, beamPlace);
    // The nucleus, its loose threads already in the chromosomes' colours, grows from its place in the cell to fill
    // the view. It is stretched as the chromosomes are, so that the two envelopes lie exactly on each other.
    constexpr Size stretched{215, 215 * 215 / 213.25};
    auto& nucleus = page->picture("colourChrom", stretched, at(-34, -51)).scaled(0.22).hidden();
    // The page before ends on the nucleus with its threads all of one colour. The same threads, so drawn, lie over
    // the coloured ones and fade as the nucleus grows, so that the threads take their colours in place rather
    // than change at once as the page turns.
    auto& plain = page->picture("kernel", stretched, at(-34, -51)).scaled(0.22);
    auto& dna = page->picture("dna", {220, 219}, at(53, -48)).scaled(0.82);
    const Nodes before{cell, dna};
    // The chromosomes fade in unseen too, under pictures of the threads winding up, each opaque and shown one after
    // another, so that the nucleus never holds the threads and the rods at once; the last of them is the
    // chromosomes themselves, and the mask goes under it.
    auto& chromosomes =
        page->picture("chromosomes", {215, 215}, at(-10, -20)).hidden().masked(G_mask256_256, {}, 4);
    Scripts winding;
    for (int step = 1; step <= 4; ++step) {
        auto& frame = page->picture("winding " + std::to_string(step), stretched, at(-10, -20)).hidden();
        winding.push_back(sequence(show(frame), hold(120ms), hide(frame)));
    }
    auto& wound = page->picture("chromosomes", {215, 215}, at(-10, -20)).hidden();
    winding.push_back(sequence(show(wound), hold(20ms), unmask(chromosomes), hold(100ms), hide(wound)));
    // Half faded, the window onto the DNA would leave a pale disc with a faint helix over the nucleus. It closes
    // instead: a copy of it, opaque, shrinks to nothing about its middle, while the window itself fades unseen
    // under a mask.
    constexpr Point windowPlace = at(53, -48);
    constexpr double windowScale = 0.82;
    constexpr double closedScale = 0.02;
    constexpr Millis closingTime = 300ms;
    dna.masked(G_mask256_256, {}, 4);
    auto& closing = page->picture("dna", {220, 219}, windowPlace).scaled(windowScale);
    // The strand's name, as the page before ends, goes quickly too, while the window is still large round it, and
    // as it fades it moves with the point of the strand under its dot, so that its leader never points beside
    // the strand or off the window.
    const Nodes label = dnaLabel(*page);
    constexpr double closedBy =
        (windowScale - (windowScale - closedScale) * quickly.count() / closingTime.count()) / windowScale;
    constexpr Point labelShift = (onStrand - windowPlace) * (closedBy - 1);

    page->script(together(crossFade(before, chromosomes, {.in = 1s}),
                          fadeOut(leaving).over(200ms),
                          fadeOut(beam).over(quickly),
                          moveTo(nucleus, at(-10, -20)).scaleTo(1).over(400ms).showing(),
                          moveTo(plain, at(-10, -20)).scaleTo(1).fadeOut().over(400ms),
                          sequence(hold(400ms), sequence(std::move(winding))),
                          sequence(scaleTo(closing, closedScale).over(closingTime), hide(closing)),
                          moveBy(label, labelShift).fadeOut().over(quickly)));

    return {std::move(page),
            "When a cell is about to divide, its DNA winds up tightly into short, thick rods called chromosomes.",
            "0.1.4-2"};
}

Lesson c_0_1_4_3() {
    auto page = heredityPage();
    // Under both, so that the nucleus stays whole while its chromosomes unwind.
    page->picture("nucleusShell", {215, 215}, at(-10, -20));
    auto& chromosomes = page->picture("chromosomes", {215, 215}, at(-10, -20));
    auto& chromatin = page->picture("colourChrom", {215, 215}, at(-10, -20)).hidden();
    // Over the cross-fade, the chromosomes as the page opens on them, pictures of the DNA unwinding, and last the
    // chromatin itself, each opaque, so that the nucleus never holds the
    // chromosomes and the loose threads at once.
    Scripts unwinding;
    const auto step = [&](const std::string& name, Millis time) {
        auto& frame = page->picture(name, {215, 215}, at(-10, -20)).hidden();
        unwinding.push_back(sequence(show(frame), hold(time), hide(frame)));
    };
    step("chromosomes", 100ms);
    for (int frame = 4; frame >= 1; --frame) step("unwinding " + std::to_string(frame), 180ms);
    step("colourChrom", 180ms);

    page->script(together(crossFade(chromosomes, chromatin, {.in = 1s}), sequence(std::move(unwinding))));

    return {std::move(page),
            "When the cell is not dividing, the same DNA lies in long, thin threads, dotted with beads of "
            "protein. This loose form is called chromatin.",
            "0.1.4-3"};
}

} // namespace

Chapter genomeLessons() {
    return {PAGE(c_0_1_1), PAGE(c_0_1_2), PAGE(c_0_1_3), PAGE(c_0_1_4), PAGE(c_0_1_4_2), PAGE(c_0_1_4_3)};
}

} // namespace sporivex::introduction
