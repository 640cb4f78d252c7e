// The end of a division, in mitosis and meiosis alike: new nuclei, the furrow and the daughter cells.

#include "kit/division.h"
#include "kit/signs.h"
#include "kit/spindle.h"
#include "pictures/shared/cell.h"
#include "studio/album.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <ranges>

namespace sporivex::art {
namespace {

constexpr double membraneMargin = 2.3;

Path newNucleusOutline() { return Path::oval({}, {87.5, 103.5}, 2.25); }

void newNucleus(Canvas& c) { nucleus(c, newNucleusOutline(), {.thickness = 3.4}); }

/// With `middle` for its nucleoplasm away from the rim, because some pages lay it over the chromosomes.
void sheerNewNucleus(Canvas& c, Color middle) {
    const Path outline = newNucleusOutline();
    const Color rim = hex(0xC3D4FA, 0.96);
    c.fill(outline, Paint::radial({}, outline.bounds().size() * 1.04,
                                  {middle, middle, middle, mix(middle, rim, 0.14), mix(middle, rim, 0.62), rim}));
    {
        const auto inside = c.clippedTo(outline);
        c.glow(outline, sheer(palette::envelope, 0.45), 10);
    }
    envelope(c, outline, {.thickness = 3.4});
}

/// It covers the chromatin only for the moment before it breaks down, so it can be nearly solid.
void singleNucleus(Canvas& c) { sheerNewNucleus(c, hex(0xBED4FF, 0.58)); }

/// Pieces of membrane that grow from stage to stage, each covering the one before, until they meet.
void formingEnvelope(Canvas& c, int stage) {
    constexpr int pieces = 12;
    const Path outline = newNucleusOutline();
    for (int i = 0; i < pieces; ++i) {
        const int age = stage - i % 2;
        if (age == 0) continue;
        const double middle = (i + 0.3) / pieces;
        const double half = (0.095 * age - 0.04) / pieces;
        const Path piece = outline.part(middle - half, middle + half);
        c.stroke(piece, palette::envelope, 3.2);
        c.stroke(piece, lighter(palette::envelope, 0.82), 1);
    }
}

/// What is left of a new nucleus after `stage` steps of breakdown, from 1 to 4. Each stage lies within
/// the one before and its torn ends are open, so a stack of them looks like the most complete one.
Drawing breakingEnvelope(int stage) {
    return [=](Canvas& c) {
        constexpr int pieces = 12;
        constexpr double thickness = 3.4;
        const Path outline = newNucleusOutline();
        const double cap = thickness * 0.4 / outline.length();
        c.fill(outline, hex(0x84AEFF, 0.05 - 0.01 * stage));
        Random random(4);
        for (int i = 0; i < pieces; ++i) {
            const double middle = (i + 0.3) / pieces;
            const double half = (0.4 - stage * random.between(0.075, 0.11)) / pieces;
            if (half <= 0) continue;
            const Path piece = outline.part(middle - half, middle + half);
            c.stroke(piece, darker(palette::envelope, 0.2), thickness, Ends::cut);
            c.stroke(piece, palette::envelope, thickness * 0.78);
            c.stroke(outline.part(middle - half - cap, middle + half + cap), lighter(palette::envelope, 0.82),
                     thickness * 0.3, Ends::cut);
        }
    };
}

Drawing bothNuclei(int stage) {
    return [=](Canvas& c) {
        for (const double x : {-72.0, 72.5}) {
            const auto scope = c.at({x, 0});
            // Whole pages show the chromosomes through these two, and a stronger blue turns orange to tan.
            stage == 5 ? sheerNewNucleus(c, hex(0xC4DCFF, 0.22)) : formingEnvelope(c, stage);
        }
    };
}

void daughterCell(Canvas& c) {
    cellBody(c, Path::oval({}, c.box(membraneMargin).size(), 2.25), mite::cytoplasmOpacity,
             mite::membraneThickness);
}

/// Laid under a daughter cell that moves over another: as dark as the stage it hides, so that the cell looks
/// as it does over the stage while what lies beneath it does not show through its cytoplasm.
void daughterCellUnderlay(Canvas& c) {
    c.fill(Path::oval({}, c.box(membraneMargin).size(), 2.25), palette::stageMiddle);
}

// The pages bring the first frame of the furrow in from the round cell about the same middle, the mitosis pages
// from its membrane at full height and the meiosis pages from the one of anaphase, stretched to 345 x 220, through
// in-between outlines. So it is that outline, as wide as its box lets it be and half way between the two heights,
// and the in-betweens have little to change but the groove. Lifted on the mitosis pages, its top then leaves a
// wide screen for a moment, which the lift asks for.
constexpr double flattened = (1 + 880.0 / 905) / 2;

/// The groove draws the outline in to a height of `waist` over about `width` either side of the middle.
Path furrowOutline(Size box, double waist, double width, double flatten = flattened) {
    const Path cell = mite::cellOutline(box);
    const double crest = cell.bounds().height() / 2 * flatten;
    const double groove = 1 - waist / 2 / crest;
    return Path::trace(
        [&](double t) {
            const Point p = cell.at(t);
            const double x = p.x / width;
            return Point{p.x, p.y * flatten * (1 - groove * std::exp(-x * x))};
        },
        1440, true);
}

/// How far an outline reaches from the middle at x, above (side -1) or below (side 1).
std::function<double(double, double)> heightsOf(const Path& outline) {
    std::vector<Point> above;
    std::vector<Point> below;
    for (int i = 0; i < 2880; ++i) {
        const Point p = outline.at(i / 2880.0);
        (p.y < 0 ? above : below).push_back({p.x, std::abs(p.y)});
    }
    std::ranges::sort(above, {}, &Point::x);
    std::ranges::sort(below, {}, &Point::x);
    return [above, below](double x, double side) {
        const std::vector<Point>& half = side < 0 ? above : below;
        const auto after = std::ranges::lower_bound(half, x, {}, &Point::x);
        if (after == half.begin() || after == half.end()) return 0.0;
        const Point a = *std::prev(after);
        const Point b = *after;
        return b.x == a.x ? a.y : a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
    };
}

constexpr double firstWaist = 156;
constexpr double pinchedWaist = 40;

/// How deep the ring's bundles are, once the ring has formed. They keep that size as the ring tightens, as a real
/// ring keeps its thickness, losing filaments as it shrinks, until the neck is so narrow that they must shrink.
constexpr double bundleDepth = 7;

/// A cell whose furrow's ring lies under its membrane, `growth` of the way from nothing to full size.
void furrowedBody(Canvas& c, const Path& outline, double growth = 1) {
    cytoplasm(c, outline, mite::cytoplasmOpacity);
    ringInFurrow(c, outline, bundleDepth * growth, mite::membraneThickness);
    membrane(c, outline, mite::membraneThickness);
}

/// The ring has begun to pull the membrane in: a groove never shows without it.
void firstFurrow(Canvas& c) { furrowedBody(c, mite::firstFurrowOutline(c.size())); }

/// The pages draw each change of the furrow's outline as this many pictures shown one after another, the first on
/// the outline that goes and the last on the one that comes.
constexpr int inBetweens = 8;

/// Before it deepens, the page flattens the first furrow to this much of its height, and the second to this much of
/// its own before it narrows into the last.
constexpr double firstFlattenedToDeeper = 0.9374;
constexpr double deeperFlattenedToLast = 0.8585;

double shareOf(int step) { return static_cast<double>(step - 1) / (inBetweens - 1); }

/// The round cell drawing in to the first furrow, `share` of the way. The pages show it as tall as the round cell
/// at first and flatten it to the first furrow's height as it forms, so it is drawn at the furrow's own height and
/// a groove that starts at nothing.
void formingFurrow(Canvas& c, double share) {
    const Path cell = mite::cellOutline(c.size());
    const double whole = cell.bounds().height() * flattened;
    const Path outline = furrowOutline(c.size(), whole + (firstWaist - whole) * share, 24);
    furrowedBody(c, outline, share);
}

// The mitosis pages widen the last furrow by an eighth before it fades into the two daughter cells, which lie 93
// either side of its middle. Its two halves are theirs, as they lie after that widening, so that all but the neck
// stays in place as one fades into the other.
constexpr double widening = 1.12;
constexpr double daughterSpread = 93 / widening;
constexpr Size daughterSize{(721.0 / 4 - 2 * membraneMargin) / widening, 721.0 / 4 - 2 * membraneMargin};

/// How the flanks of the last furrow's neck rise from the middle, and those of the parted cells from their tips: a
/// cone, rounded over `round` at its tip, that dies away into the rims of the two cells.
double flank(double past, double round) {
    return 2.6 * std::sqrt(past * past + 2 * round * past) * std::exp(-std::pow(past / 34, 2));
}

/// The neck `waist` high at the middle, rounded there and opening out as a cone: never a flat floor that would
/// read as a tube. Away from the middle it dies away, so that it leaves the two halves' far ends as they are.
/// `round` rounds its tip over about that much either side of the middle, where a neck that has nearly closed
/// would otherwise end in a point whose membrane crosses the other side's.
double neckTop(double x, double waist, double round = 0) {
    const double floor = waist / 2 * std::exp(-std::pow(x / 16, 2));
    return std::sqrt(floor * floor + std::pow(flank(std::hypot(x, round) - round, 0), 2));
}

/// The top of the daughter cell about `centre`, as the last furrow's halves have it, at x; 0 beyond its ends.
double daughterTop(double x, double centre) {
    constexpr double squareness = 2.25;
    const double u = std::abs(x - centre) / (daughterSize.width / 2);
    return u >= 1 ? 0.0 : daughterSize.height / 2 * std::pow(1 - std::pow(u, squareness), 1 / squareness);
}

/// The top of the last furrow, as a function of x: each half's top, joined at the neck by a smooth maximum with the
/// neck's own height, `waist`.
double pinchedTop(double x, double waist = pinchedWaist, double round = 0) {
    constexpr double sharpness = 6;
    return std::pow(std::pow(daughterTop(x, -daughterSpread), sharpness) +
                        std::pow(daughterTop(x, daughterSpread), sharpness) +
                        std::pow(neckTop(x, waist, round), sharpness),
                    1 / sharpness);
}

constexpr double pinchedReach = daughterSpread + daughterSize.width / 2;

/// Round an outline that reaches `height` of x and the side (-1 above, 1 below) from the middle, clockwise from the
/// left end at `-reach`, with its points close together at the ends.
Path outlineOf(const std::function<double(double, double)>& height, double reach) {
    return Path::trace(
        [&](double t) {
            const double x = -reach * std::cos(2 * std::numbers::pi * t);
            const double side = t < 0.5 ? -1 : 1;
            return Point{x, side * height(x, side)};
        },
        2880, true);
}

Path pinchedOutline() {
    return outlineOf([](double x, double /*side*/) { return pinchedTop(x); }, pinchedReach);
}

void pinchedCell(Canvas& c) { furrowedBody(c, pinchedOutline()); }

constexpr double deepWaist = 112;

/// The second furrow fades from the first and into the last, whose halves are rounder: away from its groove it lies
/// half way between the two, so that neither fade shows its corners twice. The mitosis page shows it flattened to
/// the last one's height as it fades.
Path deepOutline() {
    constexpr double width = 24;
    constexpr double flattenedToLast = 0.8585;
    const Path own = furrowOutline(quarter(1324, 838), deepWaist, width, 1);
    const auto ownHeight = heightsOf(own);
    const double ownReach = own.bounds().width() / 2;
    const double lastReach = pinchedReach;
    const double reach = (ownReach + lastReach) / 2;
    const auto height = [&](double x, double side) {
        const double u = x / reach;
        const double round = 0.5 * (1 - std::exp(-std::pow(x / 40, 2)));
        return ownHeight(u * ownReach, side) * (1 - round) + pinchedTop(u * lastReach) / flattenedToLast * round;
    };
    return outlineOf(height, reach);
}

void deepFurrow(Canvas& c) { furrowedBody(c, deepOutline()); }

/// `share` of the way from one frame of the furrow to the next, its contractile ring included: from `from`, which
/// the pages show flattened to `flattenedTo` of its height, with its ring `fromRing` high, to `to` with its ring
/// `toRing` high. Each point of the outline goes straight up or down to its place, at the same fraction of the way
/// from the middle to the end.
Path reshapedOutline(const Path& from, double flattenedTo, const Path& to, double share) {
    const auto fromHeight = heightsOf(from);
    const auto toHeight = heightsOf(to);
    const double fromReach = from.bounds().width() / 2;
    const double toReach = to.bounds().width() / 2;
    const double reach = fromReach + (toReach - fromReach) * share;
    const auto height = [&](double x, double side) {
        const double u = x / reach;
        const double was = fromHeight(u * fromReach, side) * flattenedTo;
        return was + (toHeight(u * toReach, side) - was) * share;
    };
    return outlineOf(height, reach);
}

void reshaping(Canvas& c, const Path& from, double flattenedTo, const Path& to, double share) {
    furrowedBody(c, reshapedOutline(from, flattenedTo, to, share));
}

/// The membrane of a long cell of anaphase in meiosis as its page shows it beside the first furrow, measured in the
/// furrow's own picture: the round cell's picture stretched to `shown` about the furrow's middle.
Path anaphaseOutline(Size shown) {
    const Path cell = mite::cellOutline();
    const double across = shown.width / mite::cellSize.width;
    const double down = shown.height / mite::cellSize.height;
    return Path::trace(
        [&](double t) {
            const Point p = cell.at(t);
            return Point{p.x * across, p.y * down};
        },
        1440, true);
}

/// Where the inner end of each daughter cell lies, from the middle, once the two have come apart.
constexpr double partedEnd = daughterSpread - daughterSize.width / 2;

/// Of the way from the last furrow to the two daughter cells, how far the neck has gone when it has closed.
constexpr double neckCloses = 3.0 / 7;

/// How wide the neck is between the middle lines of its membrane's two sides, `closed` of the way from the last
/// furrow to where they meet: at the end they lie one membrane's thickness apart, so that the membranes meet at a
/// point and never cross.
double neckWaist(double closed) {
    return mite::membraneThickness + (pinchedWaist - mite::membraneThickness) * (1 - closed);
}

/// The last furrow, widened as the page widens it, with its neck `closed` of the way to a point and the ring's
/// bundles `depth` deep in it, drawn `ringWidth` times as wide as they are deep: a page that shows the picture
/// narrower than it is drawn, as it undoes the widening, would otherwise show them narrower than the last furrow's.
void closingNeck(Canvas& c, double closed, double depth, double ringWidth = 1) {
    const double waist = neckWaist(closed);
    const auto height = [&](double x, double /*side*/) {
        return pinchedTop(x / widening, waist, 4 * std::pow(closed, 3));
    };
    const Path outline = outlineOf(height, pinchedReach * widening);
    cytoplasm(c, outline, mite::cytoplasmOpacity);
    membrane(c, outline, mite::membraneThickness);
    const auto ring = c.at({}, 0, Point{ringWidth, 1});
    const Path within = outlineOf([&](double x, double side) { return height(x * ringWidth, side); },
                                  pinchedReach * widening / ringWidth);
    ringInFurrow(c, within, depth, mite::membraneThickness);
}

/// The drag that tightens the ring shows the neck closing through this many pictures, evenly spaced from the last
/// furrow towards where the membranes meet, which are the two ends and not among them: a finger lifted short of
/// parting the cell sees the neck still open.
constexpr int closingPictures = 6;
/// The neck closes over this many of their steps: the last, from the last of them to the point, is half as long
/// again as the others, so that the last one still shows the neck plainly open with a ring in it that can be seen.
/// The page shows them at the same shares of the way.
constexpr double closingSpan = closingPictures + 1.5;

/// How deep the ring's bundles are in the last of those pictures: less than a third of the neck, so that its
/// middle is still clear between them.
double lastOpenDepth() {
    constexpr double last = closingPictures / closingSpan;
    return (neckWaist(last) - mite::membraneThickness) * 0.3;
}

/// Where the neck has closed, the two bundles have met in one knot a little narrower than each of them was just
/// before, and about as tall as the two together: the red gathers, it never grows. `ringInFurrow` draws the knot
/// 2.2 times as wide as the depth it is given, and a bundle 3 times.
double knotDepth() { return lastOpenDepth() * 0.9 * 3 / 2.2; }

/// The `step`th of them, from 1. The bundles shrink by the same amount at every step, from their full depth in the
/// last furrow to less than a third of the neck at the last step, where the part left clear between them still
/// shows it open, and where they are as wide as the knot they then become, rather than keep their size for a while
/// and then shrink in a few large steps. The page shows each as wide as a picture that parts the cell would be that
/// far of the way, so they are drawn that much wider: on the screen they keep the last furrow's shape.
void closingStep(Canvas& c, int step) {
    constexpr double last = closingPictures / closingSpan;
    const double closed = step / closingSpan;
    const double shown = 1 / widening + (1 - 1 / widening) * neckCloses * closed;
    closingNeck(c, closed, bundleDepth - (bundleDepth - lastOpenDepth()) * closed / last, 1 / shown);
}

/// Where the inner end of each cell lies, from the middle, in the first picture after the neck has broken: the
/// two membranes lie just clear of each other, by less than the width of one.
constexpr double justParted = (mite::membraneThickness + 1.5) / (2 * widening);

/// `share` of the way from the last furrow, widened as the page widens it, to the two daughter cells: the neck
/// narrows until its two membranes meet at a point, its ring shrinking with it to one small knot there; then it
/// breaks, and the two cells, their ends rounded from the first, draw those ends in and move a little apart until
/// they are the daughter cells themselves.
void parting(Canvas& c, double share) {
    if (share >= 1) {
        for (const double x : {-widening * daughterSpread, widening * daughterSpread}) {
            const auto daughter = c.at({x, 0});
            cellBody(c, Path::oval({}, {daughterSize.width * widening, daughterSize.height}, 2.25),
                     mite::cytoplasmOpacity, mite::membraneThickness);
        }
        return;
    }
    // The first three steps close the neck until the membrane's two sides touch, and the rest part and round off.
    // A drag shows none of them parted short of its end, so that a cell is never seen parted and then whole again.
    if (share <= neckCloses) {
        // The ring closes with the neck, its bundles shrinking step by step so that they stay inside it, until
        // where the membranes meet they have drawn together in one small knot, laid over the point where they meet.
        const double closed = share / neckCloses;
        closingNeck(c, closed, knotDepth() + (bundleDepth - knotDepth()) * (1 - closed));
        return;
    }
    // The inner end of each cell lies, in the first picture after the neck closed, just clear of the other cell's,
    // and draws back from there to the daughter's own, slowly at first, so that the cells never jump apart.
    const double apart = (share - neckCloses) / (1 - neckCloses);
    const double way = apart * apart * (3 - 2 * apart);
    const double outer = daughterSpread + daughterSize.width / 2;
    const double tip = justParted + (partedEnd - justParted) * way;
    const double reach = (outer - tip) / 2;
    // Where the neck has just broken, each inner end is still the neck's flank, rounded at its tip: the two cells
    // touch at a point and open away from each other from there, as the neck did, not pressed flat along a seam.
    // The flank steepens away from the daughter's outline as the cells part, until their ends are the daughters'
    // own.
    const double steepening = 1 / std::pow(1 - way, 0.6);
    // How steeply the flank rises from the tip, and how round the tip is.
    constexpr double flankSlope = 2.6;
    constexpr double flankTipRadius = 5;
    for (const double side : {-1.0, 1.0}) {
        const double middle = side * (outer + tip) / 2;
        const Path outline = Path::trace(
            [&](double t) {
                const double x = middle - reach * std::cos(2 * std::numbers::pi * t);
                // The daughter's own outline, stretched to reach the inner end.
                const double own = daughterSpread + (std::abs(x - middle) / reach) * (daughterSize.width / 2);
                const double daughter = daughterTop(own, daughterSpread);
                const double past = std::max(0.0, side * x - tip);
                const double end = steepening * flankSlope * std::sqrt(past * past + 2 * flankTipRadius * past);
                // The lower of the two, joined smoothly where they cross.
                constexpr double sharpness = 6;
                const double height =
                    end <= 0 || daughter <= 0
                        ? 0.0
                        : std::pow(std::pow(daughter, -sharpness) + std::pow(end, -sharpness), -1 / sharpness);
                return Point{x * widening, (t < 0.5 ? -1 : 1) * height};
            },
            2880, true);
        cellBody(c, outline, mite::cytoplasmOpacity, mite::membraneThickness);
    }
}

/// Beyond the bundles that the first furrow's own picture draws, the belt's filaments seen edge-on: a few faint
/// threads that reach a little way in from each bundle and fade out, each stage a little further, so that the
/// middle of the neck stays clear and nothing crosses it like a wall. The stages lie about the same middle, each
/// over the one before.
Drawing ringStage(int stage) {
    return [=](Canvas& c) {
        // The haze begins under the middle of the bundle, where the bundle hides it: some pages show the strips a
        // little shorter than the furrow, and it must still meet the bundle there.
        const double rim = firstWaist / 2 - mite::membraneThickness / 2;
        const double under = rim - bundleDepth / 2;
        const double inner = rim - bundleDepth;
        const double reach = 4 + 3.5 * stage;
        for (const double end : {-1.0, 1.0}) {
            const Point from{0, end * under};
            const Point to{0, end * (inner - reach)};
            const Path haze = Path::polygon(
                {from + Point{-1.9, 0}, from + Point{1.9, 0}, to + Point{0.5, 0}, to + Point{-0.5, 0}});
            const Color filaments = lighter(palette::actin, 0.35);
            // Strongest at the bundle's inner edge, fading both ways.
            const double edge = (under - inner) / (under - inner + reach);
            std::vector<Color> fade;
            for (int i = 0; i <= 12; ++i) {
                const double t = i / 12.0;
                fade.push_back(sheer(filaments, 0.45 * (t < edge ? t / edge : (1 - t) / (1 - edge))));
            }
            c.fill(haze, Paint::linear(from, to, fade));
        }
    };
}

// These two labels stop short of what they name, so they point at it. Meiosis shows them small.
/// Low in its box, with a short pointer beneath: where a page lays it at the top of the screen, the paper stands
/// clear of the screen's edge.
void furrowLabel(Canvas& c) {
    c.shape(Path::polygon({{-5.5, 7.5}, {5.5, 7.5}, {0, 12.8}}), white, white, 0.8);
    const Path paper = Path::box(Rect::around({0, 0.5}, {121.5, 16.5}), 6);
    c.fill(paper, white);
    c.text("Cleavage furrow", {0, 0}, {15.6, palette::ink});
}

/// At the foot of its box, so that where a page lays it over the cell, just under the groove, the groove's tip
/// and the ring's bottom bundle in it show above the pill. A short stem, drawn as the pages draw their leaders,
/// rises from the pill to where the bundle lies on that page; the pages that show it below the cell go on from the
/// stem's top with a leader up to the bundle.
void ringLabel(Canvas& c) {
    constexpr double stem = 2;
    constexpr Color ink{0.133, 0.188, 0.235};
    const Path pill = Path::box(Rect::around({0, 22.2}, {114, 17.6}), 6);
    const Path line = Path::line({stem, 5.6}, {stem, 14});
    c.stroke(line, white, 2.2, Ends::cut);
    c.stroke(line, ink, 0.9, Ends::cut);
    c.fill(pill, white);
    c.text("Contractile ring", {0, 21.7}, {15.6, palette::ink});
}

/// The ring's name alone, for the page where it lies beside the furrow, inside the cell: that page draws its
/// leader to the bundle.
void ringLabelBeside(Canvas& c) { pill(c, "Contractile ring", {}, 12); }

const Album division("class/img_2_1/", [](Album& album) {
    for (int stage = 1; stage <= 5; ++stage)
        album.add("nucleusMembrane" + std::to_string(stage), quarter(948, 432), bothNuclei(stage), 1.05);
    album.add("singleNucleus", quarter(368, 432), singleNucleus, 1.05);
    album.add("nucleus B1", quarter(368, 432), newNucleus);
    for (int stage = 1; stage <= 4; ++stage)
        album.add("nucleus " + std::to_string(stage + 1), quarter(368, 432), breakingEnvelope(stage));

    // Without centrosomes: some pages fade theirs out as this fades in, and others keep theirs over it, at places
    // and sizes that differ from page to page, so any drawn here would show twice.
    album.add("27c", quarter(1327, 905), firstFurrow, 1.05);
    album.add("27c2", quarter(1327, 905), firstFurrow);
    for (int step = 1; step <= inBetweens; ++step)
        album.add(
            "27c forming " + std::to_string(step), quarter(1327, 905),
            [step](Canvas& c) { formingFurrow(c, shareOf(step)); }, 1.05);
    // From the long cells of anaphase in meiosis to the first furrow, in boxes wide and tall enough for both: the
    // cell of the first division is shown at 345 x 220 in the lesson, and at 348.34 x 226.25 and 5 to the left of
    // the furrow in the activity; those of the second at 190.756 x 135.75 beside the furrow at this fraction of its
    // size. Each in-between moves as much of the way from the cell's middle to the furrow's as it reshapes.
    constexpr double second = 769.66 / 1327;
    const auto fromAnaphase = [&album](const std::string& stem, Size box, Size shown, double left = 0) {
        for (int step = 1; step <= inBetweens; ++step)
            album.add(
                stem + " " + std::to_string(step), box,
                [step, shown, left](Canvas& c) {
                    const double share = shareOf(step);
                    const auto moved = c.at({-left * (1 - share), 0});
                    const Path outline = reshapedOutline(anaphaseOutline(shown), 1,
                                                         mite::firstFurrowOutline(quarter(1327, 905)), share);
                    cellBody(c, outline, mite::cytoplasmOpacity, mite::membraneThickness);
                    mite::ringUnder(c, outline, share);
                },
                1.05);
    };
    fromAnaphase("27c from anaphase", quarter(1420, 905), quarter(1380, 880));
    fromAnaphase("27c from anaphase II", quarter(1420, 960), {190.756 / second, 135.75 / second});
    fromAnaphase("27c from anaphase I", quarter(1460, 905), quarter(1393.35, 905), 5);
    album.add("27d", quarter(1324, 838), deepFurrow, 1.08);
    // The page flattens each frame to the next one's height before it deepens into it.
    for (int step = 1; step <= inBetweens; ++step) {
        album.add(
            "27d forming " + std::to_string(step), quarter(1420, 905),
            [step](Canvas& c) {
                reshaping(c, furrowOutline(quarter(1327, 905), firstWaist, 24), firstFlattenedToDeeper,
                          deepOutline(), shareOf(step));
            },
            1.08);
        album.add(
            "27e forming " + std::to_string(step), quarter(1420, 905),
            [step](Canvas& c) {
                reshaping(c, deepOutline(), deeperFlattenedToLast, pinchedOutline(), shareOf(step));
            },
            1.16);
        album.add(
            "27f forming " + std::to_string(step), quarter(1600, 905),
            [step](Canvas& c) { parting(c, shareOf(step)); }, 1.16);
    }
    for (int step = 1; step <= closingPictures; ++step)
        album.add(
            "27f closing " + std::to_string(step), quarter(1600, 905), [step](Canvas& c) { closingStep(c, step); },
            1.16);
    album.add("27e", quarter(1327, 722), pinchedCell, 1.16);
    album.add("27f", quarter(721, 721), daughterCell, 1.05);
    album.add("27f underlay", quarter(721, 721), daughterCellUnderlay, 1.05);
    // What lies within the daughter cell's membrane, as a mask: the pages cut the asters at its poles to it, so
    // that no ray runs over the membrane or out of the cell.
    album.add(
        "27f within", quarter(721, 721),
        [](Canvas& c) {
            c.fill(Path::oval({}, c.box(membraneMargin).size(), 2.25).offset(mite::membraneThickness / 2), white);
        },
        1.05);

    album.add("cellMembrane1", quarter(19, 647), ringStage(1));
    album.add("cellMembrane2", quarter(19, 647), ringStage(2));
    album.add("cellMembrane3", quarter(19, 700), ringStage(3));
    album.add("cleavage", quarter(490, 106), furrowLabel, 1.05);
    album.add("contractileRing", quarter(460, 271), ringLabel, 1.05);
    album.add("contractileRing beside", quarter(400, 76), ringLabelBeside);
});

} // namespace

Path mite::firstFurrowOutline(Size box) { return furrowOutline(box, firstWaist, 24); }

void mite::ringUnder(Canvas& c, const Path& outline, double growth) {
    ringInFurrow(c, outline, bundleDepth * std::clamp(growth, 0.0, 1.0), mite::membraneThickness);
}

} // namespace sporivex::art
