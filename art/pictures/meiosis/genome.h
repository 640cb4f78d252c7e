#pragma once

// The mite's four chromosomes and their eight chromatids. Every picture of them is drawn from
// here, so that a student can follow each chromatid by its colours from the crossover to its gamete.

#include "kit/chromosome.h"

#include <array>

namespace sporivex::art::meiosis {

/// What two homologs share. Places run from 0 at the tip of the short arm, which is uppermost.
struct Pair {
    Banding banding;
    /// As a share of the long pair's.
    double length = 1;
    /// From here to the tip of the long arm, the two inner chromatids are swapped.
    double crossover = 0.7;
};

inline constexpr Pair longPair{{.centromere = 0.4, .pattern = 3, .bands = 7}, 1, 0.63};
inline constexpr Pair shortPair{{.centromere = 0.47, .pattern = 8, .bands = 5}, 0.74, 0.66};
/// How far the short pair's "chN" pictures, and the threads that wind up into them, stand off the middle of their
/// boxes towards the homolog's side.
inline constexpr double shortPairLean = 2.8;

struct Chromosome {
    Pair pair;
    Color color;
    Color homologColor;
    /// Where its homolog stands in the tetrad, and so which sister crosses over: -1 left, 1 right.
    int innerSide = 1;
};

// Blue and orange come from the father, pink and purple from the mother.
inline constexpr Chromosome blue{longPair, palette::blue, palette::pink, 1};
inline constexpr Chromosome pink{longPair, palette::pink, palette::blue, -1};
inline constexpr Chromosome purple{shortPair, palette::darkPurple, palette::orange, 1};
inline constexpr Chromosome orange{shortPair, palette::orange, palette::darkPurple, -1};

struct Chromatid {
    Chromosome of;
    bool isRecombinant = false;
};

constexpr Chromatid pure(const Chromosome& chromosome) { return {chromosome, false}; }
constexpr Chromatid recombinant(const Chromosome& chromosome) { return {chromosome, true}; }

// Each family of pictures has its own numbering; picture N is entry N - 1.

/// "chN" and "crossedover chN".
inline constexpr std::array chromosomes{blue, orange, purple, pink};
/// "chNa".
inline constexpr std::array partedChromosomes{blue, pink, orange, purple};
/// "chromatid N" and "anaphase2 cN".
inline constexpr std::array chromatids{recombinant(orange), pure(blue),   pure(pink),
                                       recombinant(purple), pure(orange), recombinant(blue),
                                       recombinant(pink),   pure(purple)};
/// The box of a "chromatid N", which lies down with its short arm to the right, and where in it the rod of each
/// lies, in page units once the page has stood it up. Each has just left a chromosome that stands beside it, and
/// lies where that chromosome's sister lay, as near as the box allows, so that the arms which do not change lie
/// on themselves while the one fades into the other; the daughter chromosomes straighten onto the same places.
inline constexpr Size chromatidBox{200.9 / 4, 35.7 / 4};
inline constexpr std::array<Point, 8> chromatidOffsets{
    {{1.1, 1}, {-0.9, 0}, {-0.1, 0}, {-1.55, 3}, {-1.55, 1}, {-0.9, 0}, {0.1, 0}, {1.1, 2}}};
/// How long the rod of a "chromatid N" of that pair is.
constexpr double chromatidRodLength(const Pair& pair) { return (chromatidBox.width - 1.2) * pair.length; }
/// "chromatinN".
inline constexpr std::array threads{pure(blue),        pure(orange),        pure(purple),      pure(pink),
                                    recombinant(blue), recombinant(orange), recombinant(pink), recombinant(purple)};

/// For the kit's `chromatid`, along a spine that starts at the tip of the short arm.
ChromatidStyle styleOf(const Chromatid& which, double width);
/// The width that suits a chromatid of that length: 6.4 for a long one of 51, 5.4 for a short one of 38.
double widthOf(const Pair& pair, double length);
/// The kit's `chromatid` in a faint light, which keeps the dark colours clear of the dark stage.
void rimmedChromatid(Canvas& c, const Path& spine, const ChromatidStyle& style);

enum class Crossover : unsigned char { before, after };

/// One sister of an upright chromosome: `side` is -1 for the left and 1 for the right.
Path uprightSpine(const Pair& pair, Point centre, double length, int side);
/// Two sisters along any two spines that meet at their centromere.
void sisters(Canvas& c, const Chromosome& which, Crossover stage, const Path& left, const Path& right,
             double width);
/// An upright duplicated chromosome, a third as wide as it is long.
void chromosome(Canvas& c, const Chromosome& which, Crossover stage, Point centre, double length);
/// Whether the strands of a chiasma lie over whole chromatids, or over a gap where the page cuts the inner
/// chromatids beneath away round the crossing.
enum class Strands : unsigned char { over, overACut };
/// Where the pages that show the long pair's crossing over a wide gap cut away its inner chromatids: from just
/// below the centromere past the tip of the long arm, as shares of a chromatid's length from the tip of the short
/// arm. The strands lie on the chromatids at both ends, so that they hide the cut's edges.
inline constexpr double crossingCutFrom = 0.5;
inline constexpr double crossingCutTo = 1.03;
/// Where two upright crossed-over homologs `apart` from each other, each `length` long and `left` of the two to
/// the left, stay linked: their inner chromatids cross between them, each changing colour where they cross, so
/// that below the crossing each homolog is one colour, its own. With less than a whole `swing`, the crossed-over
/// ends lie only that share of the way over, as the crossing forms. Over a cut, the inner chromatids are drawn
/// `filled` into it, from not at all to wholly.
/// How a crossing forms as `swing` grows: its crossed-over ends swing across from straight down their own homologs,
/// or the crossing slides up from their tips to the crossover over a picture beneath that draws them straight.
enum class Forming : unsigned char { swings, slidesUp };
void chiasma(Canvas& c, const Chromosome& left, const Chromosome& right, double apart, double length,
             Strands strands = Strands::over, double swing = 1, double filled = 0,
             Forming forming = Forming::swings);
/// How thick a coil's thread is, and how far it advances in a turn, as shares of the coil's width.
struct Tightness {
    double thread = 0.28;
    double pitch = 0.82;
};
/// A chromatid unwound along `spine`, in a coil of that width: as loose as chromatin, unless it is still winding.
void unwound(Canvas& c, const Chromatid& which, const Path& spine, double width, Tightness tightness = {});
/// The coil of a "chromatinN" of that chromosome, in its picture: as wide as its box allows, so that where the
/// lessons set a thread's copy beside it the two sisters touch along their whole length, and with its turns as far
/// apart as the copy lies along it, so that the turns of the two lie side by side.
struct ThreadCoil {
    double width;
    Tightness tightness;
};
ThreadCoil threadCoilOf(const Chromosome& which);
/// The box of a "chromatinN" of that chromosome, and the line that its coil winds along there, about the box's
/// middle.
Size threadBox(const Chromosome& which);
Path threadSpine(const Chromatid& which, Size box);

} // namespace sporivex::art::meiosis
