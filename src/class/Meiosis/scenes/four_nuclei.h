#pragma once

// The two cells of telophase II, in which four nuclei form, and the four cells they divide into.

#include "class/Meiosis/scenes/sisters_parting.h"

namespace sporivex::meiosis::parting {

/// The same picture in the middle of the left and of the right cell.
Nodes addToBothCells(Layer& page, std::string_view name, Size source);
inline constexpr Size dentedCellSource{769.66, 524.9};
inline constexpr Size pinchedCellSource{767.92, 486.04};
inline constexpr Size ringSource{11.02, 375.26};

/// The pictures of the cell that forms around a pole.
struct DaughterCell {
    Row body, nucleus, nucleolus, centrosome;
    ImageTable chromatin;
};
DaughterCell daughterCell(std::size_t pole);
/// The same part of all four cells, from the left.
Nodes addToEachDaughter(Layer& page, Row DaughterCell::*part);
/// Their bodies alone.
Nodes addDaughterCells(Layer& page);

/// The five stages in which the envelopes of the left and of the right cell are built, all hidden.
std::array<Nodes, 2> addEnvelopeStages(Layer& page);
/// The finished envelopes of both cells.
Nodes addEnvelopes(Layer& page);

/// Where the eight chromatids stand once they have gathered two by two.
Poses gatheredPoses();
Nodes addGatheredChromatids(Layer& page);
Nodes addChromatin(Layer& page);
/// Of the eight threads, the two in the nucleus at a pole.
Nodes chromatinAt(std::size_t pole, const Nodes& chromatin);
/// From the left.
Nodes addNucleoli(Layer& page);
/// The chromatin, then the nucleoli.
Nodes addNuclearContents(Layer& page);
/// Something to tap over each nucleus, from the left.
Nodes addNucleusHitAreas(Layer& page);

} // namespace sporivex::meiosis::parting
