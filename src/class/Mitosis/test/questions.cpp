/*
 * Builds the fifteen test questions of one chapter and returns them in order. Each function makes
 * a page, gives it one kind of exercise (a list of options, the phase bar, parts to tap or names
 * to drag) and hands it over with its id. An answer to tap joins a target to the reaction that a
 * tap starts. Pictures have to be added before the answers that refer to them, and later ones lie
 * over earlier ones, so the order of calls matters.
 */
#include "class/chapters.h"
#include "page/test_page.h"

namespace sporivex::mitosis {
namespace {

// Every page here is made with this folder. setting.h has a constant of the same name for img_1_1,
// so a function moved between the two would take its pictures from elsewhere; question 5 writes
// that other path out in full.
constexpr std::string_view folder = "class/img_1_3/";
/// Where the question stands above a figure.
constexpr Point overFigure = at(-180, -125);

constexpr Size arrowSize{31, 28};
constexpr Size plantCellSize{168, 244};
constexpr Size bandSize{159, 8};

/// A name for the student to drag.
Node& nameTag(TestPage& page, std::string_view file, Point home) {
    return page.picture(file, {117, 30}, home).scaled(0.8);
}

// A disc shows DNA in one state. A wrong one's DNA fades; the right one gets a ring and a tick.
constexpr Size discSize{150, 150};

// Add the disc before its DNA: the DNA takes its place from the disc and has to lie on top of it.
Node& disc(TestPage& page, Point centre) { return page.picture("circleGrey", discSize, centre); }
constexpr Size dnaSize{48, 113};
Node& copiedChromatin(TestPage& page, const Node& on) { return page.picture("aa", dnaSize, on.position); }
Node& condensedDna(TestPage& page, const Node& on) { return page.picture("c", {37, 120}, on.position); }

// The disc is what is tapped, but only the DNA on it fades. It stops at 0.2 rather than 0, so the
// student can still see what the wrong choice was.
Answer wrongDisc(Node& target, Node& dna) { return {.target = target, .reaction = fadeTo(dna, 0.2).over(300ms)}; }

// The ring is added only when the disc is tapped, long after this function has returned. The
// captured references still hold then, because they refer to the page and its node themselves, and
// a question moves only the pointer to its page.
Answer rightDisc(TestPage& page, Node& target) {
    return {.target = target,
            .isRight = true,
            .mark = Mark{.alpha = 0.5, .scale = 3},
            .reaction = call([&page, &target] { page.picture("circlePurple", discSize, target.position); })};
}

// Shared by questions 8 to 10. The number goes into both the heading and the id, so 8 gives "8.
// Which phase..." and "1.3.8". The pictures are all 135 high and differ only in width, and `right`
// is the bar's key for the right phase.
Question whichPhase(int number, std::string_view cell, double width, std::string_view right) {
    auto page = TestPage::make(folder);
    page->phaseBar(at(-42, 85), right);
    page->question(std::to_string(number) + ". Which phase is this cell in? Tap it on the bar.", overFigure);
    page->picture(cell, {width, 135}, at(0, -30));
    return {std::move(page), "1.3." + std::to_string(number)};
}

Question c_1_3_01() {
    auto page = TestPage::make(folder);
    page->singleChoice({.options = {{"To grow, heal and replace worn-out cells"},
                                    {"To halve the number of its chromosomes"},
                                    {"To mix the genes of its two parents"},
                                    {"To release the energy stored in its food"}},
                        .right = 'a'});
    page->question("1. Why does an organism need the cell cycle?");
    return {std::move(page), "1.3.1"};
}

Question c_1_3_02() {
    auto page = TestPage::make(folder);
    // The letters count the options from the top, so 'd' is the fourth, "Both A and C", meaning G1
    // and G2. That text names other options by letter too: reordering the list means changing both
    // it and `right`.
    page->singleChoice(
        {.options = {{"In G1"}, {"In metaphase"}, {"In G2"}, {"Both A and C"}, {"Both B and C"}}, .right = 'd'});
    page->question("2. In which two phases does a cell grow?");
    return {std::move(page), "1.3.2"};
}

Question c_1_3_03() {
    auto page = TestPage::make(folder);
    page->singleChoice({.options = {{"It has left the cycle and is not dividing"},
                                    {"It is making a copy of all of its DNA"},
                                    {"It is making the proteins for mitosis"},
                                    {"It is resting and does no work at all"}},
                        .right = 'a'});
    page->question("3. What is true of a cell in G0?");
    return {std::move(page), "1.3.3"};
}

Question c_1_3_04() {
    auto page = TestPage::make(folder);
    page->phaseBar(at(-32, 19), "s");
    page->question("4. Tap the phase in which the DNA is replicated.");
    page->picture("title", {570, 40}, at(0, -30));
    return {std::move(page), "1.3.4"};
}

// The nucleolus lies over the nuclear membrane, so a used part keeps its touches: a double tap
// must not find both.
Question c_1_3_05() {
    // The two helpers below differ in what a tap does: a right part gets its highlighted picture
    // laid over it, a wrong one fades.
    auto page = TestPage::make(folder);
    const auto vanishing =
        [&sheet =
             *page](const std::string& file, Size size, Point centre, Point tickOffset, std::string_view name) {
            return Answer{.target = sheet.picture(file, size, centre).scaled(0.8).named(name),
                          .isRight = true,
                          .mark = Mark{.alpha = 0.5, .scale = 2, .offset = tickOffset},
                          .reaction =
                              call([=, &sheet] { sheet.picture(file + "Highlited", size, centre).scaled(0.8); }),
                          .used = Used::swallowsTouches};
        };
    const auto lasting = [&](const std::string& file, Size size, Point centre, std::string_view name) {
        auto& part = page->picture("class/img_1_1/" + file, size, centre).named(name);
        return Answer{.target = part, .reaction = fadeTo(part, 0.2).over(300ms), .used = Used::swallowsTouches};
    };

    page->picture("membraneGrey", {379, 258}, at(0, -35)).scaled(0.8);
    // A braced list is evaluated from left to right, so the membrane is added before the nucleolus
    // and lies under it. Swapped, the larger membrane would cover the nucleolus and take its taps.
    // Their centres are only 10 units apart, so the membrane's tick is moved 80 to the side to
    // keep the two ticks apart.
    page->tapHotspots({vanishing("nucleusMembrane", {208, 180}, at(-55, -35), {80, 0}, "a"),
                       vanishing("nucleous", {98, 99}, at(-65, -35), {}, "b"),
                       lasting("mitochondrium", {37, 28}, at(40, -100), "c"),
                       lasting("protein", {20, 18}, at(120, -60), "d"),
                       lasting("RER", {58, 38}, at(20, 30), "e"),
                       lasting("SER", {27, 49}, at(80, -40), "f"),
                       lasting("golgi", {52, 25}, at(90, 10), "g")});
    page->centredQuestion("5. Tap the two structures that disappear in prophase.", at(0, 95));
    return {std::move(page), "1.3.5"};
}

Question c_1_3_06() {
    auto page = TestPage::make(folder);
    // The names a, b and c follow the discs from left to right, not the order in which they are
    // added.
    auto& middle = disc(*page, at(0, -30)).named("b");
    auto& left = disc(*page, at(-160, -30)).named("a");
    auto& right = disc(*page, at(160, -30)).named("c");
    auto& condensing = page->picture("b", {58, 122}, middle.position);
    copiedChromatin(*page, left);
    auto& condensed = condensedDna(*page, right);
    // The discs are 150 wide and 160 apart, which leaves a gap of 10. An arrow is 31 wide and
    // overlaps both neighbours, so the arrows are added after the discs.
    page->picture("arrow", arrowSize, at(-80, -30));
    page->picture("arrow", arrowSize, at(80, -30));
    // Each arrow points both ways: the chromatin coils up in prophase and loosens again in telophase, so the row
    // is no order of time, and the very start of prophase must be known, not read off the first disc.
    page->picture("arrow back", arrowSize, at(-80, -30));
    page->picture("arrow back", arrowSize, at(80, -30));
    page->centredQuestion("6. Tap the picture that shows the cell's DNA", at(0, 85));
    page->centredQuestion("at the very start of prophase.", at(0, 105));

    // The left disc is right, so its DNA is never faded and needs no reference kept above.
    page->tapHotspots({wrongDisc(middle, condensing), rightDisc(*page, left), wrongDisc(right, condensed)});
    return {std::move(page), "1.3.6"};
}

Question c_1_3_07() {
    auto page = TestPage::make(folder);
    auto& left = disc(*page, at(-80, -30)).named("a");
    auto& right = disc(*page, at(80, -30)).named("c");
    // Two chromosomes side by side, but homologs, not sisters: a common mix-up.
    auto& homologs = page->picture("homologs", dnaSize, left.position);
    condensedDna(*page, right);
    page->centredQuestion("7. Tap the picture that shows a pair of sister chromatids.", at(0, 85));

    page->tapHotspots({wrongDisc(left, homologs), rightDisc(*page, right)});
    return {std::move(page), "1.3.7"};
}

Question c_1_3_08() { return whichPhase(8, "Anaphase", 214, "a"); }
Question c_1_3_09() { return whichPhase(9, "Telophase", 222, "t"); }
Question c_1_3_10() { return whichPhase(10, "Metaphase", 220, "m"); }

Question c_1_3_11() {
    auto page = TestPage::make(folder);
    // The figure comes first because the tags overlap it: at 0.8 it reaches left to 55 - 228 =
    // -173, while a tag at -185 reaches right to about -138.
    page->picture("testkinetochore", {570, 360}, at(55, 0)).scaled(0.8);
    // Each tag is tied to the one blank beside it in this list. The homes are 40 apart and a tag
    // is 24 high, which leaves 16 between them.
    page->dragLabels({{nameTag(*page, "astral", at(-185, -70)).named("a"), blankAt({166, 210})},
                      {nameTag(*page, "kinet", at(-185, -30)).named("b"), blankAt({226, 243})},
                      {nameTag(*page, "kinmic", at(-185, 10)).named("c"), blankAt({415, 238})},
                      {nameTag(*page, "mtoc", at(-185, 50)).named("d"), blankAt({169, 124})},
                      {nameTag(*page, "polar", at(-185, 90)).named("e"), blankAt({426, 78})}});
    page->question("11. Drag each name to its blank on the spindle.", overFigure);
    return {std::move(page), "1.3.11"};
}

Question c_1_3_12() {
    auto page = TestPage::make(folder);
    // The return type must be written out: without it the lambda would return a Node by value, and
    // the answers below need the node that is on the page.
    const auto zone = [&](double y) -> Node& { return page->picture("mark", {168, 51}, at(0, y)).scaled(0.95); };
    page->picture("cell", plantCellSize, at(0, 8)).scaled(0.95);
    auto& middle = zone(8).named("a");
    // The outer zones stand 78 above and below the middle one at 8, which is also the middle of
    // the cell. Each is about 48 high, so some 30 units between neighbours belong to no zone.
    auto& upper = zone(-70).named("b");
    auto& lower = zone(86).named("c");
    // Added now but hidden, in the middle zone, so that the right tap only has to fade it in.
    auto& band = page->picture("band", bandSize, at(0, 8)).scaled(0.95).hidden();
    page->question("12. Tap the zone where the preprophase band forms.", overFigure);

    // The cell reaches about 80 to each side of its middle, so an offset of -120 sets the tick to
    // the left of it, clear of the band that appears.
    page->tapHotspots({{.target = middle,
                        .isRight = true,
                        .mark = Mark{.alpha = 0.75, .scale = 2, .offset = {-120, 0}},
                        .reaction = fadeIn(band).over(200ms)},
                       {.target = upper, .reaction = hide(upper)},
                       {.target = lower, .reaction = hide(lower)}});
    return {std::move(page), "1.3.12"};
}

Question c_1_3_13() {
    auto page = TestPage::make(folder);
    page->singleChoice(
        {.options = {{"A cleavage furrow"}, {"A contractile ring"}, {"A new cell wall"}, {"A new centrosome"}},
         .right = 'c'});
    // The cell and band of question 12 again, at 0.7 instead of 0.95. Both keep one centre, so the
    // band still crosses the middle of the cell; move them together.
    page->picture("cell", plantCellSize, at(100, 8)).scaled(0.7);
    page->picture("band", bandSize, at(100, 8)).scaled(0.7);
    page->caption("PROPHASE", 12, at(100, 98));
    page->caption("preprophase", 12, at(195, -22));
    page->caption("band", 12, at(195, -7));
    page->picture("arrow", arrowSize, at(150, -2)).scaled(0.7).turned(145);
    page->question("13. What will later form where this band lies?").tinted(white);
    return {std::move(page), "1.3.13"};
}

Question c_1_3_14() {
    auto page = TestPage::make(folder);
    page->singleChoice({.options = {{"The cohesin between the sisters"},
                                    {"The kinetochore microtubules"},
                                    {"The envelope around the nucleus"},
                                    {"Both A and B"},
                                    {"Both A and C"}},
                        .right = 'd'});
    // The answer 'd' is "Both A and B", the cohesin and the kinetochore microtubules, so those two
    // have to stay first and second in the list.
    page->question("14. Which two things break down in anaphase?");
    return {std::move(page), "1.3.14"};
}

Question c_1_3_15() {
    auto page = TestPage::make(folder);
    // At 0.8 the figure reaches left to 55 - 158 = -103 and the tags right to about -123, so here
    // they stand clear of each other.
    page->picture("cells", {395, 279}, at(55, 10)).scaled(0.8);
    page->dragLabels({{nameTag(*page, "cleavage", at(-170, -50)).named("a"), blankAt({294, 70})},
                      {nameTag(*page, "contractile", at(-170, -10)).named("b"), blankAt({291, 255})}});
    page->question("15. Drag each name to its blank on the dividing cell.", overFigure);
    return {std::move(page), "1.3.15"};
}

} // namespace

// The order here matches the numbers written into the headings and ids. Nothing derives one from
// the other, so a question that is moved or inserted needs its heading and id changed by hand.
Chapter questions() {
    return {PAGE(c_1_3_01),
            PAGE(c_1_3_02),
            PAGE(c_1_3_03),
            PAGE(c_1_3_04),
            PAGE(c_1_3_05),
            PAGE(c_1_3_06),
            PAGE(c_1_3_07),
            PAGE(c_1_3_08),
            PAGE(c_1_3_09),
            PAGE(c_1_3_10),
            PAGE(c_1_3_11),
            PAGE(c_1_3_12),
            PAGE(c_1_3_13),
            PAGE(c_1_3_14),
            PAGE(c_1_3_15)};
}

} // namespace sporivex::mitosis
