/*
 * Builds five animated lesson pages that take the chromosomes of two cells from being caught by
 * fibers, through lining up and stretching, to parting into chromatids. Each function lays its
 * pictures on a new page from back to front, scripts their motion and returns the page with its
 * narration and number. The pages share no objects: they join up because one starts in the poses
 * where the one before stops, going from attached to aligned to stretched.
 */
#include "class/Meiosis/scenes/sisters_parting.h"
#include "class/chapters.h"

namespace sporivex::meiosis {
namespace {

using namespace parting;

// Kinetochore microtubules grow from all four poles to the chromosomes.
Lesson c_2_1_34() {
    auto page = LearnPage::make(folder);
    addRoundCells(*page);
    const Spindles spindles(*page, Moment::attached);
    addChromosomes(*page, Moment::attached);
    meiosisIIColumns(*page, Stage::metaphase);
    // The growth is a mask sliding along fibers that keep their pose, so the mask has to be on
    // before the script moves it.
    for (Node& fiber : spindles.kinetochore) fiber.masked(G_mask256_256);

    // The masks of fibers 0 and 2 slide by 200 and those of 1 and 3 by -200, so the two groups are
    // uncovered in opposite directions. Both take 2500 ms and finish together.
    page->script(together(tween({spindles.fibersOf(0), spindles.fibersOf(2)}, {.maskX = 200}).over(2500ms),
                          tween({spindles.fibersOf(1), spindles.fibersOf(3)}, {.maskX = -200}).over(2500ms)));

    // The page is moved out here, so anything done to it, the script included, has to come first.
    return {std::move(page),
            "In metaphase II, kinetochore microtubules grow from opposite poles and attach to the two sister "
            "chromatids of each chromosome.",
            "2.1.34"};
}

// The plates appear, and the fibers draw the chromosomes onto them.
Lesson c_2_1_34_2() {
    auto page = LearnPage::make(folder);
    // Both copies of the plates start hidden, so that the one fade below brings them in together.
    const Nodes under = addPlates(*page).hidden();
    addRoundCells(*page);
    // The cytoplasm veils the plates beneath it to a faint band: the same again over it shows them as they are
    // where a page lays them over the cells.
    const Nodes plates{under, addPlates(*page).hidden()};
    const Spindles spindles(*page, Moment::attached);
    const Nodes chromosomes = addChromosomes(*page, Moment::attached);
    meiosisIIColumns(*page, Stage::metaphase);

    // Fibers and chromosomes glide with the same timing, which keeps them together on the way to
    // the plates.
    page->script(sequence(fadeIn(plates).after(500ms),
                          together(glide(spindles.kinetochore, kinetochoreFiberPoses(Moment::aligned), hold(1s)),
                                   glide(chromosomes, chromosomePoses(Moment::aligned), hold(1s)))));

    return {std::move(page),
            "Pulled equally from both poles, the chromosomes line up on the metaphase plate, this time in single "
            "file instead of in pairs.",
            "2.1.34-2"};
}

// The plates fade and leave the chromosomes to be looked at.
Lesson c_2_1_34_3() {
    auto page = LearnPage::make(folder);
    // Shown from the start, and doubled around the cells again, because the page before ends with
    // both copies faded in.
    const Nodes under = addPlates(*page);
    addRoundCells(*page);
    const Nodes plates{under, addPlates(*page)};
    const Spindles spindles(*page, Moment::aligned);
    addChromosomes(*page, Moment::aligned);
    meiosisIIColumns(*page, Stage::metaphase);

    page->script(fadeOut(plates).after(1s).over(1s));

    return {std::move(page),
            "Look at the colored tips: because of crossing over, the two sisters of each chromosome are no longer "
            "identical. Which sister faces which pole is pure chance, so metaphase II adds even more genetic "
            "variation.",
            "2.1.34-3",
            smallFont};
}

// Both spindles lengthen, and the cells with them.
Lesson c_2_1_35() {
    auto page = LearnPage::make(folder);
    const Nodes cells = addRoundCells(*page);
    addLongCells(*page).hidden();
    const Spindles spindles(*page, Moment::aligned);
    const Nodes chromosomes = addChromosomes(*page, Moment::aligned);
    meiosisIIColumns(*page, Stage::anaphase);

    // One timing drives cells, spindles and chromosomes: a wait of 1 s, then 1 s of movement.
    page->script(stretch(cells, spindles, chromosomes, hold(1s).after(1s)));

    return {std::move(page),
            "As anaphase II begins, the polar microtubules push the poles apart and the astral microtubules pull "
            "them outward, so each cell starts to get longer.",
            "2.1.35"};
}

// Each chromosome parts into its two chromatids.
Lesson c_2_1_35_2() {
    auto page = LearnPage::make(folder);
    const Nodes stretchedCells = poseEach(addRoundCells(*page), stretchedCellPoses());
    const Nodes longCells = addLongCells(*page).hidden();
    // Added before the spindles and chromosomes, so that the cytoplasm in these pictures does not
    // veil them.
    const auto lengthening = addLengtheningCells(*page);
    const Spindles spindles(*page, Moment::stretched);
    const Nodes chromosomes = addChromosomes(*page, Moment::stretched);
    const Nodes chromatids = addChromatids(*page, Moment::stretched).hidden();
    const auto parting = addPartingChromosomes(*page);
    meiosisIIColumns(*page, Stage::anaphase);

    // The chromatids part from 1 s to 2.5 s, and the cells lengthen from 1.5 s to 3 s, half a
    // second behind. Each cross-fade shares the start and length of the movement it goes with, so
    // a change to one needs the same change to the other.
    page->script(
        together(crossFade(chromosomes, chromatids, {.delay = 1s, .out = 1500ms, .in = 1500ms}),
                 part({pink, purple, orange, blue}, chromosomes, chromatids, parting, hold(1500ms).after(1s)),
                 crossFade(stretchedCells, longCells, {.delay = 1500ms, .out = 1500ms, .in = 1500ms}),
                 lengthen({stretchedCells, longCells}, lengthening, hold(1500ms).after(1500ms))));

    return {std::move(page),
            "Only now does the cohesin that holds the sister chromatids together at the centromere break down, so "
            "the sisters separate and each becomes a daughter chromosome, while the spindle keeps each cell "
            "stretched.",
            "2.1.35-2",
            smallFont};
}

} // namespace

// The order matters: swapping two pages would make the poses jump between them.
Chapter metaphaseIILessons() {
    return {PAGE(c_2_1_34), PAGE(c_2_1_34_2), PAGE(c_2_1_34_3), PAGE(c_2_1_35), PAGE(c_2_1_35_2)};
}

} // namespace sporivex::meiosis
