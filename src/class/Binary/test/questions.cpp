/*
 * Builds the eight self-test questions on bacteria. Each function makes its own page over the
 * shared picture folder, lays out the figure and the answers, writes the question and moves the
 * page into the result with its number, so the page must not be used after that. Answers are
 * either lettered options or targets tapped in the picture. Several figures come from the drawing
 * helpers that the lessons use too, and no state passes from one question to another.
 */
#include "class/Binary/scenes/bacteria.h"
#include "class/chapters.h"
#include "page/test_page.h"

namespace sporivex::binary {
namespace {

// Questions 1 and 2 pass this in place of the default position for their text.
constexpr Point aboveTallFigure = at(-180, -130);
constexpr Mark largeMark{.alpha = 0.75, .scale = 3};

Question c_3_3_01() {
    auto page = TestPage::make(folder);
    page->picture("3groups", {367, 318}, at(0, 20));
    // `isProkaryotic` decides two things at once: whether the answer is right, and whether its
    // circle gets 45 or 35.
    const auto kingdom = [&](std::string_view name, Point centre, bool isProkaryotic) {
        return Answer{page->hitCircle(centre, isProkaryotic ? 45 : 35).named(name),
                      isProkaryotic,
                      Mark{.alpha = 0.7, .scale = 2.5}};
    };
    page->tapHotspots({kingdom("a", at(-62, -32), false),
                       kingdom("b", at(7, -68), false),
                       kingdom("c", at(87, -38), false),
                       kingdom("d", at(7, 42), false),
                       kingdom("e", at(-70, 88), true),
                       kingdom("f", at(88, 81), true)});
    page->question("1. Tap the two kingdoms of prokaryotes.", aboveTallFigure);
    return {std::move(page), "3.3.1"};
}

Question c_3_3_02() {
    auto page = TestPage::make(folder);
    // The whole cell is itself the wrong answer, so a tap on the plasmid drawn over it counts as
    // the cell too.
    auto& cell = page->picture("bacteriaAsked", {382, 268}, at(0, 10)).named("a");
    page->picture("plasmide", {48, 48}, at(-134, 25)).scaled(0.8);
    // This target lies wholly within the cell's picture, so a tap here falls inside both.
    auto& nucleoid = page->hitRectangle(at(-42, -7), {140, 40}).turned(-25).named("b");
    page->question("2. Which structure is the nucleoid? Tap it.", aboveTallFigure);

    // The cell surrounds the right answer, so it stays live after a wrong tap, and its mark goes
    // where the finger was.
    page->tapHotspots(
        {{.target = cell, .mark = Mark{.alpha = 0.5, .scale = 1.5, .atFinger = true}, .used = Used::staysLive},
         {.target = nucleoid, .isRight = true, .mark = largeMark}});
    return {std::move(page), "3.3.2"};
}

Question c_3_3_03() {
    auto page = TestPage::make(folder);
    // The last option names two others by letter, so reordering the list changes its meaning as
    // well as the letter in `right`.
    page->singleChoice({.options = {{"Offspring are genetically identical to the parent"},
                                    {"Offspring are only nearly identical to the parent"},
                                    {"Two parents exchange genetic material"},
                                    {"Both B and C"}},
                        .right = 'a',
                        .size = 15});
    // `family` takes no position or size, so the layer shifts and shrinks the whole drawing to fit
    // it beside the options.
    family(page->layer({.x = _CX - 39, .y = _CY + 19, .xScale = 0.55, .yScale = 0.55}));
    page->question("3. Mutations aside, what is true of asexual reproduction?");
    return {std::move(page), "3.3.3"};
}

Question c_3_3_04() {
    auto page = TestPage::make(folder);
    page->singleChoice(
        {.options = {{"To the cell wall"}, {"To the cell membrane"}, {"To the pili"}, {"It does not attach"}},
         .right = 'b'});
    page->question("4. In binary fission, where does the uncoiled DNA loop attach?", at(-185, -115), 13);
    return {std::move(page), "3.3.4"};
}

Question c_3_3_05() {
    auto page = TestPage::make(folder);
    page->singleChoice({.options = {{"A spindle forms and pulls the loops apart"},
                                    {"A nuclear envelope forms around each loop"},
                                    {"The cell splits in two before it grows"},
                                    {"The two loops pair up and swap DNA"},
                                    {"The cell grows and the loops move apart", 16}},
                        .right = 'e',
                        .size = 15});
    page->question("5. Both loops have attached. What happens next?");
    return {std::move(page), "3.3.5"};
}

Question c_3_3_06() {
    auto page = TestPage::make(folder);
    // Both frames are given the same centre, not the helper's default 30 higher, so that they swap
    // in place and line up with the tap circles at height 0.
    auto& undivided = longCell(*page, "11-1", at(0, 0));
    auto& dividing = longCell(*page, "11-3", at(0, 0)).hidden();
    // The centres lie 102 apart, more than twice the 50 given to each circle, so no two targets
    // overlap. On the right tap the undivided cell is hidden before the dividing one shows.
    page->tapHotspots({{.target = page->hitCircle(at(0, 0), 50).named("a"),
                        .isRight = true,
                        .mark = Mark{.alpha = 0.75, .scale = 2.5},
                        .reaction = sequence(hide(undivided), show(dividing))},
                       {.target = page->hitCircle(at(-102, 0), 50).named("b"), .mark = largeMark},
                       {.target = page->hitCircle(at(102, 0), 50).named("c"), .mark = largeMark}});
    page->question("6. Tap the part of the cell where the new wall will form.");
    return {std::move(page), "3.3.6"};
}

Question c_3_3_07() {
    auto page = TestPage::make(folder);
    donor(*page, at(-120, 10));
    // The bacteria's own pictures are the targets. The carrier is wrong because it already has the
    // plasmid; the donor is drawn but cannot be chosen.
    page->tapHotspots({{.target = carrier(*page, at(88, 60)).named("a"), .mark = largeMark},
                       {.target = recipient(*page, at(88, -40)).named("b"), .isRight = true, .mark = largeMark}});
    // Placed by hand 53 below the donor's centre, so it has to be moved along with the donor.
    page->caption("donor bacterium", 15, at(-122, 63), Color::grey(0.66));
    page->question("7. Tap the bacterium that the donor will conjugate with.", at(-180, -115), 15);
    return {std::move(page), "3.3.7"};
}

Question c_3_3_08() {
    auto page = TestPage::make(folder);
    // The options pair two acts with two cells, so a pupil must know both what the relaxosome does
    // and where.
    page->singleChoice({.options = {{"It nicks one strand of the plasmid in the donor"},
                                    {"It nicks one strand of the plasmid in the recipient"},
                                    {"It builds the complementary strand in the donor"},
                                    {"It builds the complementary strand in the recipient"}},
                        .right = 'a',
                        .size = 13,
                        .firstLetter = at(-180, -60)});
    page->question("8. What does the relaxosome do?");
    return {std::move(page), "3.3.8"};
}

} // namespace

// The order here must follow the numbers typed into each question's text and its id; a question
// inserted midway means renumbering both in those after it.
Chapter questions() {
    return {PAGE(c_3_3_01),
            PAGE(c_3_3_02),
            PAGE(c_3_3_03),
            PAGE(c_3_3_04),
            PAGE(c_3_3_05),
            PAGE(c_3_3_06),
            PAGE(c_3_3_07),
            PAGE(c_3_3_08)};
}

} // namespace sporivex::binary
