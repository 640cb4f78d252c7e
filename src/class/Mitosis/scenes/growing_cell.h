#pragma once

// The mite's cell from G1 to the end of prophase, as the lessons and the activities both show it.
// Every function adds its pictures on top of the layer it is given.

#include "class/Mitosis/scenes/setting.h"
#include "class/sister_ties.h"
#include "page/script.h"

#include <array>
#include <vector>

namespace sporivex::mitosis::growing {

/// A cell flies out of the mite, and its nucleus out of the cell.
Script zoomIntoMite(Node& cell, Node& itsNucleus);

/// A row at the scale at which the cell is drawn until it has finished growing.
Node& part(Layer& cell, std::string_view name, Size source, Point centre);

/// A plain zoom window under the zoom window that a page fades in, posed at first as the zoom is. It grows with the
/// zoom but comes in at once, so that what the zoom lies over never shows through what it shows: the window is
/// opaque, yet while the zoom fades in both would show, as two of each thing.
struct ZoomBacking {
    Layer& window;
    /// Grows with the zoom to full size from `delay` over `time`, coming in over the first moments.
    Script growsIn(Millis delay, Millis time) const;
    /// Shrinks with the zoom as it fades out to `to`, and goes over the last moments.
    Script shrinksOut(const Pose& to, Millis delay, Millis time) const;
};
ZoomBacking zoomBacking(Layer& page, const Pose& zoom, std::string_view window, Size source, Point centre,
                        bool scaled = true);

Node& cellWithNucleus(Layer& cell);
Node& membrane(Layer& cell);
Node& nucleus(Layer& cell, Point centre = at(0, -38));
Node& nucleolus(Layer& cell, Point centre);
Node& centrosome(Layer& cell, Point centre);
/// How far that centrosome's picture draws its pair of centrioles off the picture's middle, inward: towards the
/// left as it stands at the right pole, and towards the right when turned round at the left pole. In the cell's
/// units: the picture draws it 2.2 of its own units off, and the cell shows its parts at 0.8 of their size.
inline constexpr double centriolesInward = 2.2 * 0.8;
Node& litCentrosome(Layer& cell, Point centre);

/// One place for each chromosome, from dark purple through purple and dark pink to pink.
using Places = std::array<Point, 4>;
/// Side by side in the nucleus of G1, and the copies that S lays beside them.
inline const Places linedUp{at(-85, -38), at(-70, -38), at(-35, -34), at(-20, -33)};
inline const Places copiesLinedUp{at(-96, -38), at(-58, -38), at(-46, -34), at(-9, -33)};
/// Spread through the nucleus, once it has moved to the middle of the cell.
inline const Places spread{at(-38, -42), at(-13, -63), at(24, -7), at(47, -39)};
inline const Places copiesSpread{at(-51, -42), at(-1, -63), at(13, -6), at(59, -39)};

Nodes strands(Layer& cell, const Places& places);
/// Four strands to their four places.
Script glide(const Nodes& fourStrands, const Places& places, Millis delay, Millis time);
/// A tie across each chromosome's two threads, which stand at `places` and `copyPlaces`; `threads` are
/// four of them, one of each chromosome. Each tie is a ring whose far half lies under `beneath`, the lowest of
/// the eight threads in the cell.
SisterTies sisterTies(Layer& cell, const Nodes& threads, const Places& places, const Places& copyPlaces,
                      const Node& beneath);

struct Organelle {
    std::string_view name;
    Size source;
    Point home;
    Point copyPlace;
    std::string_view label;
    Size labelSource;
    Point labelPlace;
};
const std::array<Organelle, 5>& organelles();
/// Each organelle and its copy, apart.
Nodes organellePairs(Layer& cell);

/// The cell as G1 begins: nucleus, nucleolus, one centrosome and four strands, which it returns.
Nodes youngCell(Layer& cell, Point centrosomeAt = at(126, -37), Point nucleolusAt = at(4, -37));

/// The cell after S, without its organelles.
struct PlainCell {
    Node& membrane;
    Node& nucleus;
    Node& nucleolus;
    Node& centrosome;
    Node& upperCentrosome;
    Nodes strands;
    Nodes copies;
    SisterTies ties;
};
inline const Point nucleolusPlace = at(-29, 5);
inline const Point centrosomePlace = at(117, -38);
inline const Point upperCentrosomePlace = at(104, -65);
PlainCell plainCell(Layer& cell);
/// The same with everything still where S left it, the nucleus to the left.
PlainCell crowdedCell(Layer& cell, Point nucleolusAt, Point newCentrosomeAt);
/// Takes a crowded cell to the plain one. Over a second after `delay`, when all but the upper
/// centrosome has arrived.
Script spreadOut(const PlainCell& cell, const Nodes& clutter, Millis delay);

/// The x offsets of the sisters of the pink, dark pink, purple and dark purple pairs.
using SisterOffsets = std::array<double, 8>;
Nodes chromatids(Layer& cell, const SisterOffsets& offsets);
/// Pictures of the threads coiling up into the chromatids that `chromatids` places at `offsets`: for each step
/// between the two, one of each chromatid, in the same order; hidden.
std::vector<Nodes> condensingChromatids(Layer& cell, const SisterOffsets& offsets);
/// The pictures of `all` for the one chromatid `which`, step by step.
std::vector<Nodes> stepsOf(const std::vector<Nodes>& all, std::size_t which);
/// From dark purple to pink, which is the reverse of the chromatids.
Nodes centromeres(Layer& cell);
/// Where the tie that holds a pair of condensed sisters lies, across their waists under the bead of
/// `centromeres`: the waists leave a gap there, which the tie closes until the bead comes. Dark purple to pink.
Pose centromereTie(std::size_t pair);

} // namespace sporivex::mitosis::growing
