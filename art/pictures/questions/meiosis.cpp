// The figures of the meiosis test. They carry no names, since the names are what is asked.

#include "kit/cell.h"
#include "kit/signs.h"
#include "kit/spindle.h"
#include "pictures/meiosis/genome.h"
#include "pictures/questions/parts.h"
#include "studio/album.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace sporivex::art::questions {
namespace {

using namespace meiosis;

// Gametes among body cells, each about the origin.

void smallNucleus(Canvas& c, Point centre, Size size) {
    nucleus(c, Path::oval(centre, size), {.thickness = 1.7, .pores = 7});
    nucleolus(c, centre + Point{size.width * 0.1, 0.5}, size.height * 0.17);
}

void nerveCell(Canvas& c) {
    constexpr Point soma{-13, -12};
    const auto branch = [](const Points& through, double width) {
        return Path::curve(through).tube([width](double t) { return 0.9 + width * std::pow(1 - t, 2.4); });
    };
    const Path axon = Path::curve({soma, {0, 3}, {8, 17}, {22, 25}});
    const std::vector<Path> parts{Path::circle(soma, 11),
                                  branch({soma, {-25, -22}, {-29, -31}}, 18),
                                  branch({{-23, -20}, {-31, -20}, {-37, -23}}, 3),
                                  branch({soma, {-8, -29}, {-10, -42}}, 18),
                                  branch({{-8, -28}, {-2, -35}, {4, -41}}, 3),
                                  branch({soma, {6, -19}, {22, -18}}, 18),
                                  branch({{5, -19}, {13, -26}, {17, -34}}, 3),
                                  branch({soma, {-29, -5}, {-42, -5}}, 18),
                                  branch({{-28, -5}, {-34, 2}, {-39, 10}}, 3),
                                  branch({soma, {-18, 6}, {-17, 21}}, 18),
                                  branch({{-18, 5}, {-24, 13}, {-27, 22}}, 3),
                                  axon.tube([](double t) { return 2.2 + 14 * std::pow(1 - t, 5); }),
                                  branch({{21, 25}, {29, 22}, {35, 16}}, 1.4),
                                  branch({{21, 25}, {28, 27}, {33, 27}}, 1.4),
                                  branch({{21, 25}, {24, 31}, {23, 37}}, 1.4),
                                  Path::circle({35, 16}, 1.7),
                                  Path::circle({33, 27}, 1.7),
                                  Path::circle({23, 37}, 1.7)};
    // All the outlines go down first, so that the parts melt into one cell.
    for (const Path& part : parts) c.stroke(part, palette::membrane, 1.6);
    for (const Path& part : parts)
        c.fill(part, Paint::lit(Rect::around(soma, {70, 70}), palette::cytoplasmLight, palette::cytoplasmShade));
    // The fatty myelin sheath wraps the axon in pale segments, with bare gaps between them.
    for (const double start : {0.38, 0.57, 0.76}) {
        const Path sheath = axon.part(start + 0.03, start + 0.12);
        c.rope(sheath, palette::golgi, 7.2);
        c.rope(sheath, lighter(palette::golgi, 0.72), 5.6);
    }
    smallNucleus(c, soma, {14, 13});
}

void muscleCell(Canvas& c) {
    constexpr Color flesh = hex(0xE5706A);
    const auto tilted = c.at({}, -22);
    const Path outline = Path::box({-40, -14, 40, 14}, 7);
    c.fill(outline, Paint::linear({0, -14}, {0, 14}, {flesh, lighter(flesh, 0.45), flesh, darker(flesh, 0.2)}));
    {
        const auto inside = c.clippedTo(outline);
        for (int x = -38; x < 36; x += 4) {
            c.stroke(Path::bowed({x + 0.0, -14}, {x + 0.0, 14}, 3), sheer(darker(flesh), 0.5),
                     x % 8 == 2 || x % 8 == -6 ? 1.6 : 0.6);
        }
    }
    c.stroke(outline, darker(flesh), 1);
    // The cut end shows the bundles that contract.
    c.shape(Path::oval({36, 0}, {13, 28}), lighter(flesh, 0.6), darker(flesh), 1);
    c.fill(Path::oval({36, 0}, {3, 6}), darker(flesh, 0.15));
    for (int degrees = 30; degrees < 360; degrees += 60) {
        const Point way = polar(1, degrees);
        c.fill(Path::oval({36 + way.x * 3.8, way.y * 8.4}, {3, 6}), darker(flesh, 0.15));
    }
    // Its many nuclei lie flattened just under the membrane, each with its own nucleolus.
    for (const Point place : {Point{-24, -9.5}, {-6, 9.5}, {12, -9.5}}) {
        nucleus(c, Path::oval(place, {14, 6.4}), {.thickness = 1, .pores = 4});
        nucleolus(c, place + Point{1.5, 0.2}, 1.3);
    }
}

void swimmingSperm(Canvas& c, double beat) {
    const Path tail = Path::trace([=](double t) {
        return Point{8 - 52 * t, polar(11 * t, beat * t).y * (1.3 - t * 0.5)};
    });
    sperm(c, {28, 0}, 26, 0, tail);
}

void mixedCells(Canvas& c) {
    const auto place = [&](Point centre, const Drawing& cell) {
        const auto scope = c.at(centre);
        cell(c);
    };
    place({89, -19}, nerveCell);
    place({0, -80}, muscleCell);
    eggCell(c, {-91, -23}, 34);
    smallNucleus(c, {-85, -28}, {22, 21});
    {
        const auto turned = c.at({49, 81}, -150);
        swimmingSperm(c, 560);
    }
    const auto turned = c.at({-59, 79}, -24);
    swimmingSperm(c, -470);
}

// Diploid and haploid cells. One of each has copied its DNA, which leaves the number of sets alone.

void cellWithSets(Canvas& c, Point centre, const std::vector<Chromosome>& held, bool isCopied) {
    const auto scope = c.at(centre);
    cellBody(c, Path::oval({}, {89, 80}, 2.3), 1, 2.6);
    // A rim of cytoplasm shows that this is a whole cell and not a nucleus alone.
    nucleus(c, Path::oval({}, {72, 62}, 2.4), {.thickness = 2});
    const double gap = held.size() > 2 ? 15 : 22;
    double x = -gap * (static_cast<double>(held.size()) - 1) / 2;
    for (const Chromosome& which : held) {
        const double length = 44 * which.pair.length;
        if (isCopied) {
            chromosome(c, which, Crossover::before, {x, 0}, length);
        } else {
            chromatid(c, Path::bowed({x, -length / 2}, {x, length / 2}, -x * 0.05),
                      styleOf(pure(which), widthOf(which.pair, length) * 1.3));
        }
        x += gap;
    }
}

void cellsToCount(Canvas& c) {
    cellWithSets(c, {-67, -62}, {purple, blue, pink, orange}, false);
    cellWithSets(c, {62, -62}, {orange, pink, blue, purple}, true);
    cellWithSets(c, {-67, 64.5}, {blue, purple}, true);
    cellWithSets(c, {62, 64.5}, {orange, pink}, false);
}

// A pair of homologs whose inner chromatids cross. They have already swapped their ends, so that the colors
// change where they cross, as at every chiasma the lessons show.

/// Upright about the origin, with the centromeres `apart` to each side and the chiasma at `crossing`, from 0 to 1.
void crossedPair(Canvas& c, const Chromosome& left, const Chromosome& right, double length, double apart,
                 double crossing) {
    for (auto [which, side] : {std::pair(left, -1), std::pair(right, 1)}) {
        which.pair.crossover = crossing;
        const Point centre{side * apart, 0};
        const double width = widthOf(which.pair, length) * 0.85;
        const Path outer = uprightSpine(which.pair, centre, length, side);
        const Path straight = uprightSpine(which.pair, centre, length, -side);
        const double span = std::min(1 - crossing, crossing - which.pair.banding.centromere) * 0.55;
        const Path inner = Path::trace([&](double t) {
            const Point place = straight.at(t);
            return Point{place.x * std::tanh((crossing - t) / span), place.y};
        });
        sisters(c, which, Crossover::after, side < 0 ? outer : inner, side < 0 ? inner : outer, width);
    }
}

void chiasma(Canvas& c) {
    constexpr double length = 214;
    const auto scope = c.at({2, 0});
    crossedPair(c, blue, pink, length, 43, 0.5 + 70 / length);
}

// Three cells in prophase I, and one that is past it. Two of them have a spindle, so that no cell stands out
// by anything but its stage.

const Spindle smallSpindle{52, {22, 28}};

void roundCell(Canvas& c) { cellBody(c, Path::oval({}, c.box(2.2).size(), 2.5), 1, 3.4); }

void prophaseCell(Canvas& c, double wholeness, std::array<double, 2> centrosomeAngles) {
    // The centrosomes keep to the cytoplasm, clear of the nuclear envelope.
    const Path outline = Path::oval({}, {94, 96}, 2.2);
    roundCell(c);
    nucleoplasm(c, outline, 0.6 + 0.4 * wholeness);
    envelope(c, outline, {.thickness = 3, .wholeness = wholeness});
    for (const double degrees : centrosomeAngles) {
        const Point way = polar(1, degrees);
        spindlePole(c, {way.x * 57.5, way.y * 57.5}, {15, 15}, degrees);
    }
}

/// Early in prophase I, as the lessons draw it: each chromosome is still a long, thin thread, its two sisters
/// wound about each other and tied at the centromere, looping loosely through the nucleus beside its homolog,
/// which it has not yet paired with.
void longThreads(Canvas& c) {
    prophaseCell(c, 1, {-10, 10});
    constexpr double coil = 4.4;
    constexpr double sway = 1.2;
    constexpr double twists = 9;
    const auto thread = [&](const Chromosome& which, const Points& through) {
        const Path middle = Path::curve(through);
        const double tie = which.pair.banding.centromere;
        for (const double side : {-1.0, 1.0}) {
            const Path spine = Path::trace([&](double t) {
                const Point ahead = middle.at(std::min(t + 0.01, 1.0)) - middle.at(std::max(t - 0.01, 0.0));
                const double run = std::hypot(ahead.x, ahead.y);
                const Point across{-ahead.y / run, ahead.x / run};
                return middle.at(t) + across * (side * sway * std::sin(twists * std::numbers::pi * (t - tie)));
            });
            unwound(c, pure(which), spine, coil);
        }
        const Path knot = Path::oval(middle.at(tie), {coil * 1.3, coil * 1.3});
        c.shape(knot, Paint::lit(knot.bounds(), palette::gold), palette::goldEdge, 0.5);
    };
    thread(blue, {{-36, 12}, {-31, -12}, {-15, -29}, {4, -32}, {13, -19}, {3, -8}});
    thread(pink, {{25, -28}, {22, -13}, {7, -4}, {-7, -20}, {-23, -17}, {-21, 3}, {-29, 24}});
    thread(purple, {{-14, 36}, {-7, 18}, {9, 10}, {21, 19}, {33, 6}});
    thread(orange, {{-3, 39}, {8, 27}, {23, 32}, {36, 20}, {38, -2}});
}

void pairedHomologs(Canvas& c) {
    prophaseCell(c, 1, {-30, 30});
    const auto zipped = [&](const Chromosome& left, const Chromosome& right, Point centre, double degrees) {
        const auto scope = c.at(centre, degrees);
        const double length = 58 * left.pair.length;
        const double apart = widthOf(left.pair, length) * 1.26 + 1.4;
        for (double y = -length * 0.44; y < length * 0.46; y += 2.6)
            c.rope(Path::line({-apart, y}, {apart, y}), hex(0x5FB236), 1.5);
        chromosome(c, left, Crossover::before, {-apart, 0}, length);
        chromosome(c, right, Crossover::before, {apart, 0}, length);
    };
    zipped(blue, pink, {-19, -3}, 6);
    zipped(purple, orange, {23, 5}, -4);
}

/// Late in prophase I: the envelope has crumbled and the spindle has caught the tetrads, whose homologs are still
/// held together at their chiasmata, on their way to the plate. Only the parting of the homologs tells the cell
/// after it from this one.
void caughtTetrads(Canvas& c) {
    roundCell(c);
    const Path outline = Path::oval({}, {94, 96}, 2.2);
    nucleoplasm(c, outline, 0.22);
    envelope(c, outline, {.thickness = 3, .wholeness = 0.3});
    smallSpindle.polarFibers(c, 3, 5);
    struct Tetrad {
        Chromosome left;
        Chromosome right;
        Point centre;
        double length;
        double apart;
        double crossing;
    };
    for (const Tetrad& tetrad :
         {Tetrad{blue, pink, {-22, -18}, 52, 10, 0.72}, Tetrad{purple, orange, {19, 28}, 42, 8.6, 0.76}}) {
        const double waist = (tetrad.left.pair.banding.centromere - 0.5) * tetrad.length;
        for (const double side : {-1.0, 1.0}) {
            const double width = widthOf(tetrad.left.pair, tetrad.length) * 0.85;
            smallSpindle.kinetochoreFibers(c, side,
                                           tetrad.centre + Point{side * (tetrad.apart + width * 0.6), waist});
        }
        const auto scope = c.at(tetrad.centre);
        crossedPair(c, tetrad.left, tetrad.right, tetrad.length, tetrad.apart, tetrad.crossing);
    }
    smallSpindle.poles(c);
}

void partingHomologs(Canvas& c) {
    roundCell(c);
    smallSpindle.polarFibers(c, 3, 5);
    for (const Chromosome& which : chromosomes) {
        const double side = -which.innerSide;
        const Point lead{side * 27, which.pair.length == longPair.length ? -31.0 : 26.0};
        const double length = 48 * which.pair.length;
        const double width = widthOf(which.pair, length);
        const double waist = which.pair.banding.centromere;
        const Path outer = trailingSpine(lead + Point{side * width * 0.3, 0}, length, waist, side, 0.35);
        const Path inner = trailingSpine(lead - Point{side * width * 0.3, 0}, length, waist, side, 0.78);
        smallSpindle.kinetochoreFibers(c, side, lead);
        sisters(c, which, Crossover::after, side < 0 ? outer : inner, side < 0 ? inner : outer, width);
    }
    smallSpindle.poles(c);
}

// Two homologs after the crossover, and a highlight for the inner chromatid of each.

constexpr double tallLength = 204;

Drawing crossedOver(const Chromosome& which) {
    return [=](Canvas& c) { chromosome(c, which, Crossover::after, {-2.5 * which.innerSide, 0}, tallLength); };
}

/// `offset` is how far the highlight lies from the centre of its chromosome's picture.
Drawing innerChromatidLit(const Chromosome& which, double offset) {
    return [=](Canvas& c) {
        const Path spine =
            uprightSpine(which.pair, {-2.5 * which.innerSide - offset, 0}, tallLength, which.innerSide);
        const Path outline = chromatidOutline(spine, styleOf(pure(which), widthOf(which.pair, tallLength)));
        const auto inside = c.clippedTo(outline);
        c.fill(outline, sheer(white, 0.4));
        c.glow(outline, white, 9);
        c.stroke(outline, white, 5);
    };
}

/// The asters of the question on the spindle's anchors, in the box and at the poles of the lessons' asters. The
/// page takes a tap on an aster in a square that begins at its centrosome and reaches beyond it, so here every ray
/// runs outward from the centrosome, to the membrane or short of it, and stays well inside that square: none leans
/// in toward the spindle or climbs above it. The centrosomes drawn over them hide their roots.
void anchoringAsters(Canvas& c) {
    constexpr std::array<Point, 2> poles{Point{-127, 2}, Point{128, 2}};
    constexpr double spread = 15;
    const double edge = c.size().width / 2 - 0.8;
    for (const double side : {-1.0, 1.0}) {
        // The rays fan out from the outer side of the centrosome, where the tap area begins.
        const Point pole = poles.at(side < 0 ? 0 : 1) + Point{side * 4, 0};
        const auto ray = [&](Point tip, double bow) {
            const Point way = (tip - pole) / length(tip - pole);
            const double root = 0.5 / std::hypot(way.x / 5.3, way.y / 10);
            fiber(c, Path::bowed(pole + way * root, tip, side * bow), 1.4);
        };
        constexpr int reaching = 7;
        for (int i = 0; i < reaching; ++i) {
            const double y = pole.y + std::lerp(-spread, spread, i / (reaching - 1.0));
            ray({side * edge, y}, (i % 3 - 1) * 0.7);
        }
        for (const double degrees : {100.0, 122.0, 148.0, -100.0, -122.0, -148.0}) {
            const Point way = polar(1, degrees);
            const double reach = std::min(21.0, (spread - 1) / std::abs(way.y));
            ray(pole + Point{side * std::abs(way.x), way.y} * reach, 0.4);
        }
    }
}

/// The centrosome of a pole of the same question, about the place of the lessons' one, in a box that reaches out
/// past theirs into the aster. It is drawn in the outer part of that box, so that all a student sees of it lies in
/// the square where the page takes a tap on the pole's aster. The box is that of the right pole; the left one turns
/// it round.
/// So small, on the teal of its aster, the lessons' soft cloud would read as the aster's bright focus: here the
/// pale body is opaque and edged, so the rays stop at it, and each centriole of the pair is set off by a dark rim.
void anchoringCentrosome(Canvas& c) {
    constexpr Point middle{6.8, 0};
    constexpr double height = 13.5;
    const Size body{8.6, 18.5};
    const Color matrix = hex(0xCDEFDD);
    const Path outline = Path::oval(middle, body, 2.2);
    c.fill(outline, Paint::radial(middle, body, {white, white, matrix}));
    c.stroke(outline, hex(0x3F7F6C), 0.55);
    // The rims, beneath the pair as the kit places it.
    {
        const auto scope = c.at(middle, 0, height / 32);
        const Color rim = hex(0x123C35);
        const auto rimmed = [&](Point centre, double length, double degrees) {
            const auto own = c.at(centre, degrees, length / 16);
            c.fill(Path::box({-8.6, -4.9, 7.3, 4.9}, 1.6), rim);
            c.fill(Path::oval({5.9, 0}, {7.7, 11.5}), rim);
        };
        rimmed({-0.5, -5.6}, 16, -68);
        rimmed({-0.5, 8}, 13.6, 22);
    }
    centrosome(c, middle, height);
}

/// Where a fiber of the question's spindle lies in the frame of a pole's box: the middle of its picture, its turn
/// and its scale there, and which end of it (`to` or not) meets this pole.
struct FiberPlace {
    Point centre;
    double degrees;
    double scale;
    bool endsAtTo;
};

/// Beneath the centrosome, the roots of the spindle's fibers: each of the figure's fibers that meets this pole is
/// drawn again here, just as the figure draws it, over its last units, where the figure's picture of it fades, and
/// runs on straight along its own line in under the centrosome's body, so that every fiber reaches its pole
/// unbroken. `polarSide` is the half of the figure's polar fibers that has its roots at this pole.
Drawing spindleRoots(std::vector<FiberPlace> kinetochore, FiberPlace polar, double polarSide) {
    return [=](Canvas& c) {
        // Nothing runs on past the centrosome's middle, which hides the last of each root.
        const Rect box = c.box();
        const auto underBody = c.clippedTo(Path::box({box.left, box.top, 6.8, box.bottom}));
        // On past the fiber's end, straight along its line.
        const auto onward = [](const Path& path, bool atTo) {
            const Point end = path.at(atTo ? 1 : 0);
            const Point before = path.at(atTo ? 0.99 : 0.01);
            const Point d = end - before;
            const double length = std::hypot(d.x, d.y);
            return Path::line(end - d * (0.5 / length), end + d * (40 / length));
        };
        for (const FiberPlace& place : kinetochore) {
            const auto scope = c.at(place.centre, place.degrees, place.scale);
            const Point from{-55.3, -22.7};
            const Point to{55.3, 22.7};
            for (const double bow : {-2.1, 0.0, 2.1}) fiber(c, Path::bowed(from, to, bow), 1.1);
            fiber(c, onward(Path::line(from, to), place.endsAtTo), 1.1);
        }
        // The polar fibers' roots, as the figure draws them, and from each a curve that leaves along its line and
        // bends gently in to the centrosome's body, so that they close in on it without crossing.
        const Color polarColor = lighter(palette::microtubule, 0.22);
        const double turn = polar.degrees * std::numbers::pi / 180;
        const auto onPole = [&](Point p) {
            return polar.centre +
                   Point{p.x * std::cos(turn) - p.y * std::sin(turn), p.x * std::sin(turn) + p.y * std::cos(turn)} *
                       polar.scale;
        };
        constexpr std::array<double, 5> further{3.5, 0, 6, 1.5, 4.5};
        std::size_t i = 0;
        for (const double y : {-16.0, -8.9, -1.8, 5.3, 12.4}) {
            const double root = -121 * polarSide;
            const double end = (polarSide > 0 ? 26 : -20) + polarSide * further.at(i++);
            const Path path = Path::trace([=](double t) {
                return Point{std::lerp(root, end, t), polarSide * y * (1 - 0.85 * std::pow(1 - t, 4))};
            });
            std::vector<Point> start;
            for (int step = 0; step <= 20; ++step) start.push_back(onPole(path.at(0.08 * (20 - step) / 20)));
            const Point tip = start.back();
            const Point d = tip - onPole(path.at(0.01));
            const double length = std::hypot(d.x, d.y);
            const Point bend = tip + d * (3 / length);
            const Point into{6.8, tip.y * 0.4};
            for (int step = 1; step <= 20; ++step) {
                const double t = step / 20.0;
                start.push_back(tip * ((1 - t) * (1 - t)) + bend * (2 * t * (1 - t)) + into * (t * t));
            }
            c.stroke(Path::polyline(start), polarColor, 1, Ends::cut);
        }
    };
}

const Album meiosisTest("class/img_2_3/", [](Album& album) {
    album.add("cells", quarter(1072, 905), mixedCells);
    album.add("cells2", quarter(907, 848), cellsToCount);
    album.add("greyRing", quarter(480, 480), [](Canvas& c) {
        // The faintest of veils, so that a tap on the cell inside the ring is a tap on the ring.
        c.fill(Path::circle({}, 57.5), sheer(palette::mist, 0.14));
        c.stroke(Path::circle({}, 57.5), palette::mist, 2.6);
    });

    album.add("5a", quarter(567, 495), longThreads);
    album.add("5b", quarter(567, 495), pairedHomologs);
    album.add("5c", quarter(567, 495), partingHomologs);
    album.add("5d", quarter(567, 495), caughtTetrads);

    album.add("asters", quarter(1277, 163), anchoringAsters, 1.05);
    album.add("centrosome", quarter(97, 137), anchoringCentrosome, 1.3);
    // The question's fibers at each pole, in the frame of that pole's box, which the left pole turns round.
    album.add("spindle roots right", quarter(160, 200),
              spindleRoots({{{-41, -35}, 10, 0.9 * 0.7, true}, {{-74, 32}, -40, 0.9 * 1.25, true}},
                           {{-127, 1}, 0, 1, true}, -1),
              1.3);
    album.add("spindle roots left", quarter(160, 200),
              spindleRoots({{{-77, 35}, 140, 0.95 * 1.25, false}, {{-49, -29}, 185, 0.95 * 0.8, false}},
                           {{-128, -1}, 180, 1, true}, 1),
              1.3);

    album.add("chiasm", quarter(639.9, 886.5), chiasma);
    album.add("marker", quarter(340, 340),
              [](Canvas& c) { c.shape(Path::circle({}, 39), sheer(palette::gold, 0.45), palette::gold, 5); });

    album.add("chromosome1", quarter(342.9, 893.7), crossedOver(blue));
    album.add("chromosome2", quarter(342.9, 893.7), crossedOver(pink));
    album.add("ch2", quarter(143.1, 868.5), innerChromatidLit(blue, 16));
    album.add("ch1", quarter(142.2, 861.3), innerChromatidLit(pink, -17));
});

} // namespace
} // namespace sporivex::art::questions
