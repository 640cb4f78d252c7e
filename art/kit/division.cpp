#include "kit/division.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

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

/// Where `outline` crosses x = 0 above the middle (`side` -1) or below it (1), nearest the middle.
std::optional<double> tipOf(const Path& outline, double side) {
    std::optional<double> nearest;
    for (const Path::Contour& contour : outline.contours()) {
        const Points& points = contour.points;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i];
            const Point b = points[(i + 1) % points.size()];
            if ((a.x < 0) == (b.x < 0) || a.x == b.x) continue;
            const double y = a.y + (b.y - a.y) * (0 - a.x) / (b.x - a.x);
            if (y * side <= 0) continue;
            if (!nearest || std::abs(y) < std::abs(*nearest)) nearest = y;
        }
    }
    return nearest;
}

} // namespace

void ringBundle(Canvas& c, Point centre, double depth, double inward) {
    if (depth <= 0) return;
    // Cut across, a flat cable pressed against the membrane: as deep as `depth`, half again as wide each way, with
    // a dark rim, a gleam, and the cut ends of its filaments as darker specks.
    const Path cable = Path::oval(centre, {3 * depth, 2 * depth}, 2.2);
    const Rect lit = Rect::around(centre + Point{0, inward * depth / 2}, {3 * depth, depth});
    c.fill(cable, Paint::lit(lit, lighter(palette::actin, 0.28), darker(palette::actin, 0.14)));
    c.stroke(cable, darker(palette::actin, 0.5), std::clamp(depth * 0.13, 0.35, 0.8));
    // Spread evenly, in two staggered rows, each a little out of line.
    Random random(inward > 0 ? 7 : 9);
    for (int row = 0; row < 2; ++row) {
        const int count = row == 0 ? 6 : 4;
        for (int i = 0; i < count; ++i) {
            const double along = (i - (count - 1) / 2.0) * (row == 0 ? 0.36 : 0.34);
            const Point speck = centre + Point{(along + random.between(-0.06, 0.06)) * depth,
                                               inward * (0.3 + 0.27 * row + random.between(-0.05, 0.05)) * depth};
            c.fill(Path::circle(speck, depth * 0.08), sheer(darker(palette::actin, 0.4), 0.7));
        }
    }
    c.fill(Path::oval(centre + Point{-0.45 * depth, inward * 0.42 * depth}, {depth * 0.9, depth * 0.32}),
           sheer(white, 0.4));
}

namespace {

/// Where `ringInFurrow` lays its bundles, each an oval `size` about its middle, as it lays them.
struct RingPlaces {
    std::vector<std::pair<Point, Size>> bundles;
    std::optional<std::pair<Point, Size>> knot;
    double depth = 0;
};

RingPlaces ringPlaces(const Path& outline, double depth, double membrane) {
    RingPlaces places;
    if (depth <= 0) return places;
    const std::optional<double> top = tipOf(outline, -1);
    const std::optional<double> bottom = tipOf(outline, 1);
    if (!top || !bottom) return places;
    const double gap = *bottom - *top - membrane;
    if (gap < 1) {
        places.knot = {{0, (*top + *bottom) / 2}, {depth * 2.2, depth * 1.6}};
        places.depth = depth;
        return places;
    }
    // Each bundle lies against the inner face of the membrane at its tip, and never reaches past a third of the
    // neck, so that the middle of the neck stays clear.
    places.depth = std::min(depth, gap / 3);
    for (const double tip : {*top + membrane / 2, *bottom - membrane / 2})
        places.bundles.push_back({{0, tip}, {3 * places.depth, 2 * places.depth}});
    return places;
}

} // namespace

void ringInFurrow(Canvas& c, const Path& outline, double depth, double membrane) {
    const RingPlaces places = ringPlaces(outline, depth, membrane);
    if (places.knot) {
        // Laid over the point where the membranes meet: a small round knot.
        const Path knot = Path::oval(places.knot->first, places.knot->second);
        c.fill(knot, Paint::lit(knot.bounds(), lighter(palette::actin, 0.28), darker(palette::actin, 0.14)));
        c.stroke(knot, darker(palette::actin, 0.5), std::clamp(depth * 0.13, 0.35, 0.8));
        return;
    }
    if (places.bundles.empty()) return;
    const auto inside = c.clippedTo(outline.offset(membrane / 2 - 0.3));
    ringBundle(c, places.bundles[0].first, places.depth, 1);
    ringBundle(c, places.bundles[1].first, places.depth, -1);
}

void eraseRingInFurrow(Canvas& c, const Path& outline, double depth, double membrane, double margin) {
    const RingPlaces places = ringPlaces(outline, depth, membrane);
    auto all = places.bundles;
    if (places.knot) all.push_back(*places.knot);
    for (const auto& [centre, size] : all)
        c.erase(Path::oval(centre, {size.width + 2 * margin, size.height + 2 * margin}));
}

} // namespace sporivex::art
