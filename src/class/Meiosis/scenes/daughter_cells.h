#pragma once

// The two cells that meiosis I makes, from telophase I to prophase II. Pink and orange go to the
// left cell, purple and blue to the right.

#include "class/Meiosis/scenes/setting.h"
#include "page/page.h"

#include <vector>

namespace sporivex::meiosis::daughters {

/// One of something for the left cell and one for the right.
template <class T> struct Sides { T left, right; };

struct Twins : Sides<Node&> {
    Nodes both() const { return {left, right}; }
};

/// One of something for each chromosome.
template <class T> struct Colours { T pink, purple, orange, blue; };

/// The four chromosomes, condensed or unwound.
struct Genome : Colours<Nodes> {
    Nodes all() const { return {pink, purple, orange, blue}; }
    /// Plays `motion` on each chromosome, taking it to its own place.
    Script glide(const Colours<Point>& places, const Motion& motion) const;
};

/// Where things lie in the resting cells, and how large: the lessons and the activities differ.
struct Layout {
    Sides<Point> cells, nuclei, nucleoli, asters;
    Size nucleolusSize;
    Colours<Point> chromosomes;
    Colours<Size> chromosomeSizes;
    /// The sister that kept its colour, and the one that crossed over, where their rows stand.
    Colours<Point> pureThreads, recombinantThreads;
    /// Where each chromosome's two threads are seen, lying against each other about this middle, and further from
    /// the other chromosome of their cell than from each other.
    Colours<Point> sisterPairs;
};

inline constexpr Layout inLessons{.cells = {at(-108, -31), at(78, -31)},
                                  .nuclei = {at(-106, -32), at(79, -32)},
                                  .nucleoli = {at(-93, -66), at(95, -63)},
                                  .asters = {at(-175, -31), at(146, -31)},
                                  .nucleolusSize = {71.2, 71.2},
                                  .chromosomes = {at(-118, -26), at(86, -22), at(-99, -22), at(67, -26)},
                                  .chromosomeSizes = {{69.75, 210.5}, {55.8, 168.4}, {55.8, 168.4}, {69.75, 210.5}},
                                  .pureThreads = {at(-115, -28), at(82, -25), at(-95, -26), at(61, -26)},
                                  .recombinantThreads = {at(-126, -28), at(91, -27), at(-104, -26), at(73, -26)},
                                  .sisterPairs = {at(-123, -28), at(90, -26), at(-97, -26), at(64, -26)}};

inline constexpr Layout inActivities{
    .cells = {at(-106, -26), at(75, -26)},
    .nuclei = {at(-103, -26), at(85, -29)},
    .nucleoli = {at(-95, 8), at(94, 6)},
    .asters = {at(-177, -32), at(146, -32)},
    .nucleolusSize = {89, 89},
    .chromosomes = {at(-96, -39), at(68, -21), at(-118, -19), at(89, -42)},
    .chromosomeSizes = {{87.885, 265.23}, {78.435, 236.88}, {78.435, 237.195}, {87.885, 265.23}},
    .pureThreads = {at(-91, -39), at(63, -25), at(-113, -20), at(85, -44)},
    .recombinantThreads = {at(-102, -39), at(73, -25), at(-124, -20), at(96, -44)},
    .sisterPairs = {at(-93, -39), at(65, -25), at(-122, -20), at(93, -44)}};

/// At the size at which the second spindles show the astral microtubules' picture, its rays are thin stubs. Over
/// it, in the same place and scale, lies this picture, which draws them at that size, with more rays round each
/// centrosome, in a taller box about the same middle; with " lit" after its name, in the highlight's light.
inline constexpr std::string_view secondSpindleAsters = "microtubule astral second spindle";
inline constexpr Size secondSpindleAstersSource{702.35, 240};

/// The centrosomes of the second spindles: at the far ends of the two cells, and where they face each other.
inline constexpr Sides<Point> outerPoles{at(-183, -31), at(154, -31)};
inline constexpr Sides<Point> innerPoles{at(-38, -30), at(6, -32)};
/// The chromosomes, spread out over the second spindles.
inline constexpr Colours<Point> onSpindles{at(-79, -64), at(54, 11), at(-138, 12), at(104, -62)};

/// Adds the parts of the cells to a page, each on top of what is there. A part that is given no
/// places takes those of the layout.
class Cells {
public:
    Cells(Layer& layer, const Layout& layout) : layer_(layer), layout_(layout) {}

    /// The one cell, with its furrow just begun and a centrosome at each end.
    Node& furrowed();
    Twins bodies();

    Twins nuclei() { return nuclei(layout_.nuclei); }
    Twins nuclei(const Sides<Point>& places);
    /// For each nucleus, four frames in which ever less is left of its envelope.
    Sides<Nodes> breakingEnvelopes();
    Twins nucleoli() { return nucleoli(layout_.nucleoli); }
    Twins nucleoli(const Sides<Point>& places);

    Genome chromosomes() { return chromosomes(layout_.chromosomes); }
    Genome chromosomes(const Colours<Point>& places);
    /// Each chromosome as two threads of chromatin, lying against each other and tied at the centromere: two
    /// joined sisters, one chromosome. The rows of the threads stand further apart, hidden; what shows is a
    /// thread of the same picture in each one's stead.
    Genome chromatin();

    /// Centrosomes with their short rays.
    Twins asters() { return asters(layout_.asters); }
    Twins asters(const Sides<Point>& places);
    Twins innerAsters();
    /// Bare pairs of centrioles.
    Twins centrosomes(const Sides<Point>& places);
    Twins innerCentrosomes(const Sides<Point>& places);
    /// The astral microtubules of both poles of each cell, each with the picture of its rays laid over it.
    Nodes astralFibers(std::string_view picture = "microtubule astral");

private:
    Twins twins(std::string_view picture, Size source, const Sides<Point>& places);

    Layer& layer_;
    const Layout& layout_;
};

/// A mask of what lies within a daughter cell's membrane.
inline constexpr std::string_view cellInside = "class/img_2_1/27f within.png";
/// The mask's pose that cuts a picture standing at `picture`, at `pictureScale` and turned by `degrees`, to the
/// inside of the membrane of a daughter cell standing at `cell`, scaled by `cellScale` on each axis.
Pose insideCell(Point picture, double pictureScale, Point cell, Point cellScale = {1, 1}, double degrees = 0);
/// Cuts each of `pictures` to the inside of the cell given for it, so that what it draws never runs over
/// the membrane or out of the cell; each is in the pose given for it, and the cell's scale is 1.
Nodes keptInside(const Nodes& pictures, const std::vector<Point>& cells);

/// Each chromosome's two threads, without the ties between them.
Nodes bareThreads(const Genome& threads);
/// The ties that hold each chromosome's two threads together.
Nodes tiesOf(const Genome& threads);
/// For each moment of the threads' winding up into the chromosomes, a picture of each of the eight where its thread
/// stands, hidden. Shown the other way round, they unwind the chromosomes into the threads.
std::vector<Nodes> addCondensingThreads(Layer& page, const Genome& threads);
/// Keeps each tie on its pair's centromere while those pictures are shown in turn over `time`, winding the threads
/// up into the lessons' chromosomes if `windsUp`, or unwinding them: the tie goes with the centromere from picture
/// to picture, as wide as the pair, and ends where it stood at the start (with the threads) or on the chromosome.
Script tiesThroughWinding(const Genome& threads, bool windsUp, Millis time);

} // namespace sporivex::meiosis::daughters
