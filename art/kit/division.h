#pragma once

// A cell that is dividing in two.

#include "kit/palette.h"
#include "studio/canvas.h"

namespace sporivex::art {

/// A cell about the origin whose furrow has drawn its middle in to a height of `waist`.
Path furrowedOutline(Size size, double waist);
/// The belt of actin seen edge-on, upright about the origin. It gains filaments as `stage` goes from 1 to 3.
void contractileRing(Canvas& c, double height, int stage = 3);

} // namespace sporivex::art
