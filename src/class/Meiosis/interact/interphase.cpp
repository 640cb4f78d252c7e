// The student finds a germ cell in the mite and takes it through interphase.

#include "class/Meiosis/scenes/germ_cell.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

#include <cmath>
#include <span>

namespace sporivex::meiosis {
namespace {

using namespace germ_cell;
using namespace germ_cell::activity;

constexpr Point newCentrosomePlace = at(134, -55);

Node& wholeMite(Layer& page) { return page.row("spiderClosed", {1658, 724}, at(0, -30)); }
Node& openedMite(Layer& page) { return page.row("spider", {1754, 726}, at(9, -30)); }

/// Each copy lies on its original until a tap slides it to its own place.
std::vector<Tap> tapsToCopy(const Nodes& copies, std::span<const Point> places) {
    std::vector<Tap> taps;
    for (std::size_t i = 0; i < places.size(); ++i) taps.push_back({copies[i], moveTo(copies[i], places[i])});
    return taps;
}

/// Where the copies of the threads are seen once made: each level with its original and against it.
StrandPlaces copiesBeside() { return besideTheOriginals(strandHomes, strandCopies); }

/// Each copy of a thread lies on its original and takes the tap there. Once tapped it is no longer touched, and a
/// thread of the same picture, hidden on it until then, takes its place and slides against the original, where
/// the two read as one chromosome of two threads; the copy's own row moves on, unseen, to its place. The pair's
/// cohesin ties come with the copy from the moment it leaves the original, widening with it, so the two are
/// never seen apart and untied.
std::vector<Tap> tapsToCopyThreads(const Nodes& originals, const Nodes& copies, const Nodes& seen,
                                   const SisterTies& ties) {
    const StrandPlaces beside = copiesBeside();
    std::vector<Tap> taps;
    for (std::size_t i = 0; i < copies.size(); ++i) {
        taps.push_back(
            {copies[i],
             together(moveTo(copies[i], strandCopies[i]),
                      hide(copies[i]),
                      show(seen[i]),
                      moveTo(seen[i], beside[i]),
                      ties.growWithCopy(i, originals[i].position, seen[i].position, {}, defaultTweenTime))});
    }
    return taps;
}

/// The cell with two of everything but its centrosome.
Cell afterCopying(Layer& layer) {
    const Cell cell = beforeCopying(layer, youngWidth, grownMembrane);
    layer.table(organelles(organelleCopies));
    const Nodes copies = layer.table(strands(strandCopies));
    sisterTies(layer, cell.strands, standIns(layer, copies, copiesBeside()));
    return cell;
}

Activity c_2_2_01() {
    auto page = InteractionPage::make(folder);
    auto& whole = wholeMite(*page);
    auto& opened = openedMite(*page).hidden();

    page->tapToAdvance(whole, fadeIn(opened).over(1s));

    return {std::move(page),
            "Now it is your turn to take a germ cell of this spider mite through meiosis. Tap the mite to look "
            "inside her.",
            "2.2.1"};
}

Activity c_2_2_02() {
    auto page = InteractionPage::make(folder);
    const Nodes mite{wholeMite(*page), openedMite(*page)};
    auto& germCell = page->row("egg", {361, 354}, at(108, -44)).hidden();

    page->tapToAdvance(mite, moveTo(germCell, at(0, -30)).scaleTo(2.25).fadeIn().over(1s));

    return {std::move(page),
            "Tap the ovary, the pink sac of round cells at the back of her body, to zoom in on one of its germ "
            "cells.",
            "2.2.2"};
}

Activity c_2_2_03() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer();
    auto& outline = beforeCopying(cell, youngWidth, grownMembrane).membrane;
    interphaseColumns(*page, Step::growth);

    page->tapToAdvance(outline, tween(cell, grown).over(1s));

    return {std::move(page),
            "Interphase starts with the G phase, whose main job is growth. Tap the cell to make it grow.",
            "2.2.3"};
}

Activity c_2_2_03_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(grown);
    beforeCopying(cell, youngWidth, grownMembrane);
    const Nodes copies = cell.table(organelles());
    interphaseColumns(*page, Step::growth);

    page->tapEach(tapsToCopy(copies, organelleCopies), {});

    return {std::move(page),
            "Tap five organelles to copy them: the red mitochondrion, green smooth ER, blue rough ER, yellow Golgi "
            "body and tiny dark ribosomes.",
            "2.2.3-2"};
}

Activity c_2_2_04() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(grown);
    const Nodes originals = beforeCopying(cell, youngWidth, grownMembrane).strands;
    cell.table(organelles(organelleCopies));
    const Nodes copies = cell.table(strands());
    const Nodes seen = cell.table(strands()).hidden();
    const StrandPlaces beside = copiesBeside();
    const SisterTies ties = sisterTies(cell, originals, seen, beside).hidden();
    interphaseColumns(*page, Step::synthesis);

    page->tapEach(tapsToCopyThreads(originals, copies, seen, ties), {});

    return {std::move(page),
            "In the S phase, the cell copies its DNA. Tap each of the four coiled threads of chromatin in the "
            "nucleus to make its copy.",
            "2.2.4"};
}

Activity c_2_2_05() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(grown);
    auto& original = afterCopying(cell).centrosome;
    auto& copy = litCentrosome(cell, original.position).hidden();
    interphaseColumns(*page, Step::synthesis);

    page->tapToAdvance(original, moveTo(copy, newCentrosomePlace).fadeIn());

    return {std::move(page),
            "The centrosome is also copied in the S phase. Tap the small green pair of centrioles at the right "
            "edge of the cell to make a second centrosome.",
            "2.2.5"};
}

/// How much of a centrosome at `place` in the cell's group lies over the nucleus, from 0 to 1: the share of its
/// centrioles, with the brightest of their light, inside the outer edge of the envelope.
double shareOverNucleus(Point place) {
    // The envelope's outer edge, as the nucleus picture draws it: a rounded oblong, its left side a little in.
    constexpr Point middle = nucleusPlace + Point{3.5, 0};
    constexpr Size reach{92.6, 83.5};
    constexpr double squareness = 2.5;
    // The centrioles stand at the lit picture's middle.
    constexpr Point centrioles{};
    constexpr Size half{6, 14};
    constexpr int across = 7;
    constexpr int down = 15;
    int inside = 0;
    for (int i = 0; i < across; ++i) {
        for (int j = 0; j < down; ++j) {
            const Point point =
                place + centrioles +
                Point{half.width * (2.0 * i / (across - 1) - 1), half.height * (2.0 * j / (down - 1) - 1)};
            const double level = std::pow(std::abs(point.x - middle.x) / reach.width, squareness) +
                                 std::pow(std::abs(point.y - middle.y) / reach.height, squareness);
            if (level <= 1) ++inside;
        }
    }
    return static_cast<double>(inside) / (across * down);
}

/// How many pictures the carried centrosome steps through as it settles, and over how long; then its light
/// fades for the rest of the settled one's fade.
constexpr int settlingSteps = 8;
constexpr Millis settlingTime = 250ms;

Script settle(Node& carried, Node& settled, const Nodes& settling) {
    const Nodes both{carried, settled};
    Scripts stepping;
    for (std::size_t i = 0; i < settling.size(); ++i) {
        const bool isLast = i + 1 == settling.size();
        stepping.push_back(
            isLast ? Script(show(settling[i]))
                   : sequence(show(settling[i]), hold(settlingTime / settlingSteps), hide(settling[i])));
    }
    return sequence(call([both, settling, &carried] {
                        for (Node& node : both) node.masked(G_mask256_256, {}, 4);
                        for (Node& step : settling) step.position = carried.position;
                    }),
                    together(moveTo(settling, settled.position).over(settlingTime), sequence(std::move(stepping))),
                    unmask(Nodes{settled}),
                    fadeOut(settling[settling.size() - 1]).over(defaultTweenTime - settlingTime),
                    unmask(Nodes{carried}));
}

Activity c_2_2_05_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(grown);
    const Cell copied = afterCopying(cell);
    auto& carried = litCentrosome(cell, newCentrosomePlace);
    // The same centrioles seen through the nucleus, ringed, while the student drags the lit picture across it: only
    // the part within the envelope shows, and the lit picture gives way to it there. It lies over the chromatin,
    // so that the dense threads never hide it on its way.
    auto& beneath = cell.row("centriole grey seen through", {82, 173}, newCentrosomePlace).hidden();
    layUnder(cell, beneath, carried);
    const Mask withinEnvelope = Mask::fromPicture(std::string(folder).append("nucleoplasm.png"));
    // A little inside the envelope's middle line, so that the faint picture stays off the envelope.
    const double maskScale = withinEnvelope.size.width > 0 ? 0.97 * 771 / 4 / withinEnvelope.size.width : 1;
    auto& settled = centrosome(cell, -154).hidden();
    // The lit centrosome and the settled one beneath it are drawn in two ways round, so the two fading into each
    // other would show four centrioles. While they fade, both are masked out, and pictures drawn from the one to
    // the other take their place in turn: the lit pair glides onto the settled one and turns round as it goes,
    // then its light fades off the settled pair, which lies exactly under it.
    Nodes settling;
    for (int step = 1; step <= settlingSteps; ++step)
        settling.add(cell.row("centrosome settling " + std::to_string(step), {82, 173}, settled.position).hidden());
    // As interphase ends, the cell's right side draws in a little, through pictures laid under its membrane, to
    // where the next page shows it: clear of the columns of prophase I, which stand further left than these.
    Nodes drawingIn;
    for (const std::string_view picture : drawingInMembranes)
        drawingIn.add(membrane(cell, youngWidth, picture).hidden());
    drawingIn.add(membrane(cell, youngWidth, drawnInMembrane).hidden());
    for (Node& picture : drawingIn) layUnder(cell, picture, copied.membrane);
    Scripts drawIn;
    Node* shown = &copied.membrane;
    for (Node& picture : drawingIn) {
        if (shown != &copied.membrane) drawIn.push_back(hold(500ms / drawingIn.size()));
        drawIn.push_back(sequence(show(picture), hide(*shown)));
        shown = &picture;
    }
    interphaseColumns(*page, Step::synthesis);

    constexpr double seenThrough = 0.85;
    const Script follow = call([&carried, &beneath, withinEnvelope, maskScale] {
        const double over = shareOverNucleus(carried.position);
        carried.alpha = 1 - over;
        beneath.position = carried.position;
        beneath.alpha = seenThrough * over;
        beneath.masked(withinEnvelope, nucleusPlace - carried.position, maskScale);
    });
    page->dragToTarget({.parts = carried,
                        .slot = Slot::around(settled.position, {20, 20}),
                        .pressed = follow,
                        .dragged = follow,
                        .missed = follow},
                       // The pictures that settle it show it whole from where it was let go, also over the
                       // nucleus: the view of it through the envelope goes at once, or it would stay behind there.
                       together(crossFade(carried, settled),
                                hide(beneath),
                                sequence(std::move(drawIn)),
                                settle(carried, settled, settling)));

    return {
        std::move(page),
        "Drag the glowing centrosome to the far left and a little down, level with the other one. It runs ahead "
        "of your finger, so let go when it is just inside the cell membrane.",
        "2.2.5-2"};
}

} // namespace

Chapter interphaseActivities() {
    return {PAGE(c_2_2_01),
            PAGE(c_2_2_02),
            PAGE(c_2_2_03),
            PAGE(c_2_2_03_2),
            PAGE(c_2_2_04),
            PAGE(c_2_2_05),
            PAGE(c_2_2_05_2)};
}

} // namespace sporivex::meiosis
