// Prophase: the nucleolus and the envelope go, and the chromatin winds up into chromosomes.

#include "class/Mitosis/scenes/growing_cell.h"
#include "class/chapters.h"
#include "class/chart_widgets.h"
#include "class/furrow.h"
#include "page/page.h"

namespace sporivex::mitosis {
namespace {

using namespace growing;

const Pose fullScale{.xScale = 1, .yScale = 1};

/// The cell as G2 leaves it, still without its DNA.
struct GrownCell {
    Node& nucleus;
    Node& nucleolus;
    Node& centrosome;
    Node& upperCentrosome;
};

/// What lies inside the membrane.
GrownCell insideTheMembrane(Layer& cell) {
    return {nucleus(cell).posed(fullScale),
            nucleolus(cell, nucleolusPlace),
            centrosome(cell, at(146, -50)),
            centrosome(cell, at(130, -79))};
}

GrownCell grownCell(Layer& cell) {
    membrane(cell).posed(fullScale);
    return insideTheMembrane(cell);
}

/// The copied threads of G2, each pair tied.
struct LooseChromatin {
    Nodes threads;
    SisterTies ties;
};

LooseChromatin looseChromatin(Layer& cell) {
    const Nodes threads = strands(cell, spread);
    const Nodes copies = strands(cell, copiesSpread);
    return {{threads, copies}, sisterTies(cell, threads, spread, copiesSpread, threads.first())};
}

/// The chromosomes as they stand once condensed, each pair's sisters 10 apart.
void condensedChromosomes(Layer& cell) {
    chromatids(cell, {49, 59, 13, 23, -12, -2, -50, -40});
    centromeres(cell);
}

GrownCell cellWithChromosomes(Layer& cell) {
    const GrownCell parts = grownCell(cell);
    condensedChromosomes(cell);
    return parts;
}

Motion zoomIn(Layer& inset) { return fadeIn(inset).moveTo({}).scaleTo(1).over(1s); }

// The stages of interphase slide out of the chart, and those of mitosis slide in.
Lesson c_1_1_14() {
    auto page = LearnPage::make(folder);
    grownCell(*page);
    looseChromatin(*page);
    auto& interphaseStages = objStage(*page, {.shift = 26});
    auto& mitosisStages = objStage2(*page, {.shift = 26}).posed({.x = 80});
    objTitle(*page, {.idx = 2});

    page->script(together(tween(interphaseStages, {.x = 80}).after(1s).over(1s),
                          tween(mitosisStages, {.x = 0}).after(1s).over(1s)));

    return {std::move(page),
            "Fully grown, the cell leaves interphase for the M phase. First mitosis divides the nucleus. Then "
            "cytokinesis divides the cytoplasm, and the whole cell splits in two.",
            "1.1.14"};
}

Lesson c_1_1_15() {
    auto page = LearnPage::make(folder);
    grownCell(*page);
    looseChromatin(*page);
    stageColumns(*page, Stage::prophase);

    page->script(hold(1s).after(1s));

    return {std::move(page),
            "Mitosis has four phases: prophase, metaphase, anaphase and telophase (P, M, A, T). The first of them, "
            "prophase, starts now.",
            "1.1.15"};
}

// The nucleus is seen from outside, then cut open, and the nucleolus in it fades away.
Lesson c_1_1_16() {
    auto page = LearnPage::make(folder);
    grownCell(*page);
    looseChromatin(*page);
    const Pose shrunk{.x = _CX - 91, .y = _CY - 94, .xScale = 0.4, .yScale = 0.4, .alpha = 0};
    const ZoomBacking backing = zoomBacking(*page, shrunk, "class/img_2_1/window", {1640, 934}, at(0, -16));
    auto& inset = page->layer(shrunk);
    part(inset, "class/img_2_1/window", {1640, 934}, at(0, -16));
    auto& closed = inset.row("nucleus1", {931, 1033}, at(0, -10)).scaled(0.7);
    auto& cutOpen = inset.row("nucleus2_2", {931, 1033}, at(0, -10)).scaled(0.7).hidden();
    const Nodes itsNucleolus{inset.row("nucleousUp", {374, 311}, at(-7, -14)).scaled(0.7).hidden(),
                             inset.row("nucleousDown", {374, 191}, at(-7, 5)).scaled(0.7).hidden()};
    // The label's leader goes with the nucleolus. Its words stay, but a patch of the nucleus that lies exactly on
    // what they cover fades in over them meanwhile, so that they never name a place where nothing is.
    auto& leader = inset.row("nucleolusLeader", {759, 190}, at(-6, -7)).scaled(0.7).hidden();
    auto& label = inset.row("line", {759, 190}, at(-6, -7)).scaled(0.7).hidden();
    auto& wordsCover = inset.row("nucleolusWordsCover", {931, 1033}, at(0, -10)).scaled(0.7).hidden();
    stageColumns(*page, Stage::prophase);

    page->script(sequence(together(zoomIn(inset).after(500ms), backing.growsIn(500ms, 1s)),
                          crossFade(closed, {cutOpen, itsNucleolus, leader, label}, {.delay = 1s}),
                          together(fadeOut({itsNucleolus, leader}).after(1200ms).over(250ms),
                                   fadeIn(wordsCover).after(1200ms).over(250ms))));

    return {std::move(page),
            "The nucleolus, a dense spot in the nucleus, builds ribosomes, the cell's protein makers. In prophase "
            "it stops work and disappears.",
            "1.1.16"};
}

Lesson c_1_1_17() {
    auto page = LearnPage::make(folder);
    grownCell(*page).nucleolus.hidden();
    const LooseChromatin loose = looseChromatin(*page);
    const Nodes& chromatin = loose.threads;
    constexpr SisterOffsets condensed{48, 60, 12, 24, -13, -1, -51, -39};
    const Nodes sisters = chromatids(*page, condensed).hidden();
    // In their place while the threads fade into the chromatids, pictures of each thread coiling up, shown in turn,
    // so that at every moment one thing shows rather than a coil and a rod at once.
    const std::vector<Nodes> coiling = condensingChromatids(*page, condensed);
    // The ties lie round the threads as they coil up, as they did round the loose ones, and then round the
    // chromatids' waists, under the beads.
    for (Node& tie : loose.ties.overTheThreads()) tie.toFront();
    const Nodes beads = centromeres(*page).hidden();
    stageColumns(*page, Stage::prophase);

    // The ties hold each pair until its centromere comes in over them.
    // Those along the arms let go first, as the threads condense. The one at the centromere goes with the coils
    // round the two waists, where the bead is to come: left where the leaning threads had it, it would sit askew
    // across the chromatids.
    Scripts joining{fadeIn(beads).after(2500ms).over(1s),
                    fadeOut(loose.ties.alongTheArms()).after(1s).over(1s),
                    // Round the waists, the rings are wider than the beads: they fade as the beads come in.
                    fadeOut(loose.ties.ties()).after(2500ms).over(1s)};
    for (std::size_t pair = 0; pair < beads.size(); ++pair)
        joining.emplace_back(tween(loose.ties.atTheCentromere(pair), centromereTie(pair)).after(1s).over(1s));
    for (std::size_t i = 0; i < sisters.size(); ++i)
        joining.emplace_back(moveBy(sisters[i], {i % 2 == 0 ? 1.0 : -1.0, 0}).after(2500ms).over(1s));
    page->script(together(crossFade(chromatin, sisters, {.delay = 1s, .out = 1s, .in = 1s}),
                          sequence(hold(1s), furrow::stepThrough(Nodes{chromatin, sisters}, coiling, 1s)),
                          together(joining),
                          hold().after(3500ms)));

    return {std::move(page),
            "As prophase starts, the DNA is still loose chromatin. It then condenses, coiling up into thick "
            "chromosomes that will not tangle.",
            "1.1.17"};
}

/// The zoom window, shrunk to lie on the dark pink chromosome.
const Pose onChromosome{.x = _CX - 30, .y = _CY - 38, .xScale = 0.2, .yScale = 0.2, .alpha = 0};

/// One duplicated chromosome in the zoom window.
struct CloseUp {
    Layer& inset;
    Node& window;
    /// Of the window's own white, beneath the halves: see `apart`.
    Node& gap;
    Node& right;
    Node& left;
    Node& centromere;

    // Dark on the window's white, as the other close-ups' labels are: a mid grey there reads faintly.
    Node& caption(std::string_view words, double dx = 0) const {
        return inset.caption(words, 16, at(dx, -104), Color::grey(0.2));
    }
    /// The "chromosome" caption of the copy on the side `side` (1 right, -1 left) on an opaque pill, which hides
    /// whatever lies beneath it, with a leader down to that copy: two captions that slide out from under each other
    /// read as one label and then two, each tied to its own copy, never as letters printed over letters nor as one
    /// phrase. Its leader, then its pill and words.
    Nodes opaqueCaption(double side) const {
        Node& leader = captionLeader(side);
        Node& pill = captionPill();
        return {leader, pill, caption("chromosome")};
    }
    /// The pill of `opaqueCaption`.
    Node& captionPill() const { return inset.row("chromosomeCaption", {400, 112}, at(0, -101)); }
    /// Of the window's white, laid over the pill of `opaqueCaption` and its words, which it hides.
    Node& cover() const { return inset.row("chromosomeCaption cover", {400, 112}, at(0, -101)); }
    Node& captionLeader(double side) const {
        return inset.row(
            side > 0 ? "chromosomeCaption leader right" : "chromosomeCaption leader left", {480, 112}, at(0, -101));
    }

    /// Each sister takes its own knot of the centromere with it, but the band that joins the two knots while they
    /// touch fades where it stands as they part and as they come back, and would hang alone in the gap between
    /// them. So while they lie apart the band goes beneath `gap`, which hides it, and which lies itself beneath
    /// the halves, so that it never shows as a shape over them: they part as two knots at once, and join as one
    /// centromere as they touch.
    void apart() const {
        centromere.toBack();
        window.toBack();
        gap.alpha = 1;
    }
    /// The band over the halves again, as it was made.
    void joined() const {
        for (Node* each : {&left, &right, &gap, &window}) each->toBack();
        gap.alpha = 0;
    }
    /// As the sisters start to part, `delay` from now.
    Script letGo(Millis delay) const {
        return sequence(hold(delay), call([self = *this] { self.apart(); }));
    }
    /// As they touch again, after a tween of the default time that starts `delay` from now.
    Script joinAgain(Millis delay) const {
        return sequence(hold(delay + defaultTweenTime), call([self = *this] { self.joined(); }));
    }
    Nodes chromatidCaptions() const { return {caption("chromatid", -65), caption("chromatid", 65)}; }
    Nodes partLabels() const {
        return {inset.row("longArm", {492, 83}, at(-59, 40)).scaled(0.6),
                inset.row("shortArm", {492, 83}, at(61, -65)).scaled(0.6),
                inset.row("centromereLabel", {741, 72}, at(69, -32)).scaled(0.6)};
    }
};

/// How far each chromatid moves from its sister.
constexpr double parting = 50;

CloseUp closeUp(Layer& page, double parted = 0) {
    auto& inset = page.layer();
    Node& window = part(inset, "class/img_2_1/window", {1640, 980}, at(0, -16));
    // Round the band where it lies at rest, from the middle of one knot to the middle of the other.
    Node& gap = inset.line(at(-16, -24.7), at(19, -24.7), 22, white).hidden();
    return {inset,
            window,
            gap,
            part(inset, "chromosomeBig", {170, 844}, at(17 + parted, -10)),
            part(inset, "chromosomeBig", {170, 844}, at(-14 - parted, -10)),
            inset.row("centromerBig", {276, 198}, at(1, -26)).scaled(0.6)};
}

/// The whole chromosome as one picture, both halves and the band as they lie at rest, laid over them. While the
/// close-up fades, it shows in their place, so that they never show through each other half faded.
struct FadingWhole {
    Node& whole;
    Nodes parts;

    /// The parts, at alpha 0 until `delay` from now, take over from the whole at that moment.
    Script handOver(Millis delay) const {
        return together(fadeOut(whole).after(delay).over(0ms), fadeIn(parts).after(delay).over(0ms));
    }
};

FadingWhole fadingWhole(const CloseUp& big) {
    Node& whole = part(big.inset, "chromosomeBigWhole", {325, 844}, at(1.5, -10));
    Nodes parts{big.right, big.left, big.centromere};
    parts.hidden();
    return {whole, parts};
}

Script moveApart(const Nodes& left, const Nodes& right, double distance, Millis delay) {
    return together(moveBy(right, {distance, 0}).after(delay), moveBy(left, {-distance, 0}).after(delay));
}

// The copies part, each a chromosome in its own right, and join into one again.
Lesson c_1_1_18() {
    auto page = LearnPage::make(folder);
    cellWithChromosomes(*page).nucleolus.hidden();
    const ZoomBacking backing = zoomBacking(*page, onChromosome, "class/img_2_1/window", {1640, 980}, at(0, -16));
    const CloseUp big = closeUp(*page);
    const FadingWhole fading = fadingWhole(big);
    const Nodes rightCaption = big.opaqueCaption(1).hidden();
    // The words slide out from under each other, and for most of the way the one beneath would show only its
    // last letters beside the one above. This hides them until they stand clear, and again from just before
    // they close up: each copy shows its caption whole or not at all.
    Node& rightCovered = big.cover().hidden();
    const Nodes leftCaption = big.opaqueCaption(-1).hidden();
    // Joined again, the one caption names both copies, and leads to both.
    const Nodes leftWords = leftCaption.slice(1, 2);
    big.inset.posed(onChromosome);
    stageColumns(*page, Stage::prophase);

    const Nodes left{big.left, leftCaption};
    const Nodes right{big.right, rightCaption, rightCovered};
    // While the right copy's caption is out of sight, its leader would lead from nothing: it goes as the copies
    // part, and comes back with the caption; as they join, it goes with the caption and comes back once it lies
    // under the one caption left, which then leads to both.
    Node& rightLeader = rightCaption.first();
    constexpr Millis uncover = 250ms;
    constexpr Millis leaderGoes = 100ms;
    page->script(
        sequence(together(zoomIn(big.inset).after(1s), backing.growsIn(1s, 1s), fading.handOver(2s)),
                 fadeIn({rightCaption, rightCovered, leftCaption}).after(1s),
                 together(fadeOut(big.centromere).after(1s),
                          moveApart(left, right, parting, 1s),
                          big.letGo(1s),
                          beside(fadeOut(rightLeader).after(1s).over(leaderGoes),
                                 fadeOut(rightCovered).after(1s + defaultTweenTime).over(uncover),
                                 fadeIn(rightLeader).after(1s + defaultTweenTime).over(uncover))),
                 together(fadeIn(big.centromere).after(2s),
                          moveApart(left, right, -parting, 2s),
                          big.joinAgain(2s),
                          beside(fadeIn(rightCovered).after(2s - uncover).over(uncover),
                                 fadeOut(rightLeader).after(2s - uncover).over(uncover),
                                 fadeIn(rightLeader).after(2s + defaultTweenTime - leaderGoes).over(leaderGoes))),
                 hide({leftWords, rightCovered})));

    return {std::move(page),
            "One rod on its own is an unduplicated chromosome. Two joined copies count as just one duplicated "
            "chromosome.",
            "1.1.18"};
}

Lesson c_1_1_18_2() {
    auto page = LearnPage::make(folder);
    cellWithChromosomes(*page);
    const CloseUp big = closeUp(*page);
    // As the page before ends: one caption for the two joined copies, on its pill, leading to both.
    const Nodes wholeLabel{big.captionLeader(1), big.captionLeader(-1), big.captionPill()};
    auto& whole = big.caption("chromosome");
    const Nodes halves = big.chromatidCaptions().hidden();
    stageColumns(*page, Stage::prophase);

    page->script(sequence(
        fadeOut({whole, wholeLabel}).after(1s),
        together(fadeOut(big.centromere).after(1s), moveApart(big.left, big.right, parting, 1s), big.letGo(1s)),
        fadeIn(halves).after(1500ms).over(250ms)));

    return {std::move(page),
            "Each copy in a duplicated chromosome is called a chromatid. We pull them apart here only to show "
            "them.",
            "1.1.18-2"};
}

Lesson c_1_1_18_3() {
    auto page = LearnPage::make(folder);
    cellWithChromosomes(*page);
    const CloseUp big = closeUp(*page, parting);
    big.centromere.hidden();
    auto& sisters = big.caption("sister chromatids").hidden();
    const Nodes halves = big.chromatidCaptions();
    big.apart();
    stageColumns(*page, Stage::prophase);

    page->script(sequence(together(crossFade(halves, big.centromere, {.delay = 1s}),
                                   moveApart(big.left, big.right, -parting, 1s),
                                   big.joinAgain(1s)),
                          fadeIn(sisters).after(1s)));

    return {std::move(page),
            "The two are sister chromatids. They were copied from the same DNA in S, so they are identical, band "
            "for band.",
            "1.1.18-3"};
}

Lesson c_1_1_19() {
    auto page = LearnPage::make(folder);
    cellWithChromosomes(*page);
    const CloseUp big = closeUp(*page);
    const Nodes labels = big.partLabels().hidden();
    big.caption("chromosome");
    stageColumns(*page, Stage::prophase);

    page->script(sequence(tint(labels, Color::grey(0.7)), stagger(500ms, fadeIn(labels).after(1s))));

    return {std::move(page),
            "The sisters are held together at a narrow waist, the centromere. It divides each one into a short arm "
            "and a long arm.",
            "1.1.19"};
}

// The envelope crumbles, layer by layer, and one centrosome crosses to the far pole.
Lesson c_1_1_20() {
    auto page = LearnPage::make(folder);
    auto& cell = page->layer();
    membrane(cell).posed(fullScale);
    // Under the nucleus, a pale fill that takes the place of its blue as it fades, and then goes itself.
    auto& clearing = cell.row("nucleoplasmFading", {771, 670}, at(0, -38));
    const GrownCell parts = insideTheMembrane(cell);
    condensedChromosomes(cell);
    Nodes{parts.nucleolus.hidden(), parts.centrosome, parts.upperCentrosome}.posed(fullScale);
    Scripts crumbling{together(fadeOut(parts.nucleus), beside(fadeOut(clearing).after(250ms).over(500ms)))};
    for (const char* name : {"class/img_2_1/nucleus A2", "class/img_2_1/nucleus A3", "class/img_2_1/nucleus A4"})
        crumbling.emplace_back(fadeOut(cell.row(name, {771, 670}, at(0, -38))));
    const ZoomBacking backing = zoomBacking(*page, {.alpha = 1}, "class/img_2_1/window", {1640, 980}, at(0, -16));
    const CloseUp big = closeUp(*page);
    // The close-up starts to fade out at once, so the whole stands in for the parts from the start.
    fadingWhole(big);
    big.partLabels();
    big.caption("chromosome");
    stageColumns(*page, Stage::prophase);

    page->script(
        sequence(together(tween(big.inset, onChromosome).over(1s), backing.shrinksOut(onChromosome, 0ms, 1s)),
                 sequence(crumbling),
                 // Drawn beneath the chromosomes, it slips behind the two purple ones and shows between them,
                 // so that the eye can follow one centrosome all the way across.
                 moveTo(parts.upperCentrosome, at(-149, -47)).turnTo(180).over(1s),
                 moveTo(cell, {-15, 7})));

    return {
        std::move(page),
        "Late in prophase the nuclear envelope breaks up and disappears. The centrosomes move to opposite ends, "
        "or poles, of the cell.",
        "1.1.20"};
}

} // namespace

Chapter prophaseLessons() {
    return {PAGE(c_1_1_14),
            PAGE(c_1_1_15),
            PAGE(c_1_1_16),
            PAGE(c_1_1_17),
            PAGE(c_1_1_18),
            PAGE(c_1_1_18_2),
            PAGE(c_1_1_18_3),
            PAGE(c_1_1_19),
            PAGE(c_1_1_20)};
}

} // namespace sporivex::mitosis
