// Homologs, tetrads and the crossover in close-up, with their labels.

#include "kit/signs.h"
#include "pictures/meiosis/genome.h"
#include "studio/album.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace sporivex::art::meiosis {
namespace {

constexpr Color complexGreen = hex(0x7FCB4F);

/// Words on a pill as wide as the picture, where the kit's pill would not fit.
void tightPill(Canvas& c, std::string_view words, double y, double size) {
    c.fill(Path::capsule({0, y}, {c.size().width - 0.4, size * 1.4}), white);
    c.text(words, {0, y}, {size, palette::ink});
}

/// An upright arrow from `start` whose tip touches the top or the bottom edge of the picture, as near to its
/// target as the picture reaches; the outline round the head is kept inside.
void arrowToEdge(Canvas& c, Point start, bool isDown, double width) {
    const double inset = (1 + std::min(1.6, width * 0.25)) / 2;
    const double tip = isDown ? c.box().bottom - inset : c.box().top + inset;
    arrow(c, Path::line(start, {start.x, tip}), width);
}

void sexSign(Canvas& c, Sex sex) {
    const bool isFemale = sex == Sex::female;
    const Path sign =
        isFemale ? Path::circle({1.4, -5}, 6.4) + Path::svg("M1.4,1.4 L1.4,13 M-3.4,8 L6.2,8")
                 : Path::circle({-1.5, 3}, 6.4) + Path::svg("M3,-1.5 L10,-8.5 M3.5,-8.7 L10.2,-8.7 L10.2,-2");
    c.stroke(sign, isFemale ? palette::darkPink : palette::blue, 2.6);
}

struct Gene {
    double place;
    const char* fathers;
    const char* mothers;
};

/// Two homologs with each gene marked on both, and its alleles written beside them.
void homologsCompared(Canvas& c, const Chromosome& fathers, const Chromosome& mothers, Point left, Point right,
                      double length, const std::vector<Gene>& genes) {
    const double width = widthOf(fathers.pair, length);
    const double reach = width * 1.3;
    chromosome(c, fathers, Crossover::before, left, length);
    chromosome(c, mothers, Crossover::before, right, length);
    for (const Gene& gene : genes) {
        const Point down{0, (gene.place - 0.5) * length};
        c.dashed(Path::line(left + down + Point{reach + 2, 0}, right + down - Point{reach + 1, 0}), palette::ink,
                 0.9, 2, 2.6);
        for (const Point centre : {left, right}) {
            for (const int side : {-1, 1}) {
                const Point locus = uprightSpine(fathers.pair, centre, length, side).at(gene.place);
                c.shape(Path::capsule({locus.x, centre.y + down.y}, {width + 1, 3.6}), white, palette::ink, 0.6);
            }
        }
        c.text(gene.fathers, left + down - Point{reach + 8, 0}, {13, palette::ink});
        c.text(gene.mothers, right + down + Point{reach + 8, 0}, {13, palette::ink});
    }
    brace(c, {left.x - reach, -75}, {right.x + reach, -75}, -7, palette::ink, 1.2);
    c.text("Homologous pair", {(left.x + right.x) / 2, -90}, {12, palette::ink});
    sexLabel(c, Sex::male, "Father", {left.x, 50}, 10);
    sexLabel(c, Sex::female, "Mother", {right.x, 50}, 10);
}

void allelesCompared(Canvas& c) {
    const auto page = c.onPage({-14, -16});
    homologsCompared(c, blue, pink, {-119, -21}, {-44, -21}, 103,
                     {{0.12, "A", "a"}, {0.56, "B", "B"}, {0.86, "d", "D"}});
    homologsCompared(c, orange, purple, {24, -13}, {87, -13}, 81, {{0.15, "e", "e"}, {0.86, "G", "g"}});
}

/// A rail along each homolog, and filaments from both whose heads interlock down the middle like a zipper, from
/// `top` to `bottom`, in `teeth` filaments that take turns from either side; `railAt` gives where each rail lies
/// across at a height, on the side -1 or 1, and `middle` where the heads meet.
void synaptonemalZipper(Canvas& c, double top, double bottom, int teeth, double middle,
                        const std::function<double(double side, double y)>& railAt) {
    const Color edge = darker(complexGreen, 0.62);
    const auto toothY = [&](int i) { return std::lerp(top, bottom, i / (teeth - 1.0)); };
    for (int i = 0; i < teeth; ++i) {
        const double side = i % 2 == 0 ? -1 : 1;
        const double y = toothY(i);
        for (const double phase : {0, 180}) {
            c.rope(Path::trace([&](double t) {
                       return Point{std::lerp(railAt(side, y), middle + side * 6, t),
                                    y + polar(1.2, phase + 1260 * t).y};
                   }),
                   phase == 0 ? darker(complexGreen, 0.15) : lighter(complexGreen, 0.15), 1.8);
        }
    }
    const Path spine = Path::box({middle - 16, top - 7, middle + 16, bottom + 7}, 8);
    c.shape(spine, darker(complexGreen, 0.5), edge, 1.4);
    const Path tooth =
        Path::svg("M-16,-3.2 L0,-2.4 C3,-5.6 10,-5.6 10,0 C10,5.6 3,5.6 0,2.4 L-16,3.2 Q-19,0 -16,-3.2 Z");
    for (int i = 0; i < teeth; ++i) {
        const auto placed = c.at({middle, toothY(i)}, 0, Point{i % 2 == 0 ? 1.0 : -1.0, 1});
        c.shape(tooth, Paint::downward(tooth.bounds(), lighter(complexGreen, 0.65), complexGreen), edge, 0.8);
    }
    for (const double side : {-1.0, 1.0}) {
        for (double y = bottom + 2; y >= top - 4; y -= 6.4) {
            const auto placed = c.at({railAt(side, y), y}, side * 24);
            const Path bead = Path::oval({}, {10.6, 7.6});
            c.shape(bead, Paint::lit(bead.bounds(), darker(complexGreen, 0.12)), edge, 0.8);
        }
    }
}

/// The zipper as the close-up of the long pair shows it while it forms, between the arms below the centromere.
void synaptonemalComplexCloseUp(Canvas& c) {
    constexpr double top = -61;
    // The rails follow the chromatids, which draw back towards their centromeres, sharply so near the top.
    // The pink homolog stands a little further out, and bows more, than the blue one on the pages that show this.
    synaptonemalZipper(c, top, 67, 15, 4, [](double side, double y) {
        const double up = std::max(0.0, y / top);
        return side > 0 ? 74 + 12 * std::pow(up, 2) : -(69.5 + 3.6 * std::pow(up, 2) + 11 * std::pow(up, 6));
    });
}

/// Where the inner edge of the inner chromatid of an upright homolog lies across, at `t` along it from the tip of
/// its short arm: the homolog stands at `centre`, `length` long, and its partner lies on its side `side`.
double innerEdge(Point centre, double length, double side, double t) {
    const double width = widthOf(longPair, length);
    return uprightSpine(longPair, centre, length, static_cast<int>(side)).at(t).x + side * width / 2;
}

/// The whole zipper between two upright homologs of the long pair, `apart` from each other about the middle and
/// `length` long, from near the tips of their short arms to near those of their long ones, drawn at `size` of the
/// close-up's: its rails lie along the inner edges of the inner chromatids, a little in from them.
void wholeZipper(Canvas& c, double apart, double length, double size, int teeth, double inset) {
    const auto scaled = c.at({}, 0, size);
    const Point blueAt{-apart / 2, 0};
    const Point pinkAt{apart / 2, 0};
    const auto tAt = [&](double y) { return std::clamp(y * size / length + 0.5, 0.0, 1.0); };
    synaptonemalZipper(c, -0.44 * length / size, 0.45 * length / size, teeth, 0, [&](double side, double y) {
        const double t = tAt(y);
        const double x = side < 0 ? innerEdge(blueAt, length, 1, t) : innerEdge(pinkAt, length, -1, t);
        return x / size - side * inset;
    });
}

/// The complex as the activities show it: a ladder of protein down the seam between the two homologs of a pair, a
/// rail of beads along each homolog and a rung from each bead across to the one beside it on the other homolog,
/// with a bright knot in the middle where the two halves of the rung interlock. The pages show it in two pictures
/// for each pair: "complex", which they fade in where the student taps, over the lower arms, and one that draws
/// the rest of the ladder along the pair's whole length. Each rung stands clear of the next, so that the two
/// pictures share no rung and fade together without a seam or a doubled rung.
namespace ladder {

/// In the frame of "complex", which the pages show at these scales, centred so, for the long and the short pair.
constexpr double seam = 8.3;
constexpr double pitch = 13;
constexpr double halfWidth = 15;
/// The rungs that "complex" itself draws, counted from its middle; the pair's own picture draws the others.
constexpr int firstInComplex = -5;
constexpr int lastInComplex = 3;

struct Pair {
    /// Where the page shows "complex", and at what scale.
    Point complex;
    double scale;
    /// From the tip of the short arms to the tip of the long ones, on the page.
    double top;
    double bottom;
    /// Where the page shows the picture of the rest.
    Point rest;
};
constexpr Pair longPair{{8, -22}, 0.225, -92.4, 0.4, {10, -46}};
constexpr Pair shortPair{{-74, -9}, 0.2, -68.4, 4.4, {-72, -32}};

void rung(Canvas& c, double y) {
    const Color edge = darker(complexGreen, 0.62);
    const Path bar = Path::line({seam - halfWidth, y}, {seam + halfWidth, y});
    c.stroke(bar, edge, 6.4);
    c.stroke(bar, lighter(complexGreen, 0.25), 3.4);
    for (const double side : {-1.0, 1.0}) {
        const Path bead = Path::oval({seam + side * halfWidth, y}, {12, 10.6});
        c.shape(bead, Paint::lit(bead.bounds(), complexGreen), edge, 1.6);
    }
    const Path knot = Path::oval({seam, y}, {7.6, 7.6});
    c.shape(knot, Paint::lit(knot.bounds(), lighter(complexGreen, 0.5)), edge, 1.4);
}

/// What "complex" draws: the rungs over the lower arms, where the student taps.
void inComplex(Canvas& c) {
    for (int i = firstInComplex; i <= lastInComplex; ++i) rung(c, i * pitch);
}

/// The rest of the pair's ladder, up to the tips of its short arms and down to those of its long ones.
void rest(Canvas& c, const Pair& pair) {
    const auto page = c.onPage(pair.rest);
    const auto frame = c.at(pair.complex, 0, pair.scale);
    const double inset = 3.5 / pair.scale;
    const auto first =
        static_cast<int>(std::ceil((pair.top - pair.complex.y) / pair.scale / pitch + inset / pitch));
    const auto last =
        static_cast<int>(std::floor((pair.bottom - pair.complex.y) / pair.scale / pitch - inset / pitch));
    for (int i = first; i <= last; ++i)
        if (i < firstInComplex || i > lastInComplex) rung(c, i * pitch);
}

} // namespace ladder

enum class Step : unsigned char { paired = 1, crossed, rejoined, parted };

/// One panel of a crossover: the long pair, drawn slimmer than elsewhere to fit.
void crossoverPanel(Canvas& c, Step step) {
    constexpr double length = 134;
    constexpr double width = 13.8;
    constexpr double middle = -8;
    constexpr double apart = 19;
    constexpr double splay = 9.2;
    const auto placeAt = [](double x, double t) { return Point{x, middle + (t - 0.5) * length}; };
    const auto fromAxis = [](double t) {
        return splay - 5.3 * std::exp(-std::pow((t - longPair.banding.centromere) / 0.11, 2));
    };
    /// `side` is -1 for the blue homolog and 1 for the pink.
    const auto outer = [&](double side) {
        return Path::trace([&](double t) { return placeAt(side * (apart + fromAxis(t)), t); });
    };
    const auto inner = [&](double side) {
        return Path::trace([&](double t) {
            const double past = (t - longPair.crossover) / 0.095;
            const double share = step == Step::crossed ? -std::tanh(past) : 1;
            return placeAt(side * (apart - fromAxis(t)) * share, t);
        });
    };

    card(c, c.box(0.5), 7);
    // Through pachytene the synaptonemal complex zips the homologs together along their whole length while they
    // cross over: a ladder in the narrow seam between their inner chromatids, beneath them.
    {
        const Color edge = darker(complexGreen, 0.62);
        const double top = placeAt(0, 0.05).y;
        const double bottom = placeAt(0, 0.96).y;
        for (double y = top; y <= bottom; y += 3.4) {
            const double t = (y - middle) / length + 0.5;
            const double reach = apart - fromAxis(t) - width / 2 + 1.4;
            const Path rung = Path::line({-reach, y}, {reach, y});
            c.stroke(rung, edge, 1.5);
            c.stroke(rung, lighter(complexGreen, 0.2), 0.8);
        }
        const Path band = Path::box({-1.3, top - 1.5, 1.3, bottom + 1.5}, 1.3);
        c.shape(band, darker(complexGreen, 0.3), edge, 0.6);
    }
    const Point chiasma = placeAt(0, longPair.crossover);
    const Crossover stage = step >= Step::rejoined ? Crossover::after : Crossover::before;
    {
        const auto chromosomes = c.sheet();
        sisters(c, pink, stage, inner(1), outer(1), width);
        sisters(c, blue, stage, outer(-1), inner(-1), width);
        if (step == Step::rejoined) c.erase(Path::box(Rect::around(chiasma, {37, 13})));
    }
    if (step == Step::crossed) {
        highlight(c, Path::circle(chiasma, 13));
        c.dashed(Path::line(chiasma + Point{0, 15}, {0, c.box().bottom - 2}), palette::gold, 1.4, 2.4, 3);
    } else if (step == Step::rejoined) {
        // Each broken end is about to join the other homolog's stump.
        for (const double side : {-1.0, 1.0}) {
            const Point gap = chiasma + Point{side * (apart - splay), 0};
            arrow(c, Path::line(gap + Point{0, 12}, gap + Point{0, -5.5}), 4.2);
        }
    }

    constexpr std::array names{"Pair", "Cross", "Rejoin", "Result"};
    const auto number = static_cast<std::size_t>(step);
    c.fill(Path::circle({-11, 69}, 6.6), palette::gold);
    c.text(std::to_string(number), {-11, 69}, {10.5, palette::ink});
    c.text(names.at(number - 1), {4, 69}, {10.5, white, 0});
}

// The crossed-over long pair, from the centre of its picture.
constexpr double tetradLength = 152;
constexpr double homologsApart = 38.5;
constexpr double outerChromatid = 53;
constexpr double innerChromatid = 24;

void recombinedTetrad(Canvas& c) {
    chromosome(c, blue, Crossover::after, {-homologsApart, 0}, tetradLength);
    chromosome(c, pink, Crossover::after, {homologsApart, 0}, tetradLength);
}

/// A soft gold light round two of the tetrad's chromatids, the inner two or the outer two, for a picture laid
/// under it: only the rim of light shows, along the chromatids that a bracket names.
void chromatidsLit(Canvas& c, bool inner) {
    for (const Chromosome& which : {blue, pink}) {
        const int side = inner ? which.innerSide : -which.innerSide;
        const Path spine = uprightSpine(longPair, {-which.innerSide * homologsApart, 0}, tetradLength, side);
        c.glow(chromatidOutline(spine, styleOf(pure(which), widthOf(longPair, tetradLength))), palette::gold, 7);
    }
}

/// Two prongs that end at `tips`, joined at `bar`, with a stem that goes on to `stem`.
void bracket(Canvas& c, double halfWidth, double tips, double bar, double stem, double width) {
    c.stroke(Path::polyline({{-halfWidth, tips}, {-halfWidth, bar}, {halfWidth, bar}, {halfWidth, tips}}) +
                 Path::line({0, bar}, {0, stem}),
             palette::gold, width);
}

/// A bracket with a target on it, where its label is to be dropped. Each prong reaches up to the end of its
/// chromatid and stops there in a dot, so that the bracket names only the two that it points at.
void dropBracket(Canvas& c) {
    constexpr Point target{0, 1};
    constexpr double tips = -9.2;
    bracket(c, outerChromatid - 1, tips, target.y, target.y, 3.4);
    for (const double side : {-1.0, 1.0})
        c.fill(Path::circle({side * (outerChromatid - 1), tips}, 2.9), palette::gold);
    c.shape(Path::circle(target, 9.4), palette::panel, palette::gold, 3);
    c.fill(Path::circle(target, 4), palette::gold);
}

void recombinantLabels(Canvas& c) {
    const auto page = c.onPage({-20, -34});
    const auto tetrad = c.at({-25, -42});
    for (const Chromosome& which : {blue, pink}) {
        const Path spine =
            uprightSpine(longPair, {-which.innerSide * homologsApart, 0}, tetradLength, which.innerSide);
        c.glow(chromatidOutline(spine, styleOf(recombinant(which), widthOf(longPair, tetradLength))), palette::gold,
               6);
    }
    // Each foot reaches its chromatid and ends in a dot, so that the lower bracket names only the outer two.
    const auto namesTwo = [&c](double halfWidth, double tips, double bar, double stem) {
        bracket(c, halfWidth, tips, bar, stem, 1.8);
        for (const double side : {-1.0, 1.0}) c.fill(Path::circle({side * halfWidth, tips}, 2.4), palette::gold);
    };
    namesTwo(innerChromatid, -76, -85, -92);
    pill(c, "Recombinant", {0, -98}, 12);
    namesTwo(outerChromatid, 77, 88, 96);
    pill(c, "Non-recombinant", {0, 103}, 12);
}

const Album crossingOver("class/img_2_1/", [](Album& album) {
    album.add("male", quarter(99, 131), [](Canvas& c) { sexSign(c, Sex::male); });
    album.add("female", quarter(78, 131), [](Canvas& c) { sexSign(c, Sex::female); });
    album.add("sourcce18", quarter(1368, 864), allelesCompared);

    album.add("sisterBracket", quarter(182, 131), [](Canvas& c) {
        brace(c, {-13, -15}, {19, -15}, 7, palette::ink, 1.2);
        c.text("Sister", {1, -1.5}, {9.5, palette::ink});
        const auto narrowed = c.at({}, 0, {0.9, 1});
        c.text("chromatids", {0, 9}, {9.5, palette::ink});
    });
    album.add("HomologousBracket", quarter(440, 104), [](Canvas& c) {
        brace(c, {-43, 12}, {49, 12}, -7, palette::ink, 1.2);
        c.text("Homologous pair", {3, -4}, {12, palette::ink});
    });
    album.add("description15", quarter(439.5, 201.75), [](Canvas& c) {
        // Where it is shown, the label lies across the envelope: on a pale edging, so that the envelope's line
        // stops short of it and the label reads as laid over it.
        brace(c, {-24, -23}, {27, -23}, 7, sheer(white, 0.75), 3.4);
        brace(c, {-24, -23}, {27, -23}, 7, palette::ink, 1.2);
        backedPill(c, "Bivalent\nor tetrad", {1.5, -2}, 10.5);
    });

    album.add("complex", quarter(635, 612), ladder::inComplex);
    album.add("complex along long pair", {24, 100}, [](Canvas& c) { ladder::rest(c, ladder::longPair); });
    album.add("complex along short pair", {24, 80}, [](Canvas& c) { ladder::rest(c, ladder::shortPair); });
    album.add("complex close-up", quarter(635, 612), synaptonemalComplexCloseUp);
    // Whole in pachytene, from tip to tip: in the close-up of the long pair as diplotene opens, where its homologs
    // stand 257 apart and 350.7 long about (-17.5, -97) in the close-up's frame, and between the homologs of the
    // recombined tetrad, at its size.
    album.add("complex close-up whole", {210, 340}, [](Canvas& c) { wholeZipper(c, 257, 350.7, 1, 37, 2.5); });
    album.add("chromosomes zipper", quarter(560.25, 634.5),
              [](Canvas& c) { wholeZipper(c, 2 * homologsApart, tetradLength, 0.3, 31, 4); });
    album.add("description16", quarter(485, 261), [](Canvas& c) { pill(c, "Synaptonemal\ncomplex", {3, -3}, 13); });
    // Beside it, from under the label to the top of the zipper, which the close-up shows further down than its
    // label's picture reaches.
    album.add("complex pointer", quarter(64, 224), [](Canvas& c) {
        arrow(c, Path::line({-2, -26}, {1.9, 25.5}), 4.5);
    });

    for (const Step step : {Step::paired, Step::crossed, Step::rejoined, Step::parted}) {
        album.add("17_" + std::to_string(static_cast<int>(step)), quarter(318, 634.5),
                  [step](Canvas& c) { crossoverPanel(c, step); });
    }
    album.add("homol", quarter(300, 149), [](Canvas& c) {
        brace(c, {-33, 17.5}, {35, 17.5}, -7, palette::gold, 1.4);
        pill(c, "Homologous\nchromosomes", {0, -5}, 9.5);
    });
    // The label's box ends above the chromatid that it names: its arrow is a picture of its own beneath it, which
    // runs from under the pill down onto the tip of that chromatid.
    album.add("chromatid", quarter(215, 88), [](Canvas& c) { tightPill(c, "Chromatid", -4, 9.5); });
    album.add("chromatid pointer", quarter(48, 120), [](Canvas& c) {
        arrow(c, Path::line({0, -14}, {0, 12.5}), 3);
    });
    album.add("chiasma", quarter(181, 132), [](Canvas& c) {
        arrowToEdge(c, {-1, 2}, false, 4);
        tightPill(c, "Chiasma", 6, 9.5);
    });

    album.add("chromosomes", quarter(560.25, 634.5), recombinedTetrad);
    album.add("chromosomes inner lit", quarter(560.25, 634.5), [](Canvas& c) { chromatidsLit(c, true); });
    album.add("chromosomes outer lit", quarter(560.25, 634.5), [](Canvas& c) { chromatidsLit(c, false); });
    album.add("description18", quarter(495.2, 928), recombinantLabels);
    // Also shown at half this size and upside down, where it points to the inner chromatids.
    album.add("label", quarter(456, 99.2), dropBracket);
});

} // namespace
} // namespace sporivex::art::meiosis
