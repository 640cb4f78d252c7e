// A second meiotic division in which the sisters of one chromosome fail to part.

#include "kit/division.h"
#include "kit/signs.h"
#include "kit/spindle.h"
#include "pictures/meiosis/genome.h"
#include "pictures/shared/cell.h"
#include "studio/album.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace sporivex::art::meiosis {
namespace {

constexpr Chromosome stuck = blue;
constexpr Chromosome parting = purple;
constexpr double stuckLength = 80;
constexpr double partingLength = 60;
/// The centromeres at metaphase, where the page opens its close-ups.
constexpr Point stuckStart{2, -58};
constexpr Point partingStart{2, 54};
constexpr double poleX = 140;
constexpr double daughterX = 83;
/// How far the chromosomes have come from the plate when the division's frames begin.
constexpr double lateAnaphase = 0.8;
/// The pictures between metaphase and the division's first frame.
constexpr int earlyAnaphaseSteps = 5;

/// How far `progress` has come between two of its values, from 0 to 1.
double stretch(double progress, double from, double to) {
    return std::clamp((progress - from) / (to - from), 0.0, 1.0);
}

Point pole(double side) { return {side * poleX, 0}; }

/// Opaque, so that the frames do not flicker where they overlap.
void body(Canvas& c, const Path& outline) { cellBody(c, outline, 1, mite::membraneThickness); }

void poles(Canvas& c) {
    centrosome(c, pole(-1), 30, 180);
    centrosome(c, pole(1), 30);
}

/// The fibers of one pole that hold no chromosome. The polar ones run from the pole past the middle, where they
/// lie between those of the other pole, and end at staggered places in tapered tips, so that each reads as one
/// fiber from its pole.
void freeFibers(Canvas& c, double side) {
    for (const Path& ray : asterRays(pole(side), {38, 48})) fiber(c, ray, 0.9);
    constexpr std::array<double, 4> heights{-13.5, -6.0, 1.5, 9.0};
    constexpr std::array<double, 4> beyond{30, 18, 36, 24};
    for (std::size_t i = 0; i < heights.size(); ++i) {
        const double y = heights.at(i);
        const double end = beyond.at(i);
        const Path polarFiber = Path::trace([=](double t) {
            return Point{side * std::lerp(poleX, -end, t), side * (y + 0.4) * (1 - std::pow(1 - t, 4))};
        });
        growingFiber(c, polarFiber, 1, lighter(palette::microtubule, 0.3), 12);
    }
}

/// The rings that tie two sisters together, just above and below their centromere.
void cohesin(Canvas& c, Point centromere, double width) {
    for (const double y : {-0.62, 0.62})
        c.rope(Path::bowed(centromere + Point{-0.72, y} * width, centromere + Point{0.72, y} * width, 1.2),
               palette::cohesin, 2.6);
}

void kinetochoreFibers(Canvas& c, double side, Point centromere) {
    const double bow = -side * centromere.y * std::abs(centromere.x - side * poleX) / 800;
    for (const double spread : {-2.8, 0.0, 2.8}) fiber(c, Path::bowed(pole(side), centromere, bow + spread), 1.1);
}

/// The upper chromosome is held as the lower one is, each sister's kinetochore by a bundle from the pole it faces:
/// what goes wrong is only that its cohesin holds. As anaphase begins, the right sister's kinetochore lets go of
/// its bundle, which shrinks back toward its pole and fades, `farHold` of it left, so that the left pole takes the
/// whole chromosome its way with nothing pulling against it.
void toBothPoles(Canvas& c, Point centromere, double width, double farHold = 1) {
    kinetochoreFibers(c, -1, centromere + Point{-width * 0.5, 0});
    if (farHold <= 0) return;
    const auto letting = c.sheet(farHold);
    kinetochoreFibers(c, 1, mix(pole(1), centromere + Point{width * 0.5, 0}, 0.4 + 0.6 * farHold));
}

/// With its centromere at `place` and both arms swept sideways by `trail` of their length.
Path sweptSpine(const Pair& pair, double length, Point place, double trail) {
    return Path::trace([&](double t) {
        const double along = (t - pair.banding.centromere) * length;
        return place + Point{(std::hypot(along, 4.0) - 4) * trail, along * std::sqrt(1 - trail * trail)};
    });
}

/// The stage's name, on one line. The close-ups, which the page lays over the middle of the cell above and below in
/// turn, leave too narrow a strip beside them for it, so the page sets it beside the cell.
constexpr Size stageLabelSize{66, 16};
void metaphaseLabel(Canvas& c) { pill(c, "Metaphase II", {}, 9); }

/// With `lowerTied` false the lower chromosome's cohesin is gone, as its close-up has shown it go: the page lays
/// this over the first picture, on which all else lies exactly, once the close-up has made way.
void metaphase(Canvas& c, bool lowerTied) {
    body(c, mite::cellOutline());
    for (const double side : {-1.0, 1.0}) {
        freeFibers(c, side);
        kinetochoreFibers(c, side, partingStart);
    }
    toBothPoles(c, stuckStart, widthOf(stuck.pair, stuckLength));
    poles(c);
    const auto upright = [&c](const Chromosome& which, Point centromere, double length, bool tied) {
        chromosome(c, which, Crossover::after,
                   centromere + Point{0, (0.5 - which.pair.banding.centromere) * length}, length);
        if (tied) cohesin(c, centromere, widthOf(which.pair, length));
    };
    upright(stuck, stuckStart, stuckLength, true);
    upright(parting, partingStart, partingLength, lowerTied);
}

/// The outline of the dividing cell, from the whole cell at 0 to two rounded daughters that just touch at 1. Only
/// a groove about the middle deepens, so that while one frame fades into the next the rest of the membrane lies
/// on itself; the depth at the middle goes evenly with `pinch`.
Path furrowing(double pinch) {
    // Near its middle the groove falls off about as fast as the distance from it, so that the two daughters are
    // round where they meet, its bottom rounded just enough to keep the furrow from a crease; further out it
    // dies away fast, so that the membrane there hardly moves from frame to frame.
    constexpr double grooveWidth = 30;
    constexpr double reach = 70;
    constexpr double bottom = 3;
    const double depth = 1 - (1 - pinch) * (1 - pinch);
    const Path cell = mite::cellOutline();
    // Where the two sides meet, their middle lines stay one membrane's thickness apart, so that the membranes touch
    // at a point and never cross.
    const double closest = mite::membraneThickness / 2;
    return Path::trace(
        [&](double t) {
            const Point p = cell.at(t);
            const double away = (std::hypot(p.x, bottom) - bottom) / grooveWidth;
            const double far = p.x / reach;
            const double height = std::abs(p.y) * std::sqrt(std::max(0.0, 1 - depth * std::exp(-away - far * far)));
            return Point{p.x, std::copysign(std::abs(p.x) < grooveWidth ? std::max(closest, height) : height, p.y)};
        },
        1440, true);
}

/// The ring that pulls the furrow in, `pinch` of the way, cut through: from the first dent it grows with the groove
/// over the first few frames, a bundle under the membrane at each tip of the furrow that keeps its size as it
/// tightens, with the neck between them clear; once the sides meet it is one small knot where they touch.
double ringDepth(double pinch) {
    constexpr double grown = 0.34;
    return pinch >= 1 ? 3.5 : 7 * std::min(1.0, pinch / grown);
}

void dividingRing(Canvas& c, double pinch) {
    if (pinch <= 0) return;
    ringInFurrow(c, furrowing(pinch), ringDepth(pinch), mite::membraneThickness);
}

void dividingBody(Canvas& c, double pinch) {
    if (pinch == 0) {
        body(c, mite::cellOutline());
        return;
    }
    // At the furrow the outline goes evenly from the whole cell's height to nothing.
    body(c, furrowing(pinch));
    dividingRing(c, pinch);
}

/// The place `share` of the way along a gentle curve from `from`, bent toward `toward`, to `to`, measured along
/// the curve, so that equal steps of `share` are equal steps on the page.
Point along(Point from, Point toward, Point to, double share) {
    const auto curve = [&](double t) { return mix(mix(from, toward, t), mix(toward, to, t), t); };
    constexpr int steps = 240;
    std::array<double, steps + 1> walked{};
    for (int i = 1; i <= steps; ++i) {
        const Point step = curve(1.0 * i / steps) - curve(1.0 * (i - 1) / steps);
        walked.at(i) = walked.at(i - 1) + std::hypot(step.x, step.y);
    }
    const double goal = share * walked.back();
    int i = 1;
    while (i < steps && walked.at(i) < goal) ++i;
    const double within = (goal - walked.at(i - 1)) / std::max(1e-9, walked.at(i) - walked.at(i - 1));
    return curve((i - 1 + std::clamp(within, 0.0, 1.0)) / steps);
}

/// The centromeres of the two stuck sisters, `eased` of the way from tied to lying side by side.
std::array<Point, 2> stuckCentromeres(Point place, double width, double eased) {
    // The left one has more room in the nucleus, away from the parted sister of the other chromosome.
    return {place - Point{width * (0.3 + 0.8 * eased), 0}, place + Point{width * (0.3 + 0.2 * eased), 0}};
}

/// The spines of the two stuck sisters, `eased` of the way from crossing at their centromere to lying straight.
std::array<Path, 2> stuckSpines(Point place, double trail, double width, double eased) {
    const double splay = 0.2 * (1 - eased);
    const auto [left, right] = stuckCentromeres(place, width, eased);
    return {sweptSpine(stuck.pair, stuckLength, left, trail - splay),
            sweptSpine(stuck.pair, stuckLength, right, trail + splay)};
}

/// How far the stuck sisters have parted at `apart`, smoothed at both ends.
double easedApart(double apart) { return apart * apart * (3 - 2 * apart); }

/// The stuck sisters with their centromere at `place`, `apart` of the way from one chromosome, tied where its
/// two sisters cross, to two lying side by side, each with its own centromere: they part evenly, the shared
/// centromere splitting into two that go with them, the arms straightening and the cohesin fading.
void partedSisters(Canvas& c, Point place, double trail, double width, double apart) {
    const double eased = easedApart(apart);
    const auto [left, right] = stuckCentromeres(place, width, eased);
    const auto [leftSpine, rightSpine] = stuckSpines(place, trail, width, eased);
    const auto styleOn = [&](int side) {
        ChromatidStyle style = styleOf({stuck, side == stuck.innerSide}, width);
        style.showsCentromere = false;
        return style;
    };
    rimmedChromatid(c, leftSpine, styleOn(-1));
    rimmedChromatid(c, rightSpine, styleOn(1));
    {
        const auto fading = c.sheet(1 - eased);
        cohesin(c, mix(left, right, 0.5) + Point{trail * 3, 0}, width);
    }
    const double waist = stuck.pair.banding.centromere;
    const Point shared = mix(leftSpine.at(waist), rightSpine.at(waist), 0.5);
    const double sharedTurn = angleOf(leftSpine.normal(waist) + rightSpine.normal(waist));
    const Size size{width * std::lerp(1.15, 0.7, eased), width * std::lerp(0.72, 0.46, eased)};
    for (const Path* spine : {&leftSpine, &rightSpine}) {
        centromere(c, mix(shared, spine->at(waist), eased), size,
                   sharedTurn + std::remainder(angleOf(spine->normal(waist)) - sharedTurn, 360.0) * eased);
    }
}

/// The way each chromosome goes from the plate toward its pole and into the new nucleus: from, bent toward, to.
struct Way {
    Point from, toward, to;
    [[nodiscard]] Point at(double share) const { return along(from, toward, to, share); }
};
constexpr Way stuckWay{{-48, -46}, {-74, -40}, {-84, -14}};
constexpr Way leftWay{{-40, 56}, {-48, 40}, {-50, 12}};
constexpr Way rightWay{{50, 44}, {76, 36}, {74, 10}};

/// Where the chromosomes of the dividing cell stand, and how far their arms trail.
struct Division {
    Point stuck, left, right;
    double trail = 0;
};

Division divisionAt(double progress) {
    // Each goes on toward its pole and bends into the new nucleus, by the shortest way that reads as that. The
    // first frame is late in anaphase, so that what is left of the way is short.
    const double way = std::lerp(lateAnaphase, 1.0, progress);
    return {stuckWay.at(way), leftWay.at(way), rightWay.at(way), 0.48 * (1 - way)};
}

/// How far the stuck sisters have drawn apart at `progress`: over the last six frames, as the nucleus forms.
double sistersApart(double progress) { return stretch(progress, 0.5, 1); }

/// The outlines of the chromosomes of the dividing cell at `progress`.
std::vector<Path> chromosomeOutlines(double progress) {
    const auto [stuckPlace, leftPlace, rightPlace, trail] = divisionAt(progress);
    const double width = widthOf(stuck.pair, stuckLength);
    const double partingWidth = widthOf(parting.pair, partingLength);
    const double eased = easedApart(sistersApart(progress));
    std::vector<Path> outlines;
    for (const Path& spine : stuckSpines(stuckPlace, trail, width, eased))
        outlines.push_back(chromatidOutline(spine, styleOf(pure(stuck), width)));
    // Between the sisters, their centromeres and the cohesin that ties them.
    const auto [left, right] = stuckCentromeres(stuckPlace, width, eased);
    outlines.push_back(
        Path::oval(mix(left, right, 0.5) + Point{trail * 3, 0}, {right.x - left.x + width * 1.8, width * 1.7}));
    for (const auto& [place, swept] : {std::pair(leftPlace, trail), std::pair(rightPlace, -trail)}) {
        outlines.push_back(chromatidOutline(sweptSpine(parting.pair, partingLength, place, swept),
                                            styleOf(pure(parting), partingWidth)));
    }
    return outlines;
}

struct Labelling {
    std::string_view words;
    Point centre;
    Points parts;
};

/// The labels of the first frame.
std::array<Labelling, 2> firstLabels() {
    const auto [stuckPlace, leftPlace, rightPlace, trail] = divisionAt(0);
    // Each leader ends on the lower arm of a parted sister.
    const auto lowerArm = [](Point place, double swept) {
        constexpr double along = 16;
        return place + Point{(std::hypot(along, 4.0) - 4) * swept, along * std::sqrt(1 - swept * swept)};
    };
    // High enough that the next frame's groove and the small ring in it pass under the pill, not over it.
    return {Labelling{"Nondisjunction:\nsisters stay joined", {60, -80}, {stuckPlace + Point{6, -1}}},
            Labelling{"Normal separation", {1, 80}, {lowerArm(leftPlace, trail), lowerArm(rightPlace, -trail)}}};
}

/// From late anaphase at 0 to two unequal cells at 1. The stuck sisters go left together. The frames of the
/// flip-book are evenly spaced values, and everything here changes evenly with `progress`, so that while one
/// frame fades into the next each chromosome, fiber and membrane has moved by only a short step and reads as
/// one thing moving; the poles do not move at all.
void unequalDivision(Canvas& c, double progress) {
    const auto [stuckPlace, leftPlace, rightPlace, trail] = divisionAt(progress);
    dividingBody(c, progress);
    {
        const auto fading = c.sheet(1 - stretch(progress, 0, 0.6));
        freeFibers(c, -1);
        freeFibers(c, 1);
        toBothPoles(c, stuckPlace + Point{trail * 3, 0}, widthOf(stuck.pair, stuckLength), 0);
        kinetochoreFibers(c, -1, leftPlace);
        kinetochoreFibers(c, 1, rightPlace);
    }
    poles(c);
    for (const double side : {-1.0, 1.0}) {
        const auto forming = c.sheet(stretch(progress, 0.4, 1));
        nucleus(c, Path::oval({side * 74, 0}, {98, 120}, 2.4), {.wholeness = stretch(progress, 0.25, 1)});
    }

    const auto single = [&c](const Chromatid& which, double length, Point place, double swept) {
        rimmedChromatid(c, sweptSpine(which.of.pair, length, place, swept),
                        styleOf(which, widthOf(which.of.pair, length)));
    };
    // The crossed-over sister is the right one at metaphase, so it goes right.
    single(pure(parting), partingLength, leftPlace, trail);
    single(recombinant(parting), partingLength, rightPlace, -trail);

    // The stuck sisters stay one chromosome, tied by their cohesin, all the way into the new nucleus. As it forms,
    // the cohesin gives way and they draw apart, side by side: in the gamete each is a chromosome of its own, with
    // its own centromere, so that counted by centromeres this cell holds one more than it should. They part over
    // the last six frames, so that each fade moves them by a short step and shows no second pair beside them.
    const double width = widthOf(stuck.pair, stuckLength);
    const double apart = sistersApart(progress);
    if (apart == 0) {
        const auto [left, right] = stuckSpines(stuckPlace, trail, width, 0);
        sisters(c, stuck, Crossover::after, left, right, width);
        cohesin(c, stuckPlace + Point{trail * 3, 0}, width);
    } else {
        partedSisters(c, stuckPlace, trail, width, apart);
    }

    if (progress == 0) {
        for (const auto& [words, centre, parts] : firstLabels()) label(c, words, centre, parts);
    } else if (progress == 1) {
        pill(c, "One extra: n + 1", {-daughterX, 80}, 13);
        pill(c, "One missing: n \u2212 1", {daughterX, 80}, 13);
    }
}

/// Early anaphase, `share` of the way from the metaphase picture to the first frame of the division: the lower
/// sisters part and go to opposite poles, the upper two go left together, still joined. The page shows these in
/// turn, each alone, between the two pictures, so that every chromosome is seen once, moving.
void earlyAnaphase(Canvas& c, double share) {
    const Point stuckLate = stuckWay.at(lateAnaphase);
    const Point leftLate = leftWay.at(lateAnaphase);
    const Point rightLate = rightWay.at(lateAnaphase);
    const double partingWidth = widthOf(parting.pair, partingLength);
    const double stuckWidth = widthOf(stuck.pair, stuckLength);
    const Point stuckPlace = along(stuckStart, {-60, -60}, stuckLate, share);
    // The parted sister keeps low and the joined pair high on their way, so that the pair's trailing arm passes
    // clear above the sister's tip.
    const Point leftPlace = along(partingStart - Point{partingWidth * 0.3, 0}, {-30, 60}, leftLate, share);
    const Point rightPlace = along(partingStart + Point{partingWidth * 0.3, 0}, {50, 48}, rightLate, share);
    // The arms trail most while the pull is quickest, and end as the division's first frame draws them.
    const double lateTrail = 0.48 * (1 - lateAnaphase);
    const double trail = lateTrail * share + 0.25 * std::sin(std::numbers::pi * share);

    body(c, mite::cellOutline());
    freeFibers(c, -1);
    freeFibers(c, 1);
    toBothPoles(c, stuckPlace + Point{trail * 3, 0}, stuckWidth, 1 - stretch(share, 0, 0.7));
    kinetochoreFibers(c, -1, leftPlace);
    kinetochoreFibers(c, 1, rightPlace);
    poles(c);
    const auto single = [&c](const Chromatid& which, Point place, double swept) {
        rimmedChromatid(c, sweptSpine(which.of.pair, partingLength, place, swept),
                        styleOf(which, widthOf(which.of.pair, partingLength)));
    };
    single(pure(parting), leftPlace, trail);
    single(recombinant(parting), rightPlace, -trail);
    const Point gap{stuckWidth * 0.3, 0};
    constexpr double splay = 0.2;
    sisters(c, stuck, Crossover::after,
            sweptSpine(stuck.pair, stuckLength, stuckPlace - gap, trail - splay * share),
            sweptSpine(stuck.pair, stuckLength, stuckPlace + gap, trail + splay * share), stuckWidth);
    cohesin(c, stuckPlace + Point{trail * 3, 0}, stuckWidth);
}

const Album nondisjunction("class/img_2_1/", [](Album& album) {
    album.add("40a", mite::cellSize, [](Canvas& c) { metaphase(c, true); });
    album.add("40a lower untied", mite::cellSize, [](Canvas& c) { metaphase(c, false); });
    album.add("40 stage", stageLabelSize, metaphaseLabel);
    album.add("40b", mite::cellSize, [](Canvas& c) { unequalDivision(c, 0); });
    for (int step = 1; step <= earlyAnaphaseSteps; ++step) {
        album.add("40 early anaphase " + std::to_string(step), mite::cellSize,
                  [step](Canvas& c) { earlyAnaphase(c, (step - 0.5) / earlyAnaphaseSteps); });
    }
    for (char frame = 'a'; frame <= 'm'; ++frame) {
        album.add(std::string("46") + frame, mite::cellSize,
                  [frame](Canvas& c) { unequalDivision(c, (frame - 'a') / 12.0); });
    }
    // What lies within each frame's membrane, as a mask: the page cuts the frame before to it, so that only the
    // new membrane shows while the two fade, with none of the old one beside or beneath it.
    // Where the last frame's membranes touch, its inside narrows to a point, so the cut would leave a small piece
    // of the ring of the frame before, square at its edges, over the knot: there the frame before is cut away
    // whole, and the knot beneath shows from the start.
    // Every chromosome moves a little from frame to frame, and the stuck sisters draw apart: where a chromosome
    // lies in either frame, the frame before is cut away too, so that each is seen once, where the new frame has
    // it, and steps on from frame to frame as in a flip-book. The first frame's labels point into those places:
    // their leaders are let through, so that they fade out whole.
    for (char frame = 'b'; frame <= 'm'; ++frame) {
        album.add(std::string("46") + frame + " within", mite::cellSize, [frame](Canvas& c) {
            c.fill(furrowing((frame - 'a') / 12.0).offset(mite::membraneThickness / 2), white);
            for (const double progress : {(frame - 1 - 'a') / 12.0, (frame - 'a') / 12.0}) {
                for (const Path& outline : chromosomeOutlines(progress)) c.erase(outline.offset(-1.5));
            }
            if (frame == 'b') {
                for (const auto& [words, centre, parts] : firstLabels()) {
                    for (const Point part : parts) {
                        c.stroke(Path::bowed(centre, part, 0), white, 3);
                        c.fill(Path::circle(part, 3), white);
                    }
                }
            }
            // The ring of the frame before lies partly inside this membrane, beside this frame's own ring: it goes
            // whole, and the copy of this frame beneath shows there.
            const double before = (frame - 1 - 'a') / 12.0;
            if (before > 0)
                eraseRingInFurrow(c, furrowing(before), ringDepth(before), mite::membraneThickness, 1.5);
            if (frame == 'm') c.erase(Path::box(Rect::around({0, 0}, {14, 20}), 4));
        });
    }
    // The ring of each frame with one, alone: the page lays it over the frame before as that frame makes way, so
    // that the ring shows with the groove from the moment the groove deepens.
    for (char frame = 'b'; frame <= 'l'; ++frame) {
        album.add(std::string("46") + frame + " ring", mite::cellSize,
                  [frame](Canvas& c) { dividingRing(c, (frame - 'a') / 12.0); });
    }
});

} // namespace
} // namespace sporivex::art::meiosis
