#pragma once

// The parts of a plant cell.

#include "kit/palette.h"
#include "studio/canvas.h"

namespace sporivex::art {

inline constexpr Color plantWall = hex(0x7DB85C);
inline constexpr Color plantCytoplasm = hex(0xEEF3C8);

/// A stiff wall that fills `box`, and the cytoplasm inside it.
void walledCell(Canvas& c, Rect box, double wallThickness = 7);
/// The same cell just after it has divided: a thinner new wall runs across its middle, and each
/// daughter has its own membrane. The old wall stays whole, since a plant cell does not pinch.
void dividedCell(Canvas& c, Rect box, double wallThickness = 7);
void vacuole(Canvas& c, const Path& outline);
void chloroplast(Canvas& c, Point centre, double length, double degrees = 0);
/// With its nucleolus and its chromatin as after S: each chromosome is two sister threads, tied at its
/// centromere.
void plantNucleus(Canvas& c, Point centre, double radius);

/// A whole cell but for its nucleus, 168 × 244 about the origin. Strands of cytoplasm cross its vacuole
/// and meet in the middle.
void plantCell(Canvas& c);
/// The preprophase band across the origin, or only the first few of its four microtubules. Those before
/// `laid` are left out, for a picture laid over one that holds them already.
void preprophaseBand(Canvas& c, double width, int microtubules = 4, int laid = 0);

} // namespace sporivex::art
