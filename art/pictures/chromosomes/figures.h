#pragma once

#include "kit/signs.h"

namespace sporivex::art {

enum class Facing : unsigned char { left, right };

/// As large as fits in `box`. Males are red; females are grayer and have a pouch.
void kangarooFigure(Canvas& c, Rect box, Sex sex, Facing facing);
/// Head and shoulders of a girl or a boy in a round frame.
void portrait(Canvas& c, Point centre, double radius, Sex sex);

} // namespace sporivex::art
