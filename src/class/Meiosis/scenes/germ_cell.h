#pragma once

// The mite's germ cell in interphase, as its lessons and activities show it.

#include "class/Meiosis/scenes/setting.h"
#include "class/sister_ties.h"
#include "page/layer.h"

#include <array>
#include <span>

namespace sporivex::meiosis::germ_cell {

/// The cell's group once the cell has grown.
inline constexpr Pose grown{.x = -20, .y = -10, .xScale = 1.1, .yScale = 1.1};
/// The source width of the membrane until the centrosome is copied.
inline constexpr double youngWidth = 1327;

/// Golgi body, mitochondrion, rough ER, ribosomes, smooth ER.
using OrganellePlaces = std::array<Point, 5>;
inline constexpr OrganellePlaces organelleHomes{at(118, -5), at(8, -117), at(26, 28), at(103, -89), at(52, -57)};
ImageTable organelles(const OrganellePlaces& places = organelleHomes);
/// The same five at home, in two lots, because the centrosome lies between them.
void golgiAndMitochondrion(Layer& layer);
void erAndRibosomes(Layer& layer);

/// The four chromosomes, unwound.
using StrandPlaces = std::array<Point, 4>;
inline constexpr StrandPlaces strandHomes{at(-75, -17), at(-48, -58), at(-118, -34), at(-6, -35)};
ImageTable strands(const StrandPlaces& places = strandHomes);
/// Where the copies of the threads at `originals` lie once made, beside them: each a copy's width across from its
/// original and level with it, touching it along its whole length. The rows of the lessons' copies stand where
/// `copies` says, a little along their originals as well, and the short pair's further off than its threads are
/// wide; shown there, a pair would read as two threads that merely lie near each other.
StrandPlaces besideTheOriginals(const StrandPlaces& originals, const StrandPlaces& copies);
/// Hides the copies where their rows stand and lays a thread of the same picture in each one's place `beside` its
/// original, to be moved as the copy is: the threads that show.
Nodes standIns(Layer& layer, const Nodes& copies, const StrandPlaces& beside);
/// Ties across each chromosome's two threads, at its centromere and along its arms, where cohesin holds the
/// sisters until meiosis I: `originals` and `copies` as `strands` made them, the copies at `copiesGoTo` (in the
/// layer's own frame) once they have arrived, or where they stand.
SisterTies sisterTies(Layer& layer, const Nodes& originals, const Nodes& copies,
                      std::span<const Point> copiesGoTo = {});
/// The same for threads of the eight pictures, as two sisters of one colour: 1 and 5 are blue, 2 and 6
/// orange, 3 and 8 purple, 4 and 7 pink.
Sisters sisterThreads(Node& one, Node& other, int picture);
/// The same, held along the arms as well, as in interphase and prophase I.
Sisters tiedSisters(Node& one, Node& other, int picture);

/// The membrane's picture on the pages that grow the cell: its drawing keeps clear of the edges of the screen at
/// the grown cell's size.
inline constexpr std::string_view grownMembrane = "cellMembrane grown";
/// The grown cell with its right side drawn in a little further, clear of the columns of prophase I, and the
/// pictures between the two.
inline constexpr std::string_view drawnInMembrane = "cellMembrane drawn in";
inline constexpr std::array<std::string_view, 2> drawingInMembranes{"cellMembrane drawing in 1",
                                                                    "cellMembrane drawing in 2"};
Node& membrane(Layer& layer, double sourceWidth, std::string_view picture = "cellMembrane");
/// Where the nucleus stands in the cell's group.
inline constexpr Point nucleusPlace = at(-57, -33);
Node& nucleus(Layer& layer);
Node& nucleolus(Layer& layer);
/// Left of the middle it faces the other way.
Node& centrosome(Layer& layer, double x);
Node& litCentrosome(Layer& layer, Point place);

struct Cell {
    Node& membrane;
    Node& centrosome;
    /// The four threads of chromatin.
    Nodes strands;
    Node& nucleus;
};

/// The whole cell, with one of everything.
Cell beforeCopying(Layer& layer, double sourceWidth = youngWidth,
                   std::string_view membranePicture = "cellMembrane");

/// Where the student's copies come to lie. The lessons place theirs differently.
namespace activity {
inline constexpr OrganellePlaces organelleCopies{at(108, -37), at(58, -103), at(66, 34), at(120, -72), at(65, -6)};
inline constexpr StrandPlaces strandCopies{at(-56, -5), at(-35, -66), at(-104, -46), at(9, -32)};
} // namespace activity

} // namespace sporivex::meiosis::germ_cell
