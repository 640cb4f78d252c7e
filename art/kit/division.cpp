#include "kit/division.h"

#include <cmath>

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

void contractileRing(Canvas& c, double height, int stage) {
    const Color actin = hex(0xD23B34);
    if (stage == 3) c.shape(Path::capsule({}, {4, height - 0.6}), lighter(actin, 0.55), darker(actin, 0.2), 0.5);
    for (int strand = 0; strand < 2 * std::min(stage, 2); ++strand) {
        const double phase = 180 * strand + (strand < 2 ? 0 : 90);
        const Path filament = Path::trace([&](double t) {
            const double y = (t - 0.5) * (height - 3);
            return Point{polar(1.4, phase + y * 20).x, y};
        });
        c.stroke(filament, strand < 2 ? actin : darker(actin, 0.2), 0.9);
    }
}

} // namespace sporivex::art
