#include "kit/division.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sporivex::art {

Path furrowedOutline(Size size, double waist) {
    constexpr double squareness = 2.45;
    constexpr double grooveRounding = 5;
    const auto arch = [](double x) {
        return std::pow(std::max(0.0, 1 - std::pow(std::abs(x), squareness)), 1 / squareness);
    };
    // Each half is an arch; the deeper the furrow, the farther out its crown and the rounder it is.
    const double half = size.width / 2;
    const double depth = 1 - waist / size.height;
    const double crown = half * (0.37 + 0.13 * depth);
    const double innerReach = (crown - grooveRounding) / arch(waist / size.height);
    return Path::trace(
        [&](double t) {
            const Point way = polar(1, 360 * t);
            const double x = half * way.x;
            const double height = std::abs(x) > crown
                                      ? arch((std::abs(x) - crown) / (half - crown))
                                      : arch(std::max(0.0, crown - std::hypot(x, grooveRounding)) / innerReach);
            return Point{x, std::copysign(height * size.height / 2, way.y)};
        },
        1440, true);
}

namespace {

/// Where the eye looks along the belt, its filaments overlap in a bundle just under the membrane, cut across like a
/// flat cable: wider along the membrane than it is deep, so that it lies against the membrane and never points into
/// the cytoplasm like a stub of a wall; `scale` of that. Only a finished bundle has a dark rim and the grain of its
/// filaments.
void ringBundles(Canvas& c, Size size, double scale, bool finished) {
    const double wide = std::min(size.width, 5.0) - 0.2;
    const Size end = Size{wide, std::min(wide * 1.2, std::max(1.0, size.height * 0.3))} * scale;
    for (const double way : {-1.0, 1.0}) {
        const Point middle{0, way * (size.height - end.height) / 2};
        const Path cable = Path::oval(middle, end, 2.3);
        const Paint lit = Paint::lit(cable.bounds(), lighter(palette::actin, 0.3), darker(palette::actin, 0.12));
        if (!finished) {
            c.fill(cable, lit);
            continue;
        }
        c.shape(cable, lit, darker(palette::actin, 0.45), std::min(0.4, end.height * 0.12));
        Random random(way > 0 ? 7 : 9);
        for (int i = 0; i < 7; ++i) {
            const Point dot =
                middle + Point{random.between(-0.32, 0.32) * end.width, random.between(-0.22, 0.22) * end.height};
            c.fill(Path::circle(dot, end.height * 0.1), sheer(darker(palette::actin, 0.35), 0.7));
        }
        c.fill(
            Path::oval(middle + Point{-0.15 * end.width, -0.2 * end.height}, {end.width * 0.4, end.height * 0.3}),
            sheer(white, 0.45));
    }
}

} // namespace

void contractileRing(Canvas& c, Size size, int stage, double reach, double filaments, double bundle) {
    // As wide as its box lets it be, so that the band still shows where pages draw the ring at half size.
    const Size loop{std::max(0.8, size.width - 1), size.height - 2};
    const Point radius = Point{loop.width, loop.height} / 2;
    const double shown = reach > 0 ? std::min(radius.y, reach - 1.5) : radius.y;
    const auto sideAt = [&](double way, double y) {
        return Point{way * radius.x * std::sqrt(std::max(0.0, 1 - y * y / (radius.y * radius.y))), y};
    };
    // Seen edge-on, the belt shows only where the eye looks along it, just under the membrane: there its near and
    // its far side, each a thread of filaments, the far one paler, fade out toward the middle of the furrow, which
    // stays clear. Every stage draws them alike, so that stacked strips lie exactly on each other.
    const double clearFrom = std::max(0.0, radius.y - filaments);
    if (shown > clearFrom) {
        const auto side = [&](double way, double from, double to) {
            return Path::trace([&](double t) { return sideAt(way, from + (to - from) * t); }, 60);
        };
        for (const double end : {-1.0, 1.0}) {
            for (int piece = 0; piece < 3; ++piece) {
                const double inner = clearFrom + (shown - clearFrom) * piece / 3;
                const double outer = clearFrom + (shown - clearFrom) * (piece + 1) / 3;
                const double strength = 0.3 + 0.35 * piece;
                c.stroke(side(-1, end * inner, end * outer), sheer(lighter(palette::actin, 0.7), strength), 0.5);
                c.stroke(side(1, end * inner, end * outer), sheer(lighter(palette::actin, 0.5), strength), 0.6);
            }
        }
    }
    if (stage < 3) return;

    ringBundles(c, size, bundle, true);
}

void contractileRing(Canvas& c, double height, int stage, double reach, double filaments) {
    contractileRing(c, {4.3, height}, stage, reach, filaments);
}

void formingRing(Canvas& c, Size size, double growth) {
    if (growth <= 0) return;
    growth = std::min(growth, 1.0);
    // Faint and small at the first dent, it gains filaments as the groove deepens, and grows to the full ring's
    // bundles, less their dark rim and grain: where the full ring fades in over it, only the rim and the grain
    // come in, and no second, paler bundle shows through. Its bundles keep their outer end under the membrane, so
    // that where a full ring lies over it a little shorter, only a soft tail of it shows between that ring's
    // bundle and the membrane.
    const auto faint = c.sheet(0.5 + 0.5 * growth);
    contractileRing(c, size, 2, 0, 6 + 10 * growth);
    ringBundles(c, size, 0.4 + 0.6 * growth, false);
}

} // namespace sporivex::art
