#include "kit/spindle.h"

#include <cmath>

namespace sporivex::art {

void fiber(Canvas& c, const Path& path, double width, Color color) {
    c.stroke(path, color, width);
    if (width > 1.5) c.stroke(path, lighter(color, 0.5), width * 0.3);
}

void centriole(Canvas& c, Point centre, double length, double degrees, Color color) {
    const auto scope = c.at(centre, degrees, length / 16);
    const Path barrel = Path::box({-8, -4, 7, 4}, 1.6);
    c.shape(barrel, Paint::linear({0, -4}, {0, 4}, {color, lighter(color, 0.6), color, darker(color, 0.2)}),
            darker(color, 0.55), 0.7);
    for (const double y : {-2.1, 0.0, 2.1}) c.stroke(Path::line({-7.4, y}, {6, y}), darker(color, 0.4), 0.45);
    c.shape(Path::oval({6.4, 0}, {3.2, 8}), lighter(color, 0.5), darker(color, 0.55), 0.6);
    c.fill(Path::oval({6.4, 0}, {1.3, 4.2}), darker(color, 0.5));
}

void centrosome(Canvas& c, Point centre, double height, double degrees) {
    const auto scope = c.at(centre, degrees, height / 32);
    const Size cloud{16, 32};
    c.fill(Path::oval({}, cloud),
           Paint::radial({}, cloud,
                         {sheer(palette::microtubule, 0.5), sheer(palette::microtubule, 0.35),
                          sheer(palette::microtubule, 0)}));
    centriole(c, {0, -4.5}, 15, -90);
    centriole(c, {0, 7.6}, 14, 0);
}

void aster(Canvas& c, Point centre, double reach, double fromDegrees, double toDegrees, int rays) {
    Random random(11);
    for (int i = 0; i < rays; ++i) {
        const double degrees = std::lerp(fromDegrees, toDegrees, (i + 0.5) / rays);
        const double rayLength = reach * random.between(i % 2 == 0 ? 0.88 : 0.66, i % 2 == 0 ? 1 : 0.8);
        fiber(c,
              Path::bowed(centre + polar(reach * 0.15, degrees), centre + polar(rayLength, degrees),
                          random.between(-0.04, 0.04) * reach),
              0.9);
    }
}

std::vector<Path> asterRays(Point centre, Size size, int rays) {
    const Path rim = Path::oval({}, size, 2.7);
    Random random(11);
    std::vector<Path> all;
    for (int i = 0; i < rays; ++i) {
        const Point tip = rim.at((i + 0.5) / rays) * (i % 2 == 0 ? 1 : random.between(0.74, 0.88));
        all.push_back(Path::bowed(centre + tip * 0.15, centre + tip, random.between(-0.03, 0.03) * length(tip)));
    }
    return all;
}

void spindlePole(Canvas& c, Point centre, Size size, double degrees) {
    for (const Path& ray : asterRays(centre, size)) fiber(c, ray, 0.9);
    centrosome(c, centre, size.height * 0.76, degrees);
}

} // namespace sporivex::art
