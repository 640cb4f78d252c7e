// A second meiotic division in which the sisters of one chromosome fail to part.

#include "kit/division.h"
#include "kit/signs.h"
#include "kit/spindle.h"
#include "pictures/meiosis/genome.h"
#include "pictures/shared/cell.h"
#include "studio/album.h"

#include <cmath>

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
constexpr double daughterWidth = 160;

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

/// The fibers of one pole that hold no chromosome.
void freeFibers(Canvas& c, double side) {
    for (const Path& ray : asterRays(pole(side), {38, 48})) fiber(c, ray, 0.9);
    for (const double y : {-13.5, -6.0, 1.5, 9.0}) {
        const Path polarFiber = Path::trace([=](double t) {
            return Point{side * std::lerp(poleX, -24, t), side * (y + 0.4) * (1 - std::pow(1 - t, 4))};
        });
        fiber(c, polarFiber, 1, lighter(palette::microtubule, 0.3));
    }
}

/// The rings that tie two sisters together, just above and below their centromere.
void cohesin(Canvas& c, Point centromere, double width) {
    for (const double y : {-0.62, 0.62})
        c.rope(Path::bowed(centromere + Point{-0.72, y} * width, centromere + Point{0.72, y} * width, 1.2),
               hex(0x46D160), 2.6);
}

void kinetochoreFibers(Canvas& c, double side, Point centromere) {
    const double bow = -side * centromere.y * std::abs(centromere.x - side * poleX) / 800;
    for (const double spread : {-2.8, 0.0, 2.8}) fiber(c, Path::bowed(pole(side), centromere, bow + spread), 1.1);
}

/// The fault behind it: both sisters' kinetochores are caught by fibers of the same, left, pole, one bundle
/// reaching each sister at the centromere, and none from the other pole, so the two can only go left together.
void bothToOnePole(Canvas& c, Point centromere, double width) {
    kinetochoreFibers(c, -1, centromere + Point{-width * 0.55, -width * 0.35});
    kinetochoreFibers(c, -1, centromere + Point{-width * 0.1, width * 0.55});
}

/// With its centromere at `place` and both arms swept sideways by `trail` of their length.
Path sweptSpine(const Pair& pair, double length, Point place, double trail) {
    return Path::trace([&](double t) {
        const double along = (t - pair.banding.centromere) * length;
        return place + Point{(std::hypot(along, 4.0) - 4) * trail, along * std::sqrt(1 - trail * trail)};
    });
}

void metaphase(Canvas& c) {
    body(c, mite::cellOutline());
    for (const double side : {-1.0, 1.0}) {
        freeFibers(c, side);
        kinetochoreFibers(c, side, partingStart);
    }
    bothToOnePole(c, stuckStart, widthOf(stuck.pair, stuckLength));
    poles(c);
    const auto upright = [&c](const Chromosome& which, Point centromere, double length) {
        chromosome(c, which, Crossover::after,
                   centromere + Point{0, (0.5 - which.pair.banding.centromere) * length}, length);
        cohesin(c, centromere, widthOf(which.pair, length));
    };
    upright(stuck, stuckStart, stuckLength);
    upright(parting, partingStart, partingLength);
    pill(c, "Metaphase II", {-58, 84});
}

void dividingBody(Canvas& c, double pinch) {
    const Size whole = mite::cellOutline().bounds().size();
    if (pinch == 0) {
        body(c, mite::cellOutline());
    } else if (pinch < 1) {
        const double height = std::lerp(whole.height, daughterWidth, pinch);
        const double waist = height * (1 - pinch);
        body(c, furrowedOutline({whole.width, height}, waist));
        contractileRing(c, waist - 3);
    } else {
        for (const double x : {-daughterX, daughterX})
            body(c, Path::oval({x, 0}, {daughterWidth, daughterWidth}, 2.25));
    }
}

/// From anaphase at 0 to two unequal cells at 1. The stuck sisters go left together.
void unequalDivision(Canvas& c, double progress) {
    const double settled = stretch(progress, 0.45, 0.9);
    const auto journey = [&](Point start, Point nearPole, Point inNucleus) {
        return mix(mix(start, nearPole, stretch(progress, 0, 0.5)), inNucleus, settled);
    };
    const Point stuckPlace = journey({-48, -46}, {-100, -34}, {-86, -8});
    const Point leftPlace = journey({-48, 44}, {-62, 44}, {-49, -2});
    const Point rightPlace = journey({50, 44}, {86, 28}, {74, -2});

    const double trail = 0.48 * (1 - settled);
    dividingBody(c, stretch(progress, 0.2, 0.9));
    {
        const auto fading = c.sheet(1 - stretch(progress, 0.3, 0.6));
        freeFibers(c, -1);
        freeFibers(c, 1);
        bothToOnePole(c, stuckPlace + Point{trail * 3, 0}, widthOf(stuck.pair, stuckLength));
        kinetochoreFibers(c, -1, leftPlace);
        kinetochoreFibers(c, 1, rightPlace);
    }
    poles(c);
    for (const double side : {-1.0, 1.0}) {
        const auto forming = c.sheet(stretch(progress, 0.6, 0.9));
        nucleus(c, Path::oval({side * 74, 0}, {98, 120}, 2.4), {.wholeness = stretch(progress, 0.3, 0.9)});
    }

    const auto single = [&c](const Chromatid& which, double length, Point place, double swept) {
        rimmedChromatid(c, sweptSpine(which.of.pair, length, place, swept),
                        styleOf(which, widthOf(which.of.pair, length)));
    };
    single(recombinant(parting), partingLength, leftPlace, trail);
    single(pure(parting), partingLength, rightPlace, -trail);

    // The stuck sisters drift apart only in the new nucleus, where they can be counted as two.
    const double loosened = stretch(progress, 0.75, 1);
    const double width = widthOf(stuck.pair, stuckLength);
    const Point gap{std::lerp(width * 0.3, 12, loosened), 0};
    const double splay = 0.2 * (1 - loosened);
    if (loosened > 0) {
        single(pure(stuck), stuckLength, stuckPlace - gap, -splay);
        single(recombinant(stuck), stuckLength, stuckPlace + gap, splay);
    } else {
        sisters(c, stuck, Crossover::after, sweptSpine(stuck.pair, stuckLength, stuckPlace - gap, trail - splay),
                sweptSpine(stuck.pair, stuckLength, stuckPlace + gap, trail + splay), width);
        const auto fading = c.sheet(1 - stretch(progress, 0.5, 0.75));
        cohesin(c, stuckPlace + Point{trail * 3, 0}, width);
    }

    if (progress == 0) {
        label(c, "Nondisjunction:\nsisters stay joined", {48, -78}, {stuckPlace + Point{6, -1}});
        label(c, "Normal separation", {1, 92}, {leftPlace + Point{12, 24}, rightPlace + Point{-12, 24}});
    } else if (progress == 1) {
        pill(c, "One extra: n + 1", {-daughterX, 97}, 13);
        pill(c, "One missing: n \u2212 1", {daughterX, 97}, 13);
    }
}

const Album nondisjunction("class/img_2_1/", [](Album& album) {
    album.add("40a", mite::cellSize, metaphase);
    album.add("40b", mite::cellSize, [](Canvas& c) { unequalDivision(c, 0); });
    for (char frame = 'a'; frame <= 'm'; ++frame) {
        album.add(std::string("46") + frame, mite::cellSize,
                  [frame](Canvas& c) { unequalDivision(c, (frame - 'a') / 12.0); });
    }
});

} // namespace
} // namespace sporivex::art::meiosis
