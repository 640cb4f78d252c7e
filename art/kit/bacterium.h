#pragma once

// The parts of a bacterium. A rod lies along the x axis, about the origin; `Canvas::at` turns and places it.

#include "kit/palette.h"
#include "studio/canvas.h"

#include <functional>
#include <optional>

namespace sporivex::art {

namespace palette {
inline constexpr Color capsule = hex(0x74BE6B);
inline constexpr Color bacterialDna = hex(0x9168DD);
} // namespace palette

/// A rod-shaped cell: from the outside in, a capsule, a wall, a membrane and the cytoplasm.
struct Rod {
    Size size;
    double capsule = 8;
    double wall = 5.5;
    double membrane = 5;
    Color color = palette::capsule;
    /// From 0, whole, through a cross wall that grows inward, to 1, two cells.
    double division = 0;
    /// The area about the centre over which the grains of the cytoplasm and the ribosomes are strewn, when it is
    /// not the cell's own box. A cell that grows through several pictures gives the box of its largest size, so
    /// that what it already held stays exactly where it was and only the new room fills.
    std::optional<Size> strewnOver;

    /// How far inside the cell's surface a point lies; negative outside.
    double depthOf(Point point) const;
    /// The line at that depth. It has two contours once the middle has closed.
    Path outline(double depth = 0) const;
    double envelope() const { return capsule + wall + membrane; }
};

/// The cell seen from outside.
void wholeRod(Canvas& c, const Rod& rod);
/// The wall, the membrane and the empty cytoplasm, to lay over a whole rod.
void cutFace(Canvas& c, const Rod& rod);
/// The cell cut open, and empty.
void openRod(Canvas& c, const Rod& rod);

/// The short hairs all around a rod, each from its root to its tip.
std::vector<Path> piliOf(const Rod& rod, double length);
/// Hairs and flagella are drawn before their cell, which covers their roots.
void pili(Canvas& c, const std::vector<Path>& hairs, double width, Color color = palette::capsule);
/// The waves of a flagellum that trails along `course`.
Path flagellumAlong(const Path& course, double waves, double sway);
void flagellum(Canvas& c, const Path& path, double width, Color color = palette::capsule);

void ribosome(Canvas& c, Point centre, double radius);
/// Ribosomes strewn through the cytoplasm wherever `isFree` allows. More `tries` add to the same ones.
void ribosomes(Canvas& c, const Rod& rod, int tries, double radius, const std::function<bool(Point)>& isFree);
/// The same, `isFree` told also the number of the try, so that a picture can keep the later ones out of a region.
void ribosomes(Canvas& c, const Rod& rod, int tries, double radius, const std::function<bool(Point, int)>& isFree);

/// The colours of a loop's two strands. Both strands of a parent loop are old, and drawn alike; each copy keeps one
/// of them and is given a new strand in a colour of its own, so that in every loop the old strand can be told from
/// the new one, and the two loops read as the same kind of loop.
struct DnaStrands {
    static constexpr Color oldStrand = hex(0x6A3FC2);
    Color first = oldStrand;
    Color second = oldStrand;

    static DnaStrands keepingFirst() { return {.second = newStrand}; }
    static DnaStrands keepingSecond() { return {.first = newStrand}; }
    static constexpr Color newStrand = hex(0x3FB6E8);
};

/// A closed loop of DNA along `course`, its two strands wound about each other. One that `liesOver` another casts
/// a shadow on it and has a wider casing, so that where the two cross it reads as passing over the other, and the
/// two as two loops, not a knot.
void dnaLoop(Canvas& c, const Path& course, double width, const DnaStrands& strands = {}, bool liesOver = false);
/// The copy of a loop along `course`, each point `t` of the loop matched by the copy's point at `placeOf(t)`: it is
/// twisted as the loop is, half turn for half turn, `scale` the loop's width, and, unless `liesOver` is 0, lies
/// over what is beneath it as `dnaLoop` draws a loop that does; between 0 and 1 its casing and shadow are that much
/// of the way from a plain loop's to those of one that lies over another.
void loopCopy(Canvas& c, const Path& course, double width, const std::function<Point(double)>& placeOf,
              double scale, const DnaStrands& strands, double liesOver = 1);
/// A closed loop along `course`, held to the membrane at `heldAt`, being copied from there both ways round. As
/// `progress` rises from 0 to 1 the copying runs round the loop, and is done at `copiedBy`; along the copied
/// stretch the loop keeps one old strand and has a new one, and the copy, which has the other old strand and a
/// new one, comes away from the loop behind each fork and draws in, by the end, to where `loopCopy` draws it
/// with `copyPlace` and `copyScale`. Behind each fork the copy comes away from the loop to lie beside it over
/// `forkLength` loop widths. Answers where the copy's point at the origin lies, where its anchor goes.
Point copyingLoop(Canvas& c, const Path& course, double width, Point heldAt,
                  const std::function<Point(double)>& copyPlace, double copyScale, double progress, double copiedBy,
                  double forkLength = 2.2);
/// The chromosome in the paler region that it occupies: one ring, thrown into loops that twist up on themselves.
/// As `coiling` falls from 1, the ring widens and the loops shorten and unwind. Where the chromosome is `heldAt` a
/// point of the membrane, one more loop runs out to it. Given `strands`, its thread shows both strands in their
/// colours, so that a copied loop keeps its old and new strands apart once it has coiled up. Fully coiled, paler
/// loops show behind, unless `loopsBehind` is false.
void nucleoid(Canvas& c, Point centre, Size size, double thread, double coiling = 1,
              std::optional<Point> heldAt = {}, const std::optional<DnaStrands>& strands = {},
              bool loopsBehind = true);
/// The ring from which the loops of a nucleoid at `coiling` stand out.
Path nucleoidRing(Point centre, Size size, double coiling);
/// The nucleoid at `coiling` laid out, as `opened` rises from 0 to 1, onto the plain ring `loop`: its ring moves
/// onto the loop, its loops draw in and fade, gone once it has opened `drawnInBy` of the way, and at 1 only one
/// thread is left, lying along `loop`. Fully coiled, paler loops show behind, unless `loopsBehind` is false. A
/// nucleoid that `growsOut` of the loop, as `opened` falls, has its coils whole from the first and soon long.
void openingNucleoid(Canvas& c, Point centre, Size size, double thread, double coiling, const Path& loop,
                     double opened, std::optional<Point> heldAt = {}, const std::optional<DnaStrands>& strands = {},
                     double drawnInBy = 1, bool loopsBehind = true, bool growsOut = false);

/// The nucleoid loosening, as `share` rises from 0 to 1, from `coiling` 1 to 0.5: its ring widens, and one loop at
/// a time the tight loops draw in while the looser ones grow out between them. It has no loops behind, like the
/// coiled nucleoid that it starts from. Given `strands`, its thread shows both strands, as `nucleoid` draws them.
void looseningNucleoid(Canvas& c, Point centre, Size size, double thread, double share,
                       const std::optional<DnaStrands>& strands = {});

/// The stretch of each of a plasmid's strands that is there, in degrees clockwise from the right.
struct PlasmidStrands {
    double innerFrom = 0;
    double innerTo = 360;
    double outerFrom = 0;
    double outerTo = 360;
};

/// A ring of two strands with their base pairs; `radius` is that of the outer strand.
void plasmid(Canvas& c, Point centre, double radius, const PlasmidStrands& strands = {});
/// The outer strand of a plasmid of that radius, pulled out along `path`, its bases evenly spaced along it; its
/// start cut square where another picture of the strand runs on into it from beneath.
void looseStrand(Canvas& c, const Path& path, double radius, Ends start = Ends::round);
/// How far apart the bases of such a strand of that length lie.
double looseStrandBaseSpacing(double length, double radius);
/// The same strand with its bases at the points `basesAt` (0 to 1) of `path`, so that it can keep in step with the
/// bases of a strand that it runs on into.
void looseStrand(Canvas& c, const Path& path, double radius, const std::vector<double>& basesAt);

/// A lumpy, folded protein.
void proteinGlobule(Canvas& c, Point centre, double radius, Color color, double degrees = 0);

} // namespace sporivex::art
