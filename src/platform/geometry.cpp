/*
 * Turns placements into affine maps and answers what such a map does to boxes and lengths, and how
 * to undo it.
 */
#include "platform/geometry.h"

#include <cmath>
#include <numbers>

namespace sporivex {

Affine Affine::placement(Point position, double degrees, Point scale) {
    if (degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Rect Affine::operator()(Rect box) const {
    // The centre maps to the centre, and absolute values add up the reach of both sides: turned by
    // 90 degrees, a 4 by 2 box becomes 2 by 4.
    return Rect::around((*this)(box.centre()), {std::abs(a) * box.width() + std::abs(c) * box.height(),
                                                std::abs(b) * box.width() + std::abs(d) * box.height()});
}

Point Affine::stretch() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }

std::optional<Affine> Affine::inverse() const {
    const double det = a * d - b * c;
    if (det == 0) return std::nullopt;
    return Affine{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace sporivex
