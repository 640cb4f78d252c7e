// What prokaryotes are, and how one bacterium becomes two.

#include "class/Binary/scenes/bacteria.h"
#include "class/chapters.h"
#include "class/furrow.h"

#include <array>
#include <cmath>

namespace sporivex::binary {
namespace {

constexpr Millis frameTime = 400ms;

/// The family, shrunk to make room for a third generation.
constexpr Pose raised{.x = _CX - 170, .y = _CY - 165, .xScale = 0.7, .yScale = 0.7};

struct Generations {
    Node& firstTwo;
    Node& forks;
    Node& third;
};

constexpr std::array thirdAt{-140.0, -45.0, 48.0, 142.0};

/// With `isLit`, the third generation blinks by light alone: a steady copy of it lies under it, and it holds a gold
/// rim under each of its cells, so that as it fades out and in the cells stay and only the rims come and go.
Generations generations(Layer& page, const Pose& poseOfFirstTwo, bool isLit = false) {
    auto& firstTwo = page.layer(poseOfFirstTwo);
    family(firstTwo);
    auto& forks = page.picture("2", {347, 82}, at(0, 47));
    if (isLit) {
        auto& steady = page.layer();
        for (const double x : thirdAt) smallBacterium(steady, at(x, 66)).scaled(0.7);
    }
    auto& third = page.layer();
    if (isLit) {
        for (const double x : thirdAt) third.picture("bacteriaSmall lit", {106, 62}, at(x, 66)).scaled(0.7);
    }
    for (const double x : thirdAt) smallBacterium(third, at(x, 66)).scaled(0.7);
    return {firstTwo, forks, third};
}

/// A pause, each frame over the one before, and a rest on the last.
Script playFrames(const Nodes& frames) {
    return sequence(hold(400ms), buildUp(frames.afterFirst(), frameTime), hold().after(400ms));
}

Lesson c_3_1_01() {
    auto page = LearnPage::make(folder);
    page->picture("3groups", {367, 318}, middle);
    const Nodes prokaryotes{smallBacterium(*page, at(-146, -11)), smallBacterium(*page, at(146, -11))};

    page->script(sequence(hold(2s), fadeIn(prokaryotes.hidden()).over(250ms)));

    return {std::move(page),
            "Living things can be sorted into six kingdoms. Two of them, Bacteria and Archaea, are made up of tiny "
            "single cells called prokaryotes.",
            "3.1.1"};
}

Lesson c_3_1_02() {
    auto page = LearnPage::make(folder, {.offset = {40, 0}});
    page->picture("base", {312, 219}, middle);
    const Nodes labels{page->picture("flagella", {68, 102}, at(110, 19)),
                       page->picture("pills", {60, 51}, at(14, 55)),
                       page->picture("capsule", {102, 15}, at(-55, 77)),
                       page->picture("cellWall", {126, 27}, at(-182, 61)),
                       page->picture("cytoplasmicMembrane", {109, 40}, at(-202, -8)),
                       page->picture("ribosomes", {77, 62}, at(-173, -56)),
                       page->picture("plasmid", {50, 79}, at(-131, -63)),
                       page->picture("nucleoid", {60, 59}, at(-44, -86))};

    page->script(together(stagger(700ms, fadeIn(labels.hidden()).after(700ms).over(700ms)), hold().after(6500ms)));

    return {
        std::move(page),
        "Unlike the cells of plants and animals, a prokaryote has no nucleus. Its chromosome is one long loop of "
        "DNA, coiled up in a region of the cytoplasm called the nucleoid. A membrane and a wall enclose the cell.",
        "3.1.2",
        smallFont};
}

Lesson c_3_1_03() {
    auto page = LearnPage::make(folder);
    const Family cells = family(*page);
    const auto uncover = [](Node& arrow) {
        return tween(arrow.masked(G_mask256_256), {.maskY = _CY - 10}).over(1s);
    };

    page->script(together(uncover(cells.leftArrow),
                          uncover(cells.rightArrow).after(700ms),
                          fadeIn(cells.daughters.hidden()).after(1700ms).over(800ms)));

    return {
        std::move(page),
        "With no nucleus and no spindle, a prokaryote does not use mitosis. It divides by binary fission, which "
        "means splitting in two.",
        "3.1.3"};
}

Lesson c_3_1_04() {
    auto page = LearnPage::make(folder);
    const Generations cells = generations(*page, {});

    page->script(together(tween(cells.firstTwo, raised).after(250ms).over(750ms),
                          tween(cells.forks.masked(G_mask512_128), {.maskY = _CY - 100}).after(1s).over(1s),
                          fadeIn(cells.third.hidden()).after(2s).over(800ms)));

    return {
        std::move(page),
        "Binary fission is asexual reproduction: a single parent makes offspring by itself, with no gametes and "
        "no mixing of genes from two parents. Each daughter cell can soon divide again, so one cell becomes two, "
        "then four.",
        "3.1.4",
        smallFont};
}

Lesson c_3_1_05() {
    auto page = LearnPage::make(folder);
    const Generations cells = generations(*page, raised, true);

    page->script(sequence(beside(blink(cells.third, 0, 1, 400ms)), hold().after(2s)));

    return {std::move(page),
            "Every new cell gets a copy of its parent's DNA. So the offspring are clones: they are genetically "
            "identical to the parent and to each other.",
            "3.1.5"};
}

Lesson c_3_1_06() {
    auto page = LearnPage::make(folder);
    const Generations cells = generations(*page, raised);
    auto& whole = page->picture("base2", {356, 219}, at(17, -95)).hidden().scaled(0.5).turned(55);
    auto& cutOpen = uncoilingFrame(*page, "a").hidden();

    page->script(together(fadeOut({cells.firstTwo, cells.forks, cells.third}).over(1s),
                          sequence(moveTo(whole, middle).fadeIn().turnTo(0).scaleTo(1).after(500ms).over(1s),
                                   crossFade(whole, cutOpen, {.out = 1s, .in = 1s}))));

    return {std::move(page),
            "Let's look inside a typical bacterium and follow binary fission step by step. Keep your eye on the"
            " purple DNA of the nucleoid.",
            "3.1.6"};
}

Lesson c_3_1_06_2() {
    auto page = LearnPage::make(folder);
    auto& coiled = uncoilingFrame(*page, "a");
    auto& loosened = uncoilingFrame(*page, "b").hidden();
    auto& uncoiled = uncoilingFrame(*page, "c").hidden();

    page->script(together(fadeIn(loosened).after(500ms).over(1s),
                          fadeIn(uncoiled).after(2s).over(1s),
                          loosen(*page, {coiled, loosened, uncoiled}, 500ms, 1s),
                          openOut(*page, {coiled, loosened, uncoiled}, 2s, 1s)));

    return {std::move(page),
            "First, the tightly twisted DNA of the nucleoid uncoils. Now you can see that it is one closed "
            "loop, made of two strands wound together.",
            "3.1.6-2"};
}

Lesson c_3_1_07() {
    auto page = LearnPage::make(folder);
    // The page opens on the cell as the page before left it, hairs, tails and labels too, and lets those go
    // before the loop moves, so that the close view of the DNA does not start with them gone.
    auto& tails = uncoilingFrame(*page, "c tails");
    openCell(*page);
    auto& free = freeLoop(*page);
    const Nodes attached = attachedLoop(*page).hidden();
    auto& loop = attached.first();
    auto& anchor = attached.last();
    auto& labels = uncoilingFrame(*page, "c labels");

    // As the anchor comes, the loop's crest is drawn up to it through pictures in between.
    Scripts drawnUp{hide(free)};
    for (int step = 1; step <= 4; ++step) {
        auto& between = page->picture("RNABinding " + std::to_string(step), {171, 90}, at(0, -38)).hidden();
        drawnUp.push_back(sequence(show(between), hold(50ms), hide(between)));
    }
    drawnUp.push_back(show(loop));
    page->script(together(fadeOut({tails, labels}).after(100ms).over(500ms),
                          sequence(moveTo(free, at(-3, -40)).after(600ms),
                                   together(fadeIn(anchor).over(200ms), sequence(std::move(drawnUp))))));

    return {std::move(page),
            "Next, a protein anchor (teal) attaches the DNA loop to the cell membrane: the orange layer inside "
            "the yellow cell wall and the green capsule.",
            "3.1.7"};
}

Lesson c_3_1_08() {
    auto page = LearnPage::make(folder);
    openCell(*page);
    const Nodes first = attachedLoop(*page);
    auto& renewed = firstLoopCopied(*page);
    first.last().toFront();
    // The copying starts at the anchor and runs both ways round the loop while the copy fades in: at each fork
    // the parent's two strands part, each with a new blue strand beside it, the pale old one in the copy, which
    // comes away from the loop behind the fork. The pictures of it are shown in turn over the loop, and the copy
    // itself is kept hidden under a mask until they have drawn it whole.
    Nodes copying;
    for (int step = 1; step <= 20; ++step)
        copying.add(page->picture("RNACopying " + std::to_string(step), {171, 90}, at(0, -38)).hidden());
    auto& copy = copiedLoop(*page, at(0, -45)).hidden();
    copy.masked(G_mask256_256, {}, 4);

    constexpr Millis copyingStart = 600ms;
    constexpr Millis eachStep = 30ms;
    Scripts steps{hold(copyingStart), hide(first.first())};
    for (std::size_t i = 0; i < copying.size(); ++i) {
        if (i == 0) {
            steps.push_back(show(copying[i]));
        } else {
            steps.push_back(sequence(show(copying[i]), hide(copying[i - 1])));
        }
        steps.push_back(hold(eachStep));
    }
    steps.push_back(sequence(show(renewed), call([&copy] { copy.masked({}); }), hide(copying.last())));

    page->script(together(fadeIn(copy).after(copyingStart).over(600ms),
                          moveBy(copy, {24, 0}).after(1500ms).over(600ms),
                          sequence(std::move(steps))));

    return {std::move(page),
            "The DNA is copied, or replicated, from the anchor both ways round. Each loop keeps one old strand "
            "(purple) and gets a new one (blue). The copy is anchored nearby.",
            "3.1.8"};
}

/// Where the frames of the long cell show a place of their own pictures.
constexpr Point onFrames(double dx, double dy) { return middle + Point{dx, dy}; }

/// The growing cell in pieces laid over its frames: the frames step its growth, and the pieces slide smoothly from
/// one step to the next, so that no fade between two frames shows two cells at once. The pieces move a step ahead
/// of the frames and cover each one before it starts to fade in; they rest where the last frame has them.
Script growSmoothly(Layer& page) {
    constexpr double endShift = 65;
    constexpr Millis growth = 2400ms;
    longCell(page, "growingMiddle");
    auto& leftEnd = longCell(page, "growingLeft", onFrames(endShift, 0));
    auto& rightEnd = longCell(page, "growingRight", onFrames(-endShift, 0));
    // The middle's ribosomes are laid down whole, a band at a time, once the ends have slid past them, so that
    // no end's edge ever cuts one.
    constexpr int bands = 13;
    constexpr double band = 5;
    constexpr double ribosomeReach = 2.5;
    Scripts uncovering;
    for (int number = 1; number <= bands; ++number) {
        auto& ribosomes = longCell(page, "uncovered-" + std::to_string(number)).hidden();
        // The ends' inner edges move out from the still middle to the seams at a steady pace.
        const double share = std::min(1.0, (band * number + ribosomeReach) / endShift);
        const Millis passed{static_cast<Millis::rep>(std::ceil(share * static_cast<double>(growth.count())))};
        uncovering.emplace_back(fadeIn(ribosomes).after(passed).over(150ms));
    }
    // So are the wall's dashes that the ends uncover, each once it lies as far from the end's next dash as the
    // dashes lie from one another, in steps of an even length of the slide.
    constexpr int dashSteps = 48;
    for (int step = 1; step <= dashSteps; ++step) {
        auto& dashes = longCell(page, "wallDashes-" + std::to_string(step)).hidden();
        uncovering.emplace_back(fadeIn(dashes).after(growth * step / dashSteps).over(100ms));
    }
    auto& ring = page.picture("ring", {24, 24}, onFrames(-96, 14));
    const auto anchoredLoop = [&page](std::string_view loop, double x) -> Nodes {
        return {page.picture(loop, {250, 160}, onFrames(x, -49)),
                page.picture("binder", {22, 21}, onFrames(x, -49))};
    };
    const Nodes first = anchoredLoop("firstLoop", -47);
    const Nodes second = anchoredLoop("secondLoop", -23);
    // The copy starts as the page before left it, hanging smaller and flatter within the first loop (at the scale
    // that the copying pictures draw it), and the two loops come to one size and shape as they slide apart: while
    // the cell grows to half its length, pictures of the copy rounding out are shown in turn in its place, and
    // once the two lie clear of each other the copy is drawn as plainly as the first loop. Each loop's picture is
    // drawn about its anchor, so it scales about it.
    constexpr int roundingSteps = 12;
    Nodes rounding;
    for (int step = 0; step <= roundingSteps; ++step)
        rounding.add(page.picture("secondLoop " + std::to_string(step), {250, 200}, onFrames(-23, -49)));
    // Once clear of the first loop, its casing narrows by steps to a plain loop's.
    constexpr int clearingSteps = 3;
    for (int step = 1; step <= clearingSteps; ++step)
        rounding.add(page.picture("secondLoop clearing " + std::to_string(step), {250, 200}, onFrames(-23, -49)));
    // Its helix is drawn as thick as the first loop's all the way, as the page scales the two to one size: as a
    // plain loop it thins by steps, and its own picture comes as the cell has grown.
    constexpr int plainSteps = 3;
    for (int step = 1; step <= plainSteps; ++step)
        rounding.add(page.picture("secondLoop plain " + std::to_string(step), {250, 200}, onFrames(-23, -49)));
    rounding.add(second.first());
    second.last().toFront();
    Scripts roundingOut{hide(rounding.afterFirst())};
    for (std::size_t i = 1; i < rounding.size(); ++i) {
        // Half grown when round, six tenths when clear of the first loop, plain by seven tenths, and its helix
        // thinned to its own picture's once grown.
        const auto plainFrom = static_cast<std::size_t>(roundingSteps + clearingSteps + 1);
        const Millis wait = i <= roundingSteps       ? growth / 2 / roundingSteps
                            : i == roundingSteps + 1 ? growth / 10
                            : i <= plainFrom         ? growth / 10 / (clearingSteps + 1) * 4 / 3
                                                     : growth * 3 / 10 / plainSteps;
        roundingOut.push_back(hold(wait));
        roundingOut.push_back(sequence(show(rounding[i]), hide(rounding[i - 1])));
    }
    rounding.posed({.xScale = 0.62, .yScale = 0.62});

    const auto slide = [&](const Nodes& nodes, double x) {
        return moveTo(nodes, onFrames(x, nodes.first().position.y - middle.y)).over(growth);
    };
    return together(together(std::move(uncovering)),
                    moveTo(leftEnd, middle).over(growth),
                    moveTo(rightEnd, middle).over(growth),
                    moveTo(ring, onFrames(-115, 28)).over(growth),
                    slide(first, -138),
                    slide(Nodes{rounding, second.last()}, 64),
                    sequence(std::move(roundingOut)),
                    scaleTo(Nodes{first.first(), rounding}, 0.86).over(growth));
}

Lesson c_3_1_09() {
    auto page = LearnPage::make(folder);
    const Nodes frames = longCellFrames(*page, 9, 1, 7);
    page->script(together(playFrames(frames), growSmoothly(*page)));

    return {std::move(page),
            "The cell membrane and the cell wall grow. As the cell gets longer, the two DNA loops, one hanging "
            "inside the other, slide apart toward opposite ends.",
            "3.1.9"};
}

Lesson c_3_1_10() {
    auto page = LearnPage::make(folder);
    const Nodes frames = longCellFrames(*page, 10, 1, 6);
    // Over the frames lies the band that the plasmid's copy crosses, as every frame has it but for the copy, and
    // the copy glides over it instead of stepping from frame to frame.
    longCell(*page, "copyWay");
    auto& copy = page->picture("ring", {24, 24}, onFrames(-95, 22)).hidden();
    page->script(together(playFrames(frames),
                          // It dips under the lowest bend of the first loop on its way, clear of it.
                          sequence(fadeIn(copy).after(400ms).over(frameTime),
                                   moveTo(copy, onFrames(-60, 31)).over(frameTime),
                                   moveTo(copy, onFrames(60, 28)).over(3 * frameTime))));

    return {std::move(page),
            "The cell also makes more ribosomes (dark dots), which build its proteins, and copies its plasmid, "
            "a small ring of extra DNA (pink).",
            "3.1.10"};
}

Lesson c_3_1_11() {
    auto page = LearnPage::make(folder);
    const Nodes frames = longCellFrames(*page, 11, 1, 6);
    Scripts steps;
    for (std::size_t i = 1; i < frames.size(); ++i) {
        steps.push_back(crossFade(frames[i - 1], frames[i], {.out = frameTime, .in = frameTime}));
    }
    // Over the frames, the cell steps through three more stages of its middle between each two of them, so that
    // the neck closes smoothly and no fade shows two necks at once. The cell only shrinks as its neck closes, so a
    // stage that is no further on than the frames covers them whole: the stages run one frame behind, and catch up
    // while the last frame rests. Each stage of the middle lies on a copy of the frame that it leads to, which is
    // the same beyond the middle and lies within the stage inside it.
    constexpr int perFrame = 4;
    Nodes whole;
    for (std::size_t number = 1; number <= frames.size(); ++number) {
        whole.add(longCell(*page, "11-" + std::to_string(number)).faded(number == 1 ? 1 : 0));
    }
    // The first stage comes once the first frame has faded out, a moment late so that it never runs ahead.
    constexpr Millis stageTime = frameTime / perFrame;
    Scripts closing{hold(800ms + frameTime - stageTime + 20ms)};
    for (std::size_t next = 1; next < whole.size(); ++next) {
        Node* middlePart = nullptr;
        for (int stage = 1; stage <= perFrame; ++stage) {
            Scripts changes;
            if (stage == 1) changes.emplace_back(sequence(show(whole[next]), hide(whole[next - 1])));
            if (middlePart != nullptr) changes.emplace_back(hide(*middlePart));
            if (stage < perFrame) {
                const int number = perFrame * static_cast<int>(next - 1) + stage;
                middlePart = &page->picture("neck-" + std::to_string(number), {161, 132}, middle).hidden();
                changes.emplace_back(show(*middlePart));
            }
            closing.emplace_back(hold(stageTime));
            closing.emplace_back(sequence(std::move(changes)));
        }
    }
    page->script(together(sequence(hold(800ms), sequence(std::move(steps)), hold().after(400ms)),
                          sequence(std::move(closing))));

    return {std::move(page),
            "A new cell wall starts to form at the middle of the cell. It grows inward from the edge, until it "
            "has split the cytoplasm in two.",
            "3.1.11"};
}

Lesson c_3_1_12() {
    auto page = LearnPage::make(folder);
    auto& loops = longCell(*page, "11-6");
    auto& coiled = longCell(*page, "coiled").hidden();
    // Pictures between the loops and the nucleoids are shown in turn in their place, so that each cell has one
    // loop at every moment. The coiling starts a while before the fade, so that it is slow enough to follow, and
    // ends with it.
    std::vector<Nodes> coiling;
    for (int step = 1; step <= 16; ++step)
        coiling.emplace_back(Nodes{longCell(*page, "coiling " + std::to_string(step)).hidden()});
    constexpr Millis coilingFrom = 400ms;

    page->script(
        together(sequence(fadeIn(coiled).after(800ms).over(frameTime), hold().after(400ms)),
                 sequence(hold(coilingFrom),
                          furrow::stepThrough({loops, coiled}, coiling, 800ms + frameTime - coilingFrom))));

    return {std::move(page),
            "With the new wall complete, the cell has divided into two daughter cells. In each one, the DNA "
            "loop now coils up into a nucleoid again.",
            "3.1.12"};
}

Lesson c_3_1_12_2() {
    auto page = LearnPage::make(folder);
    longCell(*page, "coiled");
    page->script(hold().after(800ms));

    return {std::move(page),
            "Each daughter cell has its own coiled nucleoid, ribosomes and plasmid. Some bacteria can go through "
            "all these steps in just 20 minutes.",
            "3.1.12-2"};
}

} // namespace

Chapter fissionLessons() {
    return {PAGE(c_3_1_01),
            PAGE(c_3_1_02),
            PAGE(c_3_1_03),
            PAGE(c_3_1_04),
            PAGE(c_3_1_05),
            PAGE(c_3_1_06),
            PAGE(c_3_1_06_2),
            PAGE(c_3_1_07),
            PAGE(c_3_1_08),
            PAGE(c_3_1_09),
            PAGE(c_3_1_10),
            PAGE(c_3_1_11),
            PAGE(c_3_1_12),
            PAGE(c_3_1_12_2)};
}

} // namespace sporivex::binary
