#include "class/Meiosis/scenes/trailing_daughters.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

namespace sporivex::meiosis {
namespace {

using namespace parting;

/// How a fiber answers the finger. A short one is drawn at about half the scale, so its mask moves twice as fast.
struct Growth {
    double pace;
    double distance;
};
constexpr Growth longFiber{1, 85};
constexpr Growth shortFiber{2, 40};

/// A kinetochore lies on the rim of its centromere, on the side that faces the pole whose fiber it takes.
Point kinetochoreOf(Point centromere, Way way) {
    constexpr double rim = 4.5;
    return centromere - Point{way == Way::rightward ? rim : -rim, 0};
}

/// Hides a fiber but for a stub at its pole, from which a pull `way` makes it grow. Its kinetochore lights up
/// while the pull is long enough to count, and only then: a fiber let go before that has not yet caught it.
Pull growable(InteractionPage& page, Node& fiber, Point grip, Way way, Growth growth, Point centromere) {
    const double rest = way == Way::rightward ? 30 : -30;
    const Motion toStub = tween(fiber.masked(G_mask256_256, {}, 0.5), {.maskX = rest});
    // A narrow soft edge, so that the growing end is where the mask has reached, not a fade well beyond it.
    constexpr double softEdge = 1.5;
    fiber.maskFeather = softEdge / fiber.scale.x;
    page.opening(toStub);

    auto& handle = page.hitCircle(grip, 16);
    Node& caught = page.row("kinetochore caught", {72, 72}, kinetochoreOf(centromere, way)).hidden();
    Pull pull = Grow{.handle = handle,
                     .fibers = fiber,
                     .way = way,
                     .distance = growth.distance,
                     .rest = rest,
                     .pace = growth.pace,
                     .follows = Axis::both,
                     .passed = moveTo(handle, grip).atOnce(),
                     .aim = centromere};
    // Otherwise the opening would take back what a quick pull has grown.
    pull.pressed = sequence(stop(fiber), toStub.atOnce());
    pull.feedback = [grows = pull.feedback, counts = pull.threshold, &caught](double dx) {
        return together(grows(dx), counts(dx) ? show(caught) : hide(caught));
    };
    pull.fellShort = together(pull.fellShort, hide(caught));
    pull.passed = together(pull.passed, fadeOut(caught).after(500ms).over(400ms));
    return pull;
}

// Eight fibers are pulled out of the poles, each to its chromosome.
Activity c_2_2_24() {
    auto page = InteractionPage::make(folder);
    addRoundCells(*page);
    const Nodes fibers = Spindles(*page, Moment::attached).kinetochore;
    addChromosomes(*page, Moment::attached);

    // The upper and the lower chromosome of each cell, by their centromeres.
    const Point upperLeft = at(-80, -69);
    const Point lowerLeft = at(-137, 12);
    const Point upperRight = at(104, -67);
    const Point lowerRight = at(54, 12);
    page->pullPast({growable(*page, fibers[0], at(-175, -46), Way::rightward, longFiber, upperLeft),
                    growable(*page, fibers[1], at(-175, -14), Way::rightward, shortFiber, lowerLeft),
                    growable(*page, fibers[2], at(-40, -14), Way::leftward, longFiber, lowerLeft),
                    growable(*page, fibers[3], at(-40, -46), Way::leftward, shortFiber, upperLeft),
                    growable(*page, fibers[4], at(10, -46), Way::rightward, longFiber, upperRight),
                    growable(*page, fibers[5], at(10, -14), Way::rightward, shortFiber, lowerRight),
                    growable(*page, fibers[6], at(146, -14), Way::leftward, longFiber, lowerRight),
                    growable(*page, fibers[7], at(146, -46), Way::leftward, shortFiber, upperRight)},
                   hold(600ms),
                   // The two handles of each MTOC.
                   {{0, 1}, {2, 3}, {4, 5}, {6, 7}});
    meiosisIIColumns(*page, Stage::metaphase);

    return {std::move(page),
            "In metaphase II, tie each chromosome to both poles. Drag from each centrosome to the upper and to the "
            "lower centromere, each time until a kinetochore lights up.",
            "2.2.24"};
}

// Each chromosome is dragged onto its plate, where its two fibers find it again.
Activity c_2_2_24_2() {
    auto page = InteractionPage::make(folder);
    addRoundCells(*page);
    const Nodes plates = addPlates(*page).hidden();
    const Nodes fibers = Spindles(*page, Moment::attached).kinetochore;
    const Nodes chromosomes = addChromosomes(*page, Moment::attached);
    meiosisIIColumns(*page, Stage::metaphase);

    constexpr Millis glideHome = 200ms;
    const auto piece = [&](Colour chromosome, std::size_t leftFiber, std::size_t rightFiber) {
        const Pose& onPlate = chromosomePoses(Moment::aligned)[chromosome];
        const Poses& aligned = kinetochoreFiberPoses(Moment::aligned);
        const Nodes attached{fibers[leftFiber], fibers[rightFiber]};
        const Motion reappear = fadeIn(attached).over(200ms);
        return Piece{.parts = chromosomes[chromosome],
                     .slot = Slot::around({onPlate.x.value(), onPlate.y.value()}, {30, 30}).snapping(),
                     .placed =
                         together(reappear, glide(attached, {aligned[leftFiber], aligned[rightFiber]}, reappear)),
                     .pressed = sequence(stop(attached), hide(attached)),
                     .missed = reappear};
    };
    page->opening(fadeIn(plates));
    page->dragToSlots({piece(pink, 0, 3), piece(purple, 5, 6), piece(orange, 1, 2), piece(blue, 4, 7)},
                      together(fadeOut(plates).over(1s), hold(1200ms)),
                      {.glideHome = glideHome});

    return {std::move(page),
            "Drag each of the four chromosomes sideways onto the metaphase plate, the band down the middle of its "
            "cell.",
            "2.2.24-2"};
}

// The cells stretch, and a tap parts each chromosome.
Activity c_2_2_25() {
    auto page = InteractionPage::make(folder);
    const Nodes cells = addRoundCells(*page);
    addLongCells(*page).hidden();
    // Once stretched, the round cells take the long cells' shape through the pictures between, as in the lesson,
    // so that the next page starts from the cells that this one leaves.
    const auto lengthening = addLengtheningCells(*page);
    const Nodes longCells = addLongCells(*page).hidden();
    const Spindles spindles(*page, Moment::aligned);
    const Nodes chromosomes = addChromosomes(*page, Moment::aligned);
    const Nodes chromatids = addChromatids(*page, Moment::stretched).hidden();
    const auto parting = addPartingChromosomes(*page);
    meiosisIIColumns(*page, Stage::anaphase);

    const auto parts = [&](Colour which) {
        return Tap{
            chromosomes[which],
            together(crossFade(chromosomes[which], sistersOf(which, chromatids), {.out = 200ms, .in = 200ms}),
                     part({which}, chromosomes, chromatids, parting, hold(200ms)))};
    };
    constexpr Millis reshaping = 600ms;
    page->opening(sequence(stretch(cells, spindles, chromosomes, hold(750ms).after(500ms)),
                           together(crossFade(cells, longCells, {.out = reshaping, .in = reshaping}),
                                    lengthen({cells, longCells}, lengthening, hold(reshaping)))));
    page->tapEach({parts(pink), parts(purple), parts(orange), parts(blue)}, hold(1s));

    return {std::move(page),
            "In anaphase II, the cohesin that holds sister chromatids together breaks down. Tap each of the four "
            "chromosomes, between its two chromatids, to separate them into two daughter chromosomes.",
            "2.2.25",
            smallFont};
}

// Each pole that is tapped draws in its two daughter chromosomes, centromere first, as the lesson shows them.
Activity c_2_2_25_2() {
    auto page = InteractionPage::make(folder);
    addLongCells(*page);
    const Spindles spindles(*page, Moment::stretched);
    const Nodes chromatids = addChromatids(*page, Moment::stretched);
    // Each daughter is seen as its stand-in, which goes with it: a rod on its fiber's tip whose arms swing back to
    // trail behind it once it is clear of its sister.
    const Nodes daughters = addDaughterChromosomes(*page, Moment::stretched).hidden();
    const std::vector<Nodes> bending = addBendingDaughters(*page);
    const std::vector<Nodes> frames = addTrailingFrames(*page, daughters);
    const Nodes trailing = addTrailingDaughters(*page, daughters);
    meiosisIIColumns(*page, Stage::anaphase);

    std::vector<Nodes> alongside = bending;
    alongside.insert(alongside.end(), frames.begin(), frames.end());
    alongside.push_back(trailing);
    constexpr Millis pull = 500ms;
    // The first pictures between are rods still, on their fibers' tips: in their time each straight chromatid
    // moves onto its tip through the bending pictures, alone.
    constexpr std::size_t onTheTip = 2;
    const Millis bendingTime = pull * 9 / 10 / static_cast<Millis::rep>(trailingSteps) * onTheTip;
    std::vector<Tap> taps;
    for (std::size_t pole = 0; pole < poleCount; ++pole) {
        std::vector<Nodes> bendingHere;
        for (const Nodes& pictures : bending) bendingHere.push_back(boundFor(pole, pictures));
        std::vector<Nodes> framesHere;
        for (const Nodes& pictures : frames) framesHere.push_back(boundFor(pole, pictures));
        const Nodes tipped = framesHere.at(onTheTip);
        taps.push_back(
            {spindles.centrosomeOf(pole),
             sequence(hide(boundFor(pole, chromatids)),
                      show(tipped),
                      together(pullTo(pole, spindles, daughters, pull, alongside),
                               showInTurn(tipped, bendingHere, bendingTime),
                               sequence(hold(bendingTime),
                                        trailBehind(framesHere, boundFor(pole, trailing), pull, onTheTip))))});
    }
    page->tapEach(taps, hold(1s));

    return {std::move(page),
            "Tap the centrosome at each end of both cells. Its kinetochore microtubules shorten and pull two "
            "daughter chromosomes toward that pole.",
            "2.2.25-2"};
}

} // namespace

Chapter metaphaseIIActivities() { return {PAGE(c_2_2_24), PAGE(c_2_2_24_2), PAGE(c_2_2_25), PAGE(c_2_2_25_2)}; }

} // namespace sporivex::meiosis
