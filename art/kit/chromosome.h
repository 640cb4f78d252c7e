#pragma once

#include "kit/palette.h"
#include "studio/canvas.h"

namespace sporivex::art {

/// Where the centromere and the dark bands lie. Homologs share one.
struct Banding {
    /// From 0 at the start of the spine to 1 at its end.
    double centromere = 0.35;
    /// Each number gives another pattern of bands.
    unsigned pattern = 1;
    int bands = 5;
};

/// A stretch of a chromatid in another colour: a gene, or what a crossover brought.
struct Stretch {
    double from = 0;
    double to = 0;
    Color color;
};

struct ChromatidStyle {
    Color color = palette::purple;
    double width = 11;
    Banding banding;
    std::vector<Stretch> stretches;
    /// Off where a centromere is laid over the chromatid, or over two sisters.
    bool showsCentromere = true;
    /// The share of its width that it loses at the centromere, and how far along the arms that is felt.
    double pinch = 0.42;
    double pinchReach = 1;
};

/// One condensed chromatid whose tips are the ends of `spine`.
void chromatid(Canvas& c, const Path& spine, const ChromatidStyle& style);
/// The outline that `chromatid` fills, for a highlight or a ghost.
Path chromatidOutline(const Path& spine, const ChromatidStyle& style);
void centromere(Canvas& c, Point centre, Size size, double degrees = 0);

/// The spine of one of two sisters that meet at the centromere and splay towards their tips.
/// `side` is -1 for the left sister and 1 for the right.
Path sisterSpine(Point centre, double length, const ChromatidStyle& style, int side);
/// An upright duplicated chromosome: two sisters and the centromere that joins them.
void duplicatedChromosome(Canvas& c, Point centre, double length, const ChromatidStyle& left,
                          const ChromatidStyle& right);
void duplicatedChromosome(Canvas& c, Point centre, double length, const ChromatidStyle& both);

/// A band of cohesin round two sisters that lie side by side, seen a little from above: an ellipse about the
/// origin, `radii` across and deep, traced in `steps` from its right end round its near side, the lower half from
/// 0 to 0.5, and back round its far side.
Path cohesinBand(Size radii, int steps = 120);

struct ChromatinStyle {
    Color color = palette::purple;
    /// Of the coil and of the thread.
    double width = 9;
    double thread = 2.2;
    /// How far the coil advances in one turn.
    double pitch = 8;
    unsigned seed = 1;
    std::vector<Stretch> stretches;
};

/// A loosely coiled thread along `spine`.
void chromatin(Canvas& c, const Path& spine, const ChromatinStyle& style);

struct HelixStyle {
    double width = 30;
    Color strand = palette::purple;
    Color otherStrand = hex(0x6FC3F5);
    /// Each base edged in a darker shade of its own colour, so that the pale ones read on a white ground.
    bool edgedBases = false;
};

/// The DNA double helix along `axis`, with its base pairs.
void doubleHelix(Canvas& c, const Path& axis, const HelixStyle& style = {});

} // namespace sporivex::art
