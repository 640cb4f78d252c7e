#pragma once

// A cell that is dividing in two.

#include "kit/palette.h"
#include "studio/canvas.h"

namespace sporivex::art {

/// A cell about the origin whose furrow has drawn its middle in to a height of `waist`.
Path furrowedOutline(Size size, double waist);
/// The belt of actin under the membrane, upright about the origin and seen nearly edge-on, as a narrow loop
/// `size` across: the dense bundles where the eye looks along it, at the top and the bottom of the furrow, and a
/// faint band of filaments between them. It gains filaments as `stage` goes from 1 to 3; a lower stage draws
/// only what a higher one covers, and no nearer than `reach` to the middle (half its own picture's height). The
/// filaments reach `filaments` in from each end, fading out; `bundle` scales the two bundles.
void contractileRing(Canvas& c, Size size, int stage = 3, double reach = 0, double filaments = 30,
                     double bundle = 1);
/// The same ring in the thin box that a furrow's pictures give it.
void contractileRing(Canvas& c, double height, int stage = 3, double reach = 0, double filaments = 30);
/// The ring as it forms, `growth` of the way from nothing (0) to what the first furrow shows under the full ring
/// (1): smaller and fainter bundles that lie inside the full ring's.
void formingRing(Canvas& c, Size size, double growth);

} // namespace sporivex::art
