#pragma once

// A cell that is dividing in two.

#include "kit/palette.h"
#include "studio/canvas.h"

namespace sporivex::art {

/// A cell about the origin whose furrow has drawn its middle in to a height of `waist`.
Path furrowedOutline(Size size, double waist);
/// The contractile ring cut through where it pulls in the furrow of `outline`, a cell about the origin whose furrow
/// crosses x = 0: at each tip of the furrow a rounded bundle of filaments, cut across, lying just under a membrane
/// `membrane` thick, `depth` deep where it is deepest and about three times as wide along the membrane. The neck
/// between the two stays clear. Where the neck has closed to a point, the two are one small knot there. Drawn over
/// the cell, inside the membrane.
void ringInFurrow(Canvas& c, const Path& outline, double depth, double membrane);
/// Erases what `ringInFurrow` draws with the same values, and a rim `margin` wide about it: for a mask that must
/// let nothing of that ring through.
void eraseRingInFurrow(Canvas& c, const Path& outline, double depth, double membrane, double margin);
/// The same bundle alone, about `centre`, where it meets the membrane, lying along the x axis, its filaments cut
/// across; `inward` is 1 where it reaches down from the membrane, -1 where up. For a ring seen whole, where the eye
/// looks along it.
void ringBundle(Canvas& c, Point centre, double depth, double inward);

} // namespace sporivex::art
