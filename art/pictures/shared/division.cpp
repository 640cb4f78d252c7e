// The end of a division, in mitosis and meiosis alike: new nuclei, the furrow and the daughter cells.

#include "kit/division.h"
#include "kit/signs.h"
#include "kit/spindle.h"
#include "pictures/shared/cell.h"
#include "studio/album.h"

#include <cmath>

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

// The pages fade the first frame of the furrow in from the round cell about the same middle, the mitosis pages
// from its membrane at full height and the meiosis pages from the one of anaphase, stretched to 345 x 220. So it
// is that outline, as wide as its box lets it be and half way between the two heights: on both, the membranes lie
// on each other but at the groove, and in meiosis at the ends. Lifted on the mitosis pages, its top then leaves a
// wide screen for a moment, which the lift asks for; a shorter cell would show two membranes in every fade.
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

constexpr double firstWaist = 156;

/// Where the round cell of the page before reaches past the groove, a veil of the colour of the lesson background.
/// Laid over that cell as it fades out, it keeps the space that the groove leaves from showing as a grey lens;
/// over the background itself it does not show.
void grooveVeil(Canvas& c, double waist, double width) {
    const Path round = mite::cellOutline(c.size());
    const Path furrowed = furrowOutline(c.size(), waist, width);
    constexpr int steps = 1440;
    const double reach = 2.6 * width;
    for (const double side : {-1.0, 1.0}) {
        Points outer;
        Points inner;
        for (int i = 0; i < steps; ++i) {
            const double t = static_cast<double>(i) / steps;
            const Point p = round.at(t);
            if (std::abs(p.x) > reach || p.y * side <= 0) continue;
            outer.push_back(p);
            inner.push_back(furrowed.at(t));
        }
        if (outer.size() < 2) continue;
        // The round cell's membrane is drawn about its outline: the veil covers it to its outer edge.
        for (Point& p : outer) p.y += side * mite::membraneThickness / 2;
        outer.insert(outer.end(), inner.rbegin(), inner.rend());
        c.fill(Path::polygon(outer), hex(0x1E435D));
    }
}

void firstFurrow(Canvas& c) {
    grooveVeil(c, firstWaist, 24);
    cellBody(c, furrowOutline(c.size(), firstWaist, 24), mite::cytoplasmOpacity, mite::membraneThickness);
}

// The page before fades the first furrow out as this fades in, flattened to this height: so its outline is the
// first one's, filling its own box, with the groove drawn deeper.
Drawing deeperFurrow(double waist, double width) {
    return [=](Canvas& c) {
        cellBody(c, furrowOutline(c.size(), waist, width, 1), mite::cytoplasmOpacity, mite::membraneThickness);
        contractileRing(c, waist - 3);
    };
}

/// The earlier stages have shorter boxes about the same middle, and lie under the last one.
Drawing ringStage(int stage) {
    return [=](Canvas& c) { contractileRing(c, firstWaist - 3, stage, c.size().height / 2); };
}

// These two labels stop short of what they name, so they point at it. Meiosis shows them small.
void furrowLabel(Canvas& c) {
    c.shape(Path::polygon({{-6, 4}, {6, 4}, {0, 12.6}}), white, white, 0.8);
    const Path paper = Path::box(Rect::around({0, -3.5}, {121.5, 18.5}), 6);
    c.fill(paper, white);
    c.text("Cleavage furrow", {0, -4}, {15.6, palette::ink});
}

void ringLabel(Canvas& c) {
    arrow(c, Path::line({2, -4}, {2, -32.5}), 3.5, white);
    c.fill(Path::box(Rect::around({0, 1}, {114, 20}), 6), white);
    c.text("Contractile ring", {0, 0.5}, {15.6, palette::ink});
}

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
    album.add("27d", quarter(1324, 838), deeperFurrow(112, 24), 1.08);
    album.add("27e", quarter(1327, 722), deeperFurrow(40, 26), 1.16);
    album.add("27f", quarter(721, 721), daughterCell, 1.05);

    album.add("cellMembrane1", quarter(19, 647), ringStage(1));
    album.add("cellMembrane2", quarter(19, 647), ringStage(2));
    album.add("cellMembrane3", quarter(19, 700), ringStage(3));
    album.add("cleavage", quarter(490, 106), furrowLabel, 1.05);
    album.add("contractileRing", quarter(460, 271), ringLabel, 1.05);
});

} // namespace
} // namespace sporivex::art
