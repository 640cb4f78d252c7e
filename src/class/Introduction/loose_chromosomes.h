#pragma once

// What the karyotype builder and the pictures of its chromosomes both decide about a loose chromosome.

#include "platform/geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sporivex::introduction {

/// Whether a loose chromosome, given by the line along it, already lies straight along one side of its picture, so
/// that it settles into its slot without bending. One that does not bends at its centromere and straightens there,
/// through pictures of its own.
inline bool liesStraight(const std::vector<Point>& spine) {
    const Point along = spine.back() - spine.front();
    double bend = 0;
    for (const Point p : spine) {
        const Point off = p - spine.front();
        bend = std::max(bend, std::abs(off.x * along.y - off.y * along.x) / std::hypot(along.x, along.y));
    }
    return bend < 1.5 && (std::abs(along.y) > 4 * std::abs(along.x) || std::abs(along.x) > 4 * std::abs(along.y));
}

} // namespace sporivex::introduction
