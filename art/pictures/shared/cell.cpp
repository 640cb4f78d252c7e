// The mite's cell, its nucleus and its organelles, which mitosis and meiosis both show.

#include "pictures/shared/cell.h"

#include "kit/spindle.h"
#include "studio/album.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace sporivex::art {

namespace {

/// A strand of a pleated sheet, drawn as a flat arrow from `tail` to `head`.
void strand(Canvas& c, Point tail, Point head, double width, Color color) {
    const Point along = (head - tail) / length(head - tail);
    const Point across{-along.y * width / 2, along.x * width / 2};
    const Point neck = head - along * width * 1.1;
    const Path arrow = Path::polygon({tail - across, neck - across, neck - across * 1.8, head, neck + across * 1.8,
                                      neck + across, tail + across});
    c.shape(arrow, Paint::lit(arrow.bounds(), lighter(color, 0.3), color), darker(color, 0.45), 0.45);
}

} // namespace

void mite::protein(Canvas& c, Point centre, double width) {
    const auto scope = c.at(centre, 0, width / 24);
    // A globular protein: one chain folded on itself into a compact knot, with no skin round it, so that it cannot
    // read as an organelle with something inside. Its green is no chromosome's, and nothing in it is coiled like
    // DNA. A soft shade under the fold gives it body.
    const Color chain = hex(0x8CC63A);
    const Path shade = Path::blob({{-8.6, -4.6},
                                   {-5.2, -8.6},
                                   {1, -9.2},
                                   {6.8, -7.8},
                                   {9.4, -3},
                                   {8.8, 3.8},
                                   {5, 8.4},
                                   {-1.6, 9},
                                   {-7.4, 7},
                                   {-9.6, 1.6}});
    c.fill(shade, sheer(darker(chain, 0.35), 0.22));
    // The chain, folded into a sheet of three strands (the flat arrows) held by its loops, which close round
    // the sheet and cross in front of it.
    const Color loop = darker(chain, 0.12);
    c.rope(Path::curve({{2.2, -6.6}, {5.8, -9}, {9.2, -4.4}, {8.8, 2.6}}), darker(chain, 0.3), 1.5);
    c.rope(Path::curve({{-10, 8.6}, {-8.4, 8.2}, {-7, 6}}), loop, 1.5);
    c.rope(Path::curve({{-5.6, -6}, {-3.8, -9}, {-2, -6.2}}), loop, 1.5);
    c.rope(Path::curve({{-1.8, 6}, {0, 9}, {1.8, 6.2}}), loop, 1.5);
    strand(c, {-7, 6}, {-5.6, -6.6}, 2.9, chain);
    strand(c, {-2, -6.2}, {-1.8, 6.6}, 2.9, chain);
    strand(c, {1.8, 6.2}, {2.2, -7.2}, 2.9, chain);
    c.rope(Path::curve({{8.8, 2.6}, {7, 8}, {1.6, 2.2}, {-3.4, -1.4}, {-8.6, -2.4}}), loop, 1.6);
}

namespace {

void emptyCell(Canvas& c) { cellBody(c, mite::cellOutline(), mite::cytoplasmOpacity, mite::membraneThickness); }

/// How many in-between pictures the app steps through for a change of outline.
constexpr int germCellWideningSteps = 8;

/// The germ cell as the interphase activities grow it, larger than any other page shows this box: its right side
/// and its foot stand further in, its top and left side where they were, so that the grown cell keeps a margin from
/// the stage columns and the narration with everything it holds still inside it. `pulledIn` says how far.
constexpr Point grownPulledIn{5, 13};
/// Prophase I starts with the columns of its stages a little further left, over the grown cell's right side:
/// as interphase ends, that side draws in this far, between the centrosome there and the columns.
constexpr Point drawnInPulledIn{8.8, 13};
/// How many pictures the right side takes to draw in.
constexpr int germCellDrawingInSteps = 2;

void grownGermCell(Canvas& c, Point pulledIn = grownPulledIn) {
    const Size box{mite::cellSize.width - pulledIn.x, mite::cellSize.height - pulledIn.y};
    cellBody(c, mite::cellOutline(box).moved(pulledIn * -0.5), mite::cytoplasmOpacity, mite::membraneThickness);
}

void wholeNucleus(Canvas& c) { nucleus(c, mite::nucleusOutline(), mite::envelopeStyle); }

void cellWithNucleus(Canvas& c) {
    emptyCell(c);
    const auto scope = c.at({-57.5, 0});
    wholeNucleus(c);
}

/// Pieces of the whole envelope, each where it lay. Pages stack these pictures and take them away
/// one by one, so a piece must vanish into any longer one beneath it.
Drawing brokenEnvelope(double wholeness, const Path& outline = mite::nucleusOutline()) {
    return [=](Canvas& c) {
        const EnvelopeStyle style = mite::envelopeStyle;
        const double radius = style.thickness / 2 + 0.2;
        Random random(9);
        // The whole envelope is drawn once, as one sheet, and everything but the pieces is wiped from it. Clipping
        // each of its strokes to a piece instead would blend every stroke at the piece's soft edge, so that where
        // a tip lies over a longer piece a thin dark seam would cross it.
        Path elsewhere = Path::box(c.box(-1));
        for (int i = 0; i < style.pores; ++i) {
            const double kept = std::pow(wholeness, random.between(0.75, 1.35));
            const double middle = (i + 0.3 + (1 - kept) * random.between(-0.3, 0.3)) / style.pores;
            const double half = kept * 0.46 / style.pores;
            const Path piece = outline.part(middle - half, middle + half);
            elsewhere = elsewhere + piece.tube([&](double t) {
                const double intoTip = std::max(0.0, 1 - std::min(t, 1 - t) * piece.length() / radius);
                return 2 * radius * std::sqrt(1 - intoTip * intoTip);
            });
        }
        const auto asOne = c.sheet();
        envelope(c, outline, style);
        c.erase(elsewhere);
    };
}

/// The pale pericentriolar material round a pole's centrioles, filling the box, which is what a student taps, so
/// that the centrosome reads as all of that and the rays of an aster laid beneath it start in it. It thins out
/// to its edge with no rim, so that it reads as a cloud and never as a vesicle; its faintest edge is still
/// drawn enough to be touched.
void pericentriolarMaterial(Canvas& c, Point middle) {
    const Size body{c.size().width - 1.6, c.size().height - 1.6};
    const Color matrix = hex(0xCDEFDD);
    c.fill(Path::oval(middle, body, 2.4),
           Paint::radial(middle, body,
                         {sheer(white, 0.94), sheer(matrix, 0.92), sheer(matrix, 0.88), sheer(matrix, 0.78),
                          sheer(matrix, 0.5), sheer(matrix, 0.18)}));
}

/// As it stands at the right pole, `inward` of the middle of its box: its centrioles in their pericentriolar
/// material.
Drawing poleCentrosome(double height, double inward) {
    return [=](Canvas& c) {
        const Point middle{-inward, 0};
        pericentriolarMaterial(c, middle);
        centrosome(c, middle, height);
    };
}

/// The mite's centrosome, slim enough to stand in the narrow cytoplasm between the nucleus and the
/// membrane in G1: the mother centriole upright and its daughter, shorter, across its foot.
Drawing slimCentrosome(double height) {
    return [=](Canvas& c) {
        // The young cell stands the box at its right pole so close to the membrane that a pair drawn at the
        // middle would touch it: the pair stands off it. Turned round at the left pole, the pair moves off the
        // membrane there too, towards the nucleus, and keeps a margin from both.
        const auto scope = c.at({-mite::slimPairInward, 0}, 0, height / 32);
        const Size cloud{12, 32};
        const Color haze = hex(0xD5F7E4);
        c.fill(Path::oval({}, cloud), Paint::radial({}, cloud, {white, haze, sheer(haze, 0.85), sheer(haze, 0)}));
        centriole(c, {0, -4.6}, 16, -90, palette::motherCentriole);
        centriole(c, {-0.3, 9}, 8.5, 0, palette::daughterCentriole);
    };
}

/// The gold light of a lit centrosome about `middle`: opaque over the centrioles, so that it hides what lies
/// beneath, then fading out with no rim, so that it reads as light and not as a membrane round a vesicle.
/// `brightest` moves the light's brightest point that far from its middle.
void litHalo(Canvas& c, Point middle, Size reach, Point brightest = {}) {
    c.fill(Path::oval(middle, reach),
           Paint::radial(middle, reach,
                         {white, lighter(palette::gold, 0.45), palette::gold, palette::gold,
                          sheer(palette::gold, 0.5), sheer(palette::gold, 0)},
                         brightest));
}

/// The height of the pole's own pair of centrioles in the plain picture's box, and where the lit picture draws that
/// pair in its own, larger box: at its middle, as the plain picture does, so that a lit centrosome standing on a
/// plain one at the same scale shows the one pair.
constexpr double poleHeight = 20;
constexpr Point litCentrioles{};
/// The light round a pole's pair: on the pair, and narrow, to keep clear of the membrane.
constexpr Point poleLitMiddle{-0.4, 0};
constexpr Size poleLitReach{15.5, 40};

/// The lit centrosome: the pole's own pair of centrioles, in the same pose as the plain picture draws it, over its
/// light, which is opaque over the centrioles and so hides whatever lies beneath.
void litCentrosome(Canvas& c) {
    litHalo(c, poleLitMiddle, poleLitReach);
    centrosome(c, litCentrioles, poleHeight);
}

/// The slim centrosome of the young cell, lit, round its own pair, which stands just where the plain picture in
/// its smaller box draws it. The page that pulses it grows it about the box's middle, beside the membrane, to
/// nearly twice the plain picture's size: so the light, brightest on the pair, reaches less far to the right of it
/// than to the left, and even at the largest it stays off the far side of the membrane.
void litSlimCentrosome(Canvas& c) {
    litHalo(c, {-3.25, 0}, {13.5, 40}, {1.05, 0});
    slimCentrosome(22)(c);
}

/// How many pictures a lit centrosome takes to settle, turned round, as the plain centrosome at the far pole.
constexpr int settlingSteps = 8;

/// How far a settling centrosome's centrioles draw in to its middle half way round.
constexpr double settlingTuck = 0.3;

/// A centriole as a picture's frame holds it.
struct CentriolePose {
    Point middle;
    double length;
    double degrees;
};

/// Where the outline of a centriole drawn by `centriole` reaches across, left and right.
std::pair<double, double> acrossOf(const CentriolePose& pose) {
    double left = pose.middle.x;
    double right = pose.middle.x;
    const double scale = pose.length / 16;
    for (const double x : {-7.2, 8.35}) {
        for (const double y : {-4.35, 4.35}) {
            const Point corner = pose.middle + polar(std::hypot(x, y) * scale, angleOf({x, y}) + pose.degrees);
            left = std::min(left, corner.x);
            right = std::max(right, corner.x);
        }
    }
    return {left, right};
}

/// The lit centrosome `share` of the way from as it is carried to as it settles at the left pole: there it is the
/// plain pole centrosome turned round, in the same place, still lit. Each centriole swings about the pair's middle
/// as the pair turns, so the two never pass through each other, and the light stays on them all the way.
/// Half way round the pair lies across, wider than at either end, in the narrow cytoplasm between the membrane and
/// the nuclear envelope: so the two draw in to each other as they turn, and the pair keeps the middle of its width
/// where its ends keep theirs, to stay clear of both.
void settlingCentrosome(Canvas& c, double share) {
    constexpr double pole = poleHeight / 32;
    const auto turnedRound = [](Point p) { return Point{-p.x, -p.y}; };
    const std::array<CentriolePose, 2> from{
        {{Point{-0.5, -5.6} * pole, 16 * pole, -68}, {Point{-0.5, 8} * pole, 13.6 * pole, 22}}};
    const std::array<CentriolePose, 2> to{{{turnedRound(Point{-0.5, -5.6} * pole), 16 * pole, -68 + 180},
                                           {turnedRound(Point{-0.5, 8} * pole), 13.6 * pole, 22 + 180}}};
    const auto posesAt = [&](double part) {
        const Point middle = mix(litCentrioles, {}, part);
        std::array<CentriolePose, 2> poses{};
        for (std::size_t i = 0; i < 2; ++i) {
            const CentriolePose& a = from.at(i);
            const CentriolePose& b = to.at(i);
            // The same way round for both: the pair turns as one.
            const double turn = std::remainder(b.degrees - a.degrees - 180, 360.0) + 180 - 360;
            const double around = std::remainder(angleOf(b.middle) - angleOf(a.middle) - turn, 360.0) + turn;
            // Half way round the two draw in to the pair's middle, the daughter across the mother's foot.
            const double radius =
                std::lerp(std::hypot(a.middle.x, a.middle.y), std::hypot(b.middle.x, b.middle.y), part) *
                (1 - settlingTuck * std::sin(std::numbers::pi * part));
            poses.at(i) = {middle + polar(radius, angleOf(a.middle) + around * part),
                           std::lerp(a.length, b.length, part), a.degrees + turn * part};
        }
        return poses;
    };
    const auto across = [&](double part) {
        std::pair<double, double> both{1e9, -1e9};
        for (const CentriolePose& pose : posesAt(part)) {
            const auto [left, right] = acrossOf(pose);
            both = {std::min(both.first, left), std::max(both.second, right)};
        }
        return both;
    };
    const auto centreAcross = [&](double part) { return (across(part).first + across(part).second) / 2; };
    const double inward = std::lerp(centreAcross(0), centreAcross(1), share) - centreAcross(share);
    const Point middle = mix(litCentrioles, {}, share) + Point{inward, 0};
    litHalo(c, mix(poleLitMiddle, {}, share) + Point{inward, 0}, poleLitReach);
    const Size cloud{17 * pole, 32 * pole};
    const Color haze = hex(0xD5F7E4);
    c.fill(Path::oval(middle, cloud),
           Paint::radial(middle, cloud, {white, haze, sheer(haze, 0.85), sheer(haze, 0)}));
    const std::array<Color, 2> colors{palette::motherCentriole, palette::daughterCentriole};
    const std::array<CentriolePose, 2> poses = posesAt(share);
    for (std::size_t i = 0; i < 2; ++i) {
        const CentriolePose& pose = poses.at(i);
        centriole(c, pose.middle + Point{inward, 0}, pose.length, pose.degrees, colors.at(i));
    }
}

/// The lit centrosome as it stands at a spindle pole, in the plain pole centrosome's smaller box: the same halo
/// in the same place, round the pole's own pair of centrioles, so that lighting a pole changes nothing but the
/// light. The light lies over the pale material, which would otherwise hide it.
void litPoleCentrosome(Canvas& c) {
    pericentriolarMaterial(c, {});
    {
        // The lit picture's box, shrunk into this one as the pages show it.
        const auto scope = c.at({}, 0, 65.0 / 82);
        litHalo(c, poleLitMiddle, poleLitReach);
    }
    centrosome(c, {}, poleHeight);
}

void addParts(Album& album) {
    album.add(
        "nucleoulus", quarter(89, 89), [](Canvas& c) { nucleolus(c, {}, 10.8); }, 1.2);
    album.add(
        "mitochondrium", quarter(189, 144),
        [](Canvas& c) {
            mitochondrion(c, {0, -1}, 44, 16);
        },
        1.1);
    album.add(
        "SER", quarter(139, 245), [](Canvas& c) { smoothEr(c, {}, 32); }, 1.1);
}

const Album mitosisCell("class/img_1_1/", [](Album& album) {
    addParts(album);
    // The interphase pages stand this box hard against the membrane, and in G1 hard against the nucleus.
    album.add("centrioles A1", quarter(65, 137), slimCentrosome(22), 1.3);
    // The young cell's centrosome lit, in the lit picture's box: its pair lies exactly on the plain one's.
    album.add("centriole grey higlited", quarter(82, 173), litSlimCentrosome, 1.5);
    album.add("cell2", mite::cellSize, cellWithNucleus);
    album.add("golgi", quarter(262, 165), [](Canvas& c) { golgi(c, {-2, 3.6}, 58); });
    album.add("RER", quarter(291, 190), [](Canvas& c) { roughEr(c, {4, 3}, 55, -17); });
    album.add("protein", quarter(102, 92), [](Canvas& c) { mite::protein(c, {}, 24); });
});

const Album meiosisCell("class/img_2_1/", [](Album& album) {
    addParts(album);
    // Small, so as not to hide the little asters of meiosis II.
    album.add("centrioles A1", quarter(65, 137), poleCentrosome(poleHeight, 0), 1.3);
    album.add("cellMembrane", mite::cellSize, emptyCell, 1.1);
    album.add(
        "cellMembrane grown", mite::cellSize, [](Canvas& c) { grownGermCell(c); }, 1.2);
    // The in-betweens as its right side draws in at the end of interphase, and the cell drawn in.
    for (int step = 1; step <= germCellDrawingInSteps; ++step) {
        album.add(
            "cellMembrane drawing in " + std::to_string(step), mite::cellSize,
            [step](Canvas& c) {
                const double share = step / (germCellDrawingInSteps + 1.0);
                grownGermCell(c, grownPulledIn + (drawnInPulledIn - grownPulledIn) * share);
            },
            1.2);
    }
    album.add(
        "cellMembrane drawn in", mite::cellSize, [](Canvas& c) { grownGermCell(c, drawnInPulledIn); }, 1.2);
    // The in-betweens from it to the whole cell, for the first page of prophase I.
    for (int step = 1; step <= germCellWideningSteps; ++step) {
        album.add(
            "cellMembrane widening " + std::to_string(step), mite::cellSize,
            [step](Canvas& c) { grownGermCell(c, drawnInPulledIn * (1 - step / (germCellWideningSteps + 1.0))); },
            1.2);
    }
    album.add("nucleus A1", mite::nucleusSize, wholeNucleus, 1.1);
    // What the whole nucleus holds within its envelope, alone: it stays while the envelope breaks into pieces.
    album.add(
        "nucleoplasm", mite::nucleusSize, [](Canvas& c) { nucleoplasm(c, mite::nucleusOutline()); }, 1.1);
    // The nucleoplasm in its lightest tone alone, inside the envelope: laid over the nucleus as it fades into the
    // cytoplasm, so that the blue gives way through a pale warm tint rather than through a greyish mix of the two.
    album.add(
        "nucleoplasm light", mite::nucleusSize,
        [](Canvas& c) {
            const Path outline = mite::nucleusOutline();
            const auto inside = c.clippedTo(outline);
            c.fill(outline.offset(mite::envelopeStyle.thickness / 2),
                   Paint::lit(outline.bounds(), hex(0xFCF8F1), hex(0xF6F1EC)));
        },
        1.1);
    album.add("nucleus A2", mite::nucleusSize, brokenEnvelope(0.72), 1.1);
    album.add("nucleus A3", mite::nucleusSize, brokenEnvelope(0.45), 1.1);
    album.add("nucleus A4", mite::nucleusSize, brokenEnvelope(0.22), 1.1);
    // The same nucleus, whole and breaking up, and what it holds, fuller on the left and at the corners: where the
    // centrosomes stand well away from it, the chromosomes that reach that far keep clear of the envelope.
    const Path roomy = mite::roomyNucleusOutline();
    album.add(
        "nucleus A1 roomy", mite::nucleusSize, [=](Canvas& c) { nucleus(c, roomy, mite::envelopeStyle); }, 1.1);
    album.add("nucleus A2 roomy", mite::nucleusSize, brokenEnvelope(0.72, roomy), 1.1);
    album.add("nucleus A3 roomy", mite::nucleusSize, brokenEnvelope(0.45, roomy), 1.1);
    album.add("nucleus A4 roomy", mite::nucleusSize, brokenEnvelope(0.22, roomy), 1.1);
    album.add(
        "nucleoplasm roomy", mite::nucleusSize, [=](Canvas& c) { nucleoplasm(c, roomy); }, 1.1);
    album.add(
        "golgi", quarter(262, 125),
        [](Canvas& c) {
            golgi(c, {-3, -0.4}, 52);
        },
        1.1);
    album.add(
        "RER", quarter(191, 190),
        [](Canvas& c) {
            roughEr(c, {0.5, 2}, 46, -24);
        },
        1.1);
    album.add("centriole grey higlited", quarter(82, 173), litCentrosome, 1.5);
    // The same centrioles without their light, in the same box and place: a dragged centrosome seen through the
    // nucleus as it passes beneath. A gold ring where the light would end keeps it plain over dense chromatin.
    album.add(
        "centriole grey seen through", quarter(82, 173),
        [](Canvas& c) {
            const Path ring = Path::oval(poleLitMiddle, {13, 33});
            c.stroke(ring, hex(0x22303C, 0.7), 2.2);
            c.stroke(ring, palette::gold, 1.2);
            centrosome(c, litCentrioles, poleHeight);
        },
        1.5);
    album.add("centrioles A1 lit", quarter(65, 137), litPoleCentrosome, 1.3);
    for (int step = 1; step <= settlingSteps; ++step) {
        album.add(
            "centrosome settling " + std::to_string(step), quarter(82, 173),
            [step](Canvas& c) { settlingCentrosome(c, (step - 1.0) / (settlingSteps - 1)); }, 1.5);
    }
});

} // namespace
} // namespace sporivex::art
