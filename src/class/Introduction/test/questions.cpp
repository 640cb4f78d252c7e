/*
 * Builds the eight questions of a chapter test, each as a page of its own. A builder makes the
 * page, lays out its pictures, sets up one way of answering (choosing from a list, tapping a
 * letter over a picture, or dragging labels to blanks) and adds the wording. It then moves the
 * page into the returned Question beside its number, so all work on the page has to come before
 * the return. The chapter function at the end gathers the builders in order.
 */
#include "class/chapters.h"
#include "page/test_page.h"

namespace sporivex::introduction {
namespace {

constexpr std::string_view folder = "class/img_0_3/";

Question c_0_3_1() {
    auto page = TestPage::make(folder, {.offset = {0, 24}});
    page->picture("answers", {430, 276}, at(0, 8)).scaled(0.85);
    // The spots are lettered in order, so 'a' is the first, at (-160, -70). The tick has a
    // position of its own, and a change of right answer must move it too.
    page->letterOverPicture(
        {.spots = {at(-160, -70), at(30, -70), at(-160, 40), at(30, 40)}, .right = 'a', .tick = at(-70, -55)});
    page->centredQuestion("1. Which picture shows a whole genome? Tap its letter.", {_CX, _TOP + 32});
    return {std::move(page), "0.3.1"};
}

Question c_0_3_2() {
    auto page = TestPage::make(folder);
    page->picture("chromatin", {234, 152}, at(-37, -63)).scaled(0.6);
    page->picture("chromosome", {72, 136}, at(150, 0)).scaled(1, 1.02);
    auto& underChromatin = page->picture("class/img_0_2/titleSlot", {102, 28}, at(-25, -10));
    auto& underChromosome = page->picture("class/img_0_2/titleSlot", {102, 28}, at(160, 90));
    auto& chromatin = page->picture("chromatinLabel", {117, 30}, at(0, 60)).named("a");
    auto& chromosome = page->picture("chromosomeLabel", {117, 30}, at(0, 100)).named("b");
    page->picture("class/img_0_1/colourChrom", {215, 215}, at(-166, 0)).scaled(0.65);
    page->centredQuestion("2. Drag each name to the blank under its picture.", at(0, -120));

    // Each blank is worked out from its slot's own position, so moving a slot above takes its drop
    // target along.
    page->dragLabels({{chromatin, blankAt(underChromatin.position, {0, 2})},
                      {chromosome, blankAt(underChromosome.position, {0, 2})}});
    return {std::move(page), "0.3.2"};
}

Question c_0_3_3() {
    auto page = TestPage::make(folder);
    page->singleChoice({.options = {{"Allosomes"}, {"Autosomes"}}, .right = 'a', .size = 15});
    page->question("3. Which chromosomes decide a mammal's sex?");
    return {std::move(page), "0.3.3"};
}

/// Two chromosomes that are dragged as one, by anywhere within a circle about them.
Layer& allosomePair(Layer& page, Point centre) {
    auto& pair = page.layer();
    // The circle is there only to be touched: it stays unseen, yet the gap between the two
    // chromosomes still takes hold of the pair.
    pair.circle(centre, 55).hidden().takesTouchesWhileHidden = true;
    return pair;
}

Question c_0_3_4() {
    auto page = TestPage::make(folder, {.offset = {0, 22}});
    page->picture("femaleMale", {310, 124}, at(0, -40));
    // The centre is midway between the two pictures: (-90 + -40) / 2 = -65.
    auto& xx = allosomePair(*page, at(-65, 75));
    xx.picture("X", {29, 86}, at(-90, 75));
    xx.picture("X", {29, 86}, at(-40, 75));
    xx.anchorOnChildren();
    auto& xy = allosomePair(*page, at(65, 75));
    xy.picture("X", {29, 86}, at(90, 75));
    // The Y is shorter, so it is set lower to stand about level with the X: 101 + 37 / 2 = 119.5
    // against 75 + 86 / 2 = 118.
    xy.picture("Y", {29, 37}, at(40, 101));
    xy.anchorOnChildren();
    page->centredQuestion("4. Drag each pair of allosomes to the matching sex.", at(0, -130));

    page->dragLabels({{xx.named("a"), blankAt({137, 110})}, {xy.named("b"), blankAt({343, 110})}},
                     /*raisesLabel=*/false);
    return {std::move(page), "0.3.4"};
}

Question c_0_3_5() {
    auto page = TestPage::make(folder, {.offset = {0, 22}});
    page->picture("content", {351, 194}, at(0, 10));
    page->letterOverPicture({.spots = {at(-113, 65), at(113, 65)}, .right = 'a', .tick = at(-113, -20)});
    page->centredQuestion("5. Which chromosomes are homologous? Tap A or B.", at(0, -130));
    return {std::move(page), "0.3.5"};
}

Question c_0_3_6() {
    auto page = TestPage::make(folder);
    // The last two options name others by letter, so reordering the list would change their
    // meaning. The fifth, 'e', joins skin and muscle cells, which are diploid; sperm and egg cells
    // are haploid.
    page->singleChoice({.options = {{"Skin cells"},
                                    {"Sperm cells"},
                                    {"Muscle cells"},
                                    {"Egg cells"},
                                    {"Both A and C", 16},
                                    {"Both B and D", 16}},
                        .right = 'e',
                        .size = 15});
    page->question("6. Which option names every diploid cell in the list?");
    return {std::move(page), "0.3.6"};
}

Question c_0_3_7() {
    auto page = TestPage::make(folder);
    page->singleChoice({.options = {{"2n"}, {"n"}}, .right = 'b', .size = 15});
    page->question("7. How is the haploid number written?");
    return {std::move(page), "0.3.7"};
}

Question c_0_3_8() {
    auto page = TestPage::make(folder);
    page->singleChoice({.options = {{"2n = 46"}, {"2n = 23"}}, .right = 'a', .size = 15});
    page->picture("human", {306, 310}, at(52, 22)).scaled(0.75);
    page->question("8. What is the diploid number of a human?");
    return {std::move(page), "0.3.8"};
}

} // namespace

// The numbers in the question texts and in the builders' strings are written by hand, so a new
// order here means changing both.
Chapter questions() {
    return {PAGE(c_0_3_1),
            PAGE(c_0_3_2),
            PAGE(c_0_3_3),
            PAGE(c_0_3_4),
            PAGE(c_0_3_5),
            PAGE(c_0_3_6),
            PAGE(c_0_3_7),
            PAGE(c_0_3_8)};
}

} // namespace sporivex::introduction
