#pragma once

#include "kit/palette.h"
#include "studio/canvas.h"

namespace sporivex::art {

/// A microtubule, or a bundle of them.
void fiber(Canvas& c, const Path& path, double width = 1.3, Color color = palette::microtubule);
/// One that grows toward the end of `path`, where it narrows to a point over its last `taper` units and
/// fades, so that it reads as growing rather than cut off.
void growingFiber(Canvas& c, const Path& path, double width, Color color, double taper = 9);
/// A barrel of microtubules seen from the side, lying along `degrees`.
void centriole(Canvas& c, Point centre, double length, double degrees, Color color);
/// Two centrioles at right angles in their cloud of protein: about half as wide as `height`.
void centrosome(Canvas& c, Point centre, double height, double degrees = 0);
/// Short microtubules fanning out between two directions.
void aster(Canvas& c, Point centre, double reach, double fromDegrees = 0, double toDegrees = 360, int rays = 16);
/// The rays of an aster that fills a box of that size about `centre`.
std::vector<Path> asterRays(Point centre, Size size, int rays = 20, double squareness = 2.7);
/// A centrosome in its aster.
void spindlePole(Canvas& c, Point centre, Size size, double degrees = 0);

} // namespace sporivex::art
