/*
 * Builds the fibers of a two-poled spindle and the spine of a chromatid pulled towards a pole.
 * Path methods compute geometry from `reach` and `aster`; the drawing methods stroke those paths.
 * `side` is -1 or 1 throughout and mirrors the shape.
 */
#include "pictures/questions/parts.h"

#include <cmath>

namespace sporivex::art::questions {

Path Spindle::polarFiber(double side, double y) const {
    return Path::trace([&](double t) {
        // Crosses the middle at t = 0.8 and ends a quarter of `reach` beyond it.
        return Point{side * reach * (1 - 1.25 * t), y * (1 - std::pow(1 - t, 3))};
    });
}

void Spindle::polarFibers(Canvas& c, int count, double gap) const {
    for (const double side : {-1.0, 1.0}) {
        for (int i = 0; i < count; ++i) {
            // The extra half interleaves the two sides: with four fibers, offsets -1.75 to 1.25
            // gaps meet their mirror images, half a gap apart.
            fiber(c, polarFiber(side, side * gap * (i - (count - 0.5) / 2)), 0.45 + reach / 160,
                  lighter(palette::microtubule, 0.22));
        }
    }
}

Path Spindle::tether(double side, Point kinetochore, double bowedBy) const {
    const double outward = -side * kinetochore.y * std::abs(kinetochore.x - side * reach) / reach * 0.12;
    return Path::bowed(pole(side), kinetochore, outward + bowedBy);
}

void Spindle::kinetochoreFibers(Canvas& c, double side, Point kinetochore) const {
    const double spread = length(kinetochore - pole(side)) * 0.022;
    for (const double bow : {-spread, 0.0, spread}) fiber(c, tether(side, kinetochore, bow), 0.35 + reach / 150);
}

std::vector<Path> Spindle::astralFibers(double side) const {
    std::vector<Path> rays = asterRays(pole(side), aster, 20);
    // Drops rays heading towards the other pole.
    std::erase_if(rays, [side](const Path& ray) { return ray.tangent(0.5).x * side < -0.35; });
    return rays;
}

void Spindle::poles(Canvas& c) const {
    for (const double side : {-1.0, 1.0}) {
        for (const Path& ray : astralFibers(side)) fiber(c, ray, 0.45 + reach / 160);
        centrosome(c, pole(side), aster.height * 0.5, side < 0 ? 180 : 0);
    }
}

Path trailingSpine(Point centromere, double length, double waist, double side, double sweep) {
    const double rounding = length * 0.09;
    return Path::trace([&](double t) {
        const double along = (t - waist) * length;
        // Past the rounded bend, the square root offsets the sideways sweep, roughly keeping arm
        // length; `sweep` above 1 would give NaN.
        return centromere +
               Point{-side * (std::hypot(along, rounding) - rounding) * sweep,
                     along * std::sqrt(1 - sweep * sweep) + rounding * 0.6 * std::tanh(along / rounding)};
    });
}

} // namespace sporivex::art::questions
