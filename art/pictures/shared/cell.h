#pragma once

// The mite's cell as both kinds of division show it, for pictures that must match it.

#include "kit/cell.h"

namespace sporivex::art::mite {

inline constexpr Size cellSize{331.75, 226.25};
inline constexpr Size nucleusSize{192.75, 167.5};

/// Sheer enough for the metaphase plate to show through.
inline constexpr double cytoplasmOpacity = 0.88;
inline constexpr double membraneThickness = 4.2;
inline constexpr EnvelopeStyle envelopeStyle{.thickness = 4.4, .pores = 16};

/// The middle of the membrane of a cell that fills a box of that size about the origin.
inline Path cellOutline(Size box = cellSize) { return Path::oval({}, {box.width - 4.6, box.height - 4.6}, 3.1); }
/// The middle of the envelope of a nucleus that fills a box of that size about the origin.
inline Path nucleusOutline(Size box = nucleusSize) { return Path::oval({}, {box.width - 5, box.height - 5}, 2.1); }

/// The centrosome as it stands at the right pole, in a box 16.25 × 34.25 about the origin.
void poleCentrosome(Canvas& c);
/// A chain of amino acids, folded into a ball about `width` across.
void protein(Canvas& c, Point centre, double width);

} // namespace sporivex::art::mite
