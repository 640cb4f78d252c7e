#pragma once

// The mite's cell as both kinds of division show it, for pictures that must match it.

#include "kit/cell.h"

namespace sporivex::art::mite {

inline constexpr Size cellSize{331.75, 226.25};
inline constexpr Size nucleusSize{192.75, 167.5};

/// Sheer enough for the dashed metaphase plate behind it to show through.
inline constexpr double cytoplasmOpacity = 0.85;
inline constexpr double membraneThickness = 4.2;
inline constexpr EnvelopeStyle envelopeStyle{.thickness = 4.4, .pores = 16};

/// The middle of the membrane of a cell that fills a box of that size about the origin.
/// It is fuller at the lower right, where a dark caption must stay on the cytoplasm.
inline Path cellOutline(Size box = cellSize) {
    const Size size{box.width - 4.6, box.height - 4.6};
    const Path fuller = Path::oval({}, size, 5);
    const Path rounder = Path::oval({}, size, 3.4);
    return Path::trace([&](double t) { return (t < 0.25 ? fuller : rounder).at(t); }, 720, true);
}
/// The cell's outline with the first groove of its furrow drawn in, as the first furrow's picture has it.
Path firstFurrowOutline(Size box = cellSize);
/// The contractile ring that pulls `outline` in at its middle, just under the membrane there, `growth` of the way
/// from its first filaments (0) to what the first furrow shows (1), so that no groove shows without its ring.
void ringUnder(Canvas& c, const Path& outline, double growth);
/// The middle of the envelope of a nucleus that fills a box of that size about the origin, its left side standing
/// `leftInset` further in than its right, and as square as `squareness` says.
inline Path nucleusOutline(Size box, double leftInset, double squareness = 2.5) {
    return Path::oval({leftInset / 2, 0}, {box.width - 5 - leftInset, box.height - 5}, squareness);
}
/// Its left side stands further in, so that a centrosome at the box's left edge, where interphase leaves one, lies
/// clear of it.
inline Path nucleusOutline(Size box = nucleusSize) { return nucleusOutline(box, box.width * 0.036); }
/// Fuller: as round on the left as on the right, all but the width of a line, and a little squarer at the corners,
/// for the cell of meiosis I from zygotene on, whose centrosomes stand well away from the nucleus and whose
/// chromosomes reach towards its left side and its upper corners.
inline Path roomyNucleusOutline(Size box = nucleusSize) { return nucleusOutline(box, 0.6, 3.3); }

/// How far the young cell's slim centrosome draws its pair of centrioles off the middle of its box, towards the
/// box's left side, in the box's own units: at the right pole that is away from the membrane.
inline constexpr double slimPairInward = 2.2;

/// A chain of amino acids, folded into a ball about `width` across.
void protein(Canvas& c, Point centre, double width);

} // namespace sporivex::art::mite
