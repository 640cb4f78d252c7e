// One set of chromosomes from each parent: homologs, diploid and haploid.

#include "class/chapters.h"
#include "class/furrow.h"
#include "class/pill_label.h"

namespace sporivex::introduction {
namespace {

constexpr std::string_view folder = "class/img_0_1/";

std::unique_ptr<LearnPage> chartPage() { return LearnPage::make(folder, {.sizeFactor = 0.9}); }

Nodes kangarooWithChart(Layer& page) {
    return page.table({{"kangaroo2", {430, 367}, at(-181, 12)},
                       {"autosomes", {1636, 594}, at(18, -34)},
                       {"allosomes", {153, 207}, at(181, -78)}});
}

/// Highlights on the chromosomes that came from one parent.
Nodes fathersSet(Layer& page) {
    return page.table({{"male-copy", {1636, 800}, at(18, -11)}, {"allosomesMale", {153, 207}, at(181, -78)}});
}

Nodes mothersSet(Layer& page) {
    return page.table({{"female-copy", {1636, 800}, at(18, -11)}, {"allosomesFemale", {153, 207}, at(181, -78)}});
}

/// The name of the parent that a set came from, on a pill below the chart, in a picture of the highlights' size.
Node& fathersName(Layer& page) { return page.row("fromFatherName", {1636, 800}, at(18, -11)); }
Node& mothersName(Layer& page) { return page.row("fromMotherName", {1636, 800}, at(18, -11)); }

/// A set's highlights and the name of the parent it came from.
Nodes fathersNamedSet(Layer& page) {
    Nodes set = fathersSet(page);
    set.add(fathersName(page));
    return set;
}

Nodes mothersNamedSet(Layer& page) {
    Nodes set = mothersSet(page);
    set.add(mothersName(page));
    return set;
}

Script blinking(const Nodes& set) {
    return sequence(beside(loop(fadeOut(set).after(200ms).over(200ms), fadeIn(set).over(200ms))), hold(2s));
}

Lesson c_0_1_8() {
    auto page = chartPage();
    kangarooWithChart(*page);
    page->script(blinking(fathersNamedSet(*page).hidden()));

    return {std::move(page),
            "Why pairs? The kangaroo has two of each kind of chromosome. In every pair, the one that lights up "
            "came from its father.",
            "1.0.8"};
}

Lesson c_0_1_8_2() {
    auto page = chartPage();
    kangarooWithChart(*page);
    page->script(blinking(mothersNamedSet(*page)));

    return {std::move(page),
            "The other chromosome in every pair came from its mother. So each parent gave it one whole set.",
            "1.0.8-2"};
}

struct Parents {
    Node& father;
    Node& mother;
};

Parents parents(Layer& page) {
    return {page.row("boy", {699, 503}, at(-109, 26)), page.row("girl", {699, 503}, at(131, 26))};
}

struct Homologs {
    Node& backing;
    Node& fromFather;
    Node& fromMother;

    Nodes all() const { return {backing, fromFather, fromMother}; }
};

Homologs chromosomeOne(Layer& page, Point backing, Point fromFather, Point fromMother) {
    return {page.row("chromosomeSilhpouette", {252, 771}, backing),
            page.row("Lociboy", {92, 720}, fromFather),
            page.row("Locigirl", {92, 720}, fromMother)};
}

// The first pair leaves the chart and stands between the parents.
Lesson c_0_1_8_3() {
    auto page = chartPage();
    const Nodes chart = kangarooWithChart(*page);
    const Homologs pair = chromosomeOne(*page, at(-153, -37), at(-157, -37), at(-149, -37));
    pair.all().posed({.xScale = 0.2, .yScale = 0.2, .alpha = 0});
    const auto [father, mother] = parents(*page);
    Nodes{father, mother}.hidden();
    auto& caption = page->caption("Chromosome 1", 16, at(4, -116)).hidden();

    const auto enlarge = [](Node& part, Point place) {
        return moveTo(part, place).scaleTo(1).fadeIn().after(500ms).over(1s);
    };
    page->script(
        sequence(together(enlarge(pair.backing, at(-1, -10)),
                          enlarge(pair.fromFather, at(-19, -10)),
                          enlarge(pair.fromMother, at(17, -10)),
                          fadeOut(chart).after(500ms).over(1s)),
                 together(fadeIn(caption).over(250ms), fadeIn(father).after(250ms), fadeIn(mother).after(1s))));

    return {std::move(page),
            "Look closely at the first pair. One chromosome 1 came from the father, and the other came from the "
            "mother.",
            "1.0.8-3"};
}

// Two genes are pointed out, each on one homolog and then on the other.
Lesson c_0_1_8_4() {
    auto page = chartPage();
    chromosomeOne(*page, at(-1, -10), at(-19, -10), at(17, -10));
    parents(*page);
    page->caption("Chromosome 1", 16, at(4, -116));

    // Each name is a label like every other: dark words on a white pill, its leader ending in a dot on the
    // chromosome. The name takes two lines, so that its pill keeps clear of the leader.
    const auto label = [&](std::string_view text, Point centre, Point onChromosome, Point lineEnd) {
        const TextStyle words{.size = 16, .color = {0.133, 0.188, 0.235}, .align = Align::centre};
        Nodes parts = wordsOnAPill(*page, text, words, centre);
        const double room = parts.first().bounds().width();
        const double pillEdge = centre.x + (lineEnd.x > centre.x ? room : -room) / 2;
        parts.add(Nodes{page->line(onChromosome, lineEnd), page->line(lineEnd, {pillEdge, lineEnd.y})});
        parts.add(page->circle(onChromosome, 2.2));
        return parts.hidden();
    };
    const auto onBothSides = [&](std::string_view text, double y) {
        return std::pair(label(text, at(-110, y - 2), at(-26, y), at(-52, y)),
                         label(text, at(107, y - 2), at(25, y), at(47, y)));
    };
    const auto gene1 = onBothSides("Gene 1\nat locus 1", -88);
    const auto gene2 = onBothSides("Gene 2\nat locus 2", -80);

    const auto pointOut = [](const Nodes& label) { return fadeIn(label).after(500ms).over(1s); };
    page->script(sequence(pointOut(gene1.first),
                          pointOut(gene1.second),
                          beside(fadeOut({gene1.first, gene1.second}).after(500ms)),
                          pointOut(gene2.first),
                          pointOut(gene2.second)));

    return {std::move(page),
            "The two are homologous: they match in length and carry the same genes, or single instructions. "
            "Each gene has its own place, called its locus.",
            "1.0.8-4"};
}

Lesson c_0_1_9() {
    auto page = LearnPage::make(folder);
    page->picture("kangaroo", {440, 192}, at(0, -15));
    page->caption("2n", 40, at(-20, 30));
    page->script(hold().after(1s));

    return {std::move(page),
            "A cell with two sets of chromosomes is diploid, written 2n. Body cells, such as skin and muscle "
            "cells, are "
            "diploid.",
            "0.1.9"};
}

/// The mother's set and the father's light up in turn.
std::unique_ptr<LearnPage> setsInTurn() {
    auto page = chartPage();
    kangarooWithChart(*page);
    const Nodes fathers = fathersSet(*page).hidden();
    const Nodes mothers = mothersSet(*page).hidden();
    // The same highlights again, on top, handed from one set to the other at the middle of each slow change, so
    // that one whole set is lit at every moment instead of both half lit while they change places. Only these carry
    // the parent's name, so that one name shows at a time, that of the set lit at full strength.
    const Nodes fathersLit = fathersNamedSet(*page).hidden();
    const Nodes mothersLit = mothersNamedSet(*page).hidden();
    page->caption("2n = 16", 26, at(-58, 41));

    const CrossFade slowly{.delay = 1s, .out = 1s, .in = 1s};
    const auto handOver = [](const Nodes& from, const Nodes& to) {
        return sequence(hold(1500ms), hide(from), show(to), hold(500ms));
    };
    page->script(sequence(beside(loop(crossFade(fathers, mothers, slowly), crossFade(mothers, fathers, slowly)),
                                 loop(handOver(fathersLit, mothersLit), handOver(mothersLit, fathersLit))),
                          hold(2s)));
    return page;
}

Lesson c_0_1_10() {
    return {setsInTurn(),
            "The letter n is the number of chromosomes in one set. The sets light in turn: 8 from the kangaroo's "
            "mother, then 8 from its father, so n = 8 and 2n = 16. You got 23 from each parent: 2n = 46.",
            "1.0.10",
            smallFont};
}

Lesson c_0_1_10_2() {
    return {setsInTurn(),
            "Like most animals, this kangaroo is diploid: one set from its mother and one from its father, lit in "
            "turn. Bread wheat has more than two sets: it is polyploid.",
            "1.0.10-2"};
}

const Row egg{"egg", {395, 387}, at(-62, -21)};
const Row sperm{"sperm", {232, 306}, at(56, -21), 1, 0, 1.15};
const Row mother{"female", {681, 528}, at(-155, -29)};
const Row father{"male", {670, 528}, at(159, -29)};

Lesson c_0_1_11() {
    auto page = LearnPage::make(folder);
    page->table({egg, sperm});
    auto& sum = page->row("n+n", {548, 70}, at(0, 48)).hidden();
    page->table({mother, father});
    auto& overEgg = page->caption("haploid", 16, at(-69, -78)).hidden();
    auto& overSperm = page->caption("haploid", 16, at(45, -72)).hidden();

    page->script(sequence(fadeIn(overEgg).after(1s).over(1s), fadeIn(overSperm).over(1s), fadeIn(sum).over(1s)));

    return {std::move(page),
            "The mother's egg and the father's sperm are sex cells, or gametes. Each carries just one set of "
            "chromosomes: it is haploid, written n. Count them: in a kangaroo, n = 8.",
            "1.0.11",
            smallFont};
}

// Where the sperm's nucleus goes once the head has entered the egg: from where the head's chromosomes lay, along
// the line on which the two nuclei meet, until it rests against the egg's own nucleus, each whole beside the other.
// The pictures of the fertilization draw the nuclei in these places.
constexpr Point inHead = at(-36.27, -4.22);
constexpr Point besideEggs = at(-42.68, -11.16);
constexpr int fusionSteps = 12;

// The sperm swims to the egg and enters it; the two nuclei lie side by side, then fuse into one.
Lesson c_0_1_12() {
    constexpr CrossFade eachFrame{.delay = 250ms, .out = 250ms, .in = 50ms};
    constexpr Millis frameTime = eachFrame.delay + eachFrame.out;
    auto page = LearnPage::make(folder);
    page->table({egg, mother, father});
    Nodes frames = page->table({sperm});
    // The sperm's nucleus is one picture that moves, laid between the frames that show it and those that show the
    // egg's nucleus, so that it is never seen twice as one frame fades into the next.
    Node* spermNucleus = nullptr;
    for (const char* frame : {"sperm1", "sperm2", "sperm3", "sperm4", "sperm5"}) {
        frames.add(page->row(frame, {341, 353}, at(-35, -24)).hidden());
        if (std::string_view{frame} == "sperm3")
            spermNucleus = &page->picture("spermNucleus", {25, 25}, inHead).hidden();
    }
    // The fusion, drawn as pictures shown one after another from the change to the last frame on, each covering
    // all that the fusion changes, so that the two nuclei grow into one with no cross-fade; the last lies on the
    // last frame.
    std::vector<Nodes> fusion;
    for (int step = 1; step <= fusionSteps; ++step)
        fusion.push_back(Nodes{page->row("fusion " + std::to_string(step), {341, 353}, at(-35, -24)).hidden()});
    auto& sum = page->caption("2n = 2(8) =16", 24, at(-57, 49)).hidden();
    // The names and the count of the page before stay on at first: the sperm's name goes as it swims off, the
    // egg's and the count of the two sets together, gone as the nuclei start to fuse, before the diploid count
    // comes in.
    auto& overEgg = page->caption("haploid", 16, at(-69, -78));
    auto& overSperm = page->caption("haploid", 16, at(45, -72));
    auto& halves = page->row("n+n", {548, 70}, at(0, 48));
    Node& nucleus = *spermNucleus;
    const Millis entering = 2s + 2 * frameTime + eachFrame.delay;
    const Millis fusing = 2s + 4 * frameTime + eachFrame.delay;

    page->script(together(sequence(moveTo(frames.first(), at(-25, -24)).after(1s).over(1s),
                                   flipThrough(frames, eachFrame),
                                   fadeIn(sum)),
                          sequence(hold(entering),
                                   show(nucleus),
                                   moveTo(nucleus, besideEggs).over(600ms),
                                   // Gone once the first picture of the fusion lies over it.
                                   hold(fusing - entering - 600ms + 50ms),
                                   hide(nucleus)),
                          sequence(hold(fusing), furrow::stepThrough({}, fusion, 500ms)),
                          fadeOut(overSperm).after(1s).over(400ms),
                          fadeOut(halves).after(fusing - 500ms).over(500ms),
                          fadeOut(overEgg).after(fusing - 500ms).over(500ms)));

    return {std::move(page),
            "In fertilization, a sperm joins an egg. Their two sets of 8 add up to 16, so the first cell of the"
            " new kangaroo is diploid again.",
            "0.1.12"};
}

} // namespace

Chapter chromosomeSetsLessons() {
    return {PAGE(c_0_1_8),
            PAGE(c_0_1_8_2),
            PAGE(c_0_1_8_3),
            PAGE(c_0_1_8_4),
            PAGE(c_0_1_9),
            PAGE(c_0_1_10),
            PAGE(c_0_1_10_2),
            PAGE(c_0_1_11),
            PAGE(c_0_1_12)};
}

} // namespace sporivex::introduction
