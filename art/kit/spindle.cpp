/*
 * Draws microtubules and the centres they spread from. `fiber` is the stroke that the asters
 * share, and `spindlePole` strokes the rays from `asterRays` before it lays a `centrosome`, with
 * its two centrioles, over them. Both ways of laying out rays seed their random numbers anew in
 * each call, so the same arguments give the same rays.
 */
#include "kit/spindle.h"

#include <algorithm>
#include <cmath>

namespace sporivex::art {

void fiber(Canvas& c, const Path& path, double width, Color color) {
    c.stroke(path, color, width);
    if (width > 1.5) c.stroke(path, lighter(color, 0.5), width * 0.3);
}

void growingFiber(Canvas& c, const Path& path, double width, Color color, double taper) {
    const double length = path.length();
    // A path shorter than `taper` narrows from its very start. The path must have some length,
    // since it is divided by. The plain stroke runs half a unit past this point, so that no gap
    // opens before the tip.
    const double from = std::max(0.0, 1 - taper / length);
    // Up to where it narrows it is a plain stroke; the tip is a tube that thins to a fifth of the width.
    c.stroke(path.part(0, from + 0.5 / length), color, width, Ends::cut);
    const Path tip = path.part(from, 1);
    const Point start = tip.at(0);
    const Point end = tip.at(1);
    // Squaring `t` delays the thinning: halfway along the tip the width is still 0.8 of full.
    c.fill(tip.tube([=](double t) { return width * std::lerp(1.0, 0.2, t * t); }),
           Paint::linear(start, end, {color, sheer(color, 0.35)}));
}

void centriole(Canvas& c, Point centre, double length, double degrees, Color color) {
    const auto scope = c.at(centre, degrees, length / 16);
    const Color edge = darker(color, 0.6);
    constexpr double radius = 3.5;
    constexpr double mouth = 5.9;
    constexpr double foreshortening = 0.5;
    c.stroke(Path::box({-7.2, -radius, mouth, radius}, 0.8), edge, 1.6);
    // The tubes of the near side, each outlined, from the rim to the middle.
    for (const double y : {-3.2, 3.2, -1.9, 1.9, 0.0}) {
        // The tube ends follow the curve of the foreshortened mouth: the middle tube shifts back
        // by 1.75, the outermost by about 0.7.
        const Point bulge{-foreshortening * std::sqrt(radius * radius - y * y), y};
        const Path tube = Path::line(bulge + Point{-5.7, 0}, bulge + Point{mouth, 0});
        c.stroke(tube, edge, 2.2);
        c.stroke(tube, lighter(color, 0.26 - 0.08 * y), 1.45);
    }
    c.fill(Path::oval({mouth, 0}, {4.9, 8.7}), edge);
    for (int triplet = 0; triplet < 9; ++triplet) {
        const Point way = polar(3.1, 40 * triplet);
        c.fill(Path::oval({mouth + way.x * foreshortening, way.y}, {1.1, 1.6}), lighter(color, 0.75));
    }
}

void centrosome(Canvas& c, Point centre, double height, double degrees) {
    const auto scope = c.at(centre, degrees, height / 32);
    const Size cloud{17, 32};
    const Color haze = hex(0xD5F7E4);
    c.fill(Path::oval({}, cloud), Paint::radial({}, cloud, {white, haze, sheer(haze, 0.85), sheer(haze, 0)}));
    centriole(c, {-0.5, -5.6}, 16, -68, palette::motherCentriole);
    centriole(c, {-0.5, 8}, 13.6, 22, palette::daughterCentriole);
}

void aster(Canvas& c, Point centre, double reach, double fromDegrees, double toDegrees, int rays) {
    Random random(11);
    for (int i = 0; i < rays; ++i) {
        // The half step centres each ray in its share of the arc, so that round a full circle the
        // first and last do not coincide: 16 rays run from 11.25 to 348.75 degrees.
        const double degrees = std::lerp(fromDegrees, toDegrees, (i + 0.5) / rays);
        const double rayLength = reach * random.between(i % 2 == 0 ? 0.88 : 0.66, i % 2 == 0 ? 1 : 0.8);
        fiber(c,
              Path::bowed(centre + polar(reach * 0.15, degrees), centre + polar(rayLength, degrees),
                          random.between(-0.04, 0.04) * reach),
              0.9);
    }
}

std::vector<Path> asterRays(Point centre, Size size, int rays, double squareness) {
    const Path rim = Path::oval({}, size, squareness);
    Random random(11);
    std::vector<Path> all;
    for (int i = 0; i < rays; ++i) {
        // Even rays reach the rim; odd ones stop at 0.74 to 0.88 of the way.
        const Point tip = rim.at((i + 0.5) / rays) * (i % 2 == 0 ? 1 : random.between(0.74, 0.88));
        all.push_back(Path::bowed(centre + tip * 0.15, centre + tip, random.between(-0.03, 0.03) * length(tip)));
    }
    return all;
}

void spindlePole(Canvas& c, Point centre, Size size, double degrees) {
    for (const Path& ray : asterRays(centre, size)) fiber(c, ray, 0.9);
    // Above a height of about 26 the centrosome stays 20 high while its rays go on growing.
    centrosome(c, centre, std::min(size.height * 0.76, 20.0), degrees);
}

} // namespace sporivex::art
