// The figures of the mitosis test. They carry no names, since the names are what is asked.

#include "kit/division.h"
#include "kit/plant.h"
#include "kit/signs.h"
#include "pictures/questions/parts.h"
#include "pictures/shared/cell.h"
#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sporivex::art::questions {
namespace {

constexpr std::array sides{-1.0, 1.0};
/// From the top of the metaphase plate to its bottom.
constexpr std::array lineUp{mite::purple, mite::pink, mite::darkPink, mite::darkPurple};

/// The smaller it is drawn, the stouter, so that its bands can still be seen.
ChromatidStyle styleOf(const mite::Chromosome& which, double scale) {
    ChromatidStyle style = which.chromatid(std::pow(scale, 0.8));
    style.showsCentromere = true;
    return style;
}

void sisterPair(Canvas& c, const mite::Chromosome& which, Point centre, double scale) {
    duplicatedChromosome(c, centre, which.length * scale, styleOf(which, scale));
}

Point centromereOf(const mite::Chromosome& which, Point centre, double scale) {
    return centre + Point{0, (which.banding.centromere - 0.5) * which.length * scale};
}

// The phase bar.

void addSegment(Album& album, const std::string& phase, double width) {
    const auto face = [phase](bool isDown) {
        return [=](Canvas& c) {
            const Path outline = Path::box(c.box(1.6), 8);
            if (isDown) {
                c.shape(outline, palette::panel, sheer(palette::mist, 0.3), 0.7);
            } else {
                buttonFace(c, outline);
            }
            c.text(phase, {}, {24, isDown ? palette::mist : palette::ink});
        };
    };
    album.add(phase, {width, 57}, face(false));
    album.add(phase + "Down", {width, 57}, face(true));
}

void barTitle(Canvas& c) {
    const auto page = c.onPage({240, 130});
    const auto span = [&](std::string_view words, double left, double right) {
        brace(c, {left + 4, 147}, {right - 4, 147}, -13, palette::mist);
        c.text(words, {(left + right) / 2, 122}, {16});
    };
    span("Interphase", 46, 242);
    span("Mitosis", 242, 450);
}

// Cells to be recognised.

void plainCell(Canvas& c) { cellBody(c, Path::oval({}, c.box(2.2).size(), 2.6), 1, 3.6); }

void metaphaseCell(Canvas& c) {
    // Short enough that the ends of the plate keep clear of the membrane.
    constexpr double scale = 0.33;
    constexpr std::array heights{-41.0, -14.0, 14.0, 41.0};
    const Spindle spindle{82, {40, 44}};
    plainCell(c);
    spindle.polarFibers(c, 2, 3.4);
    for (std::size_t i = 0; i < lineUp.size(); ++i) {
        const Point centre{0, heights.at(i)};
        for (const double side : sides)
            spindle.kinetochoreFibers(c, side, centromereOf(lineUp.at(i), centre, scale));
        sisterPair(c, lineUp.at(i), centre, scale);
    }
    spindle.poles(c);
}

void anaphaseCell(Canvas& c) {
    constexpr double scale = 0.47;
    constexpr std::array<Point, 4> centromeres{{{50, -43}, {55, -18}, {55, 15}, {50, 39}}};
    // The polar microtubules push the poles further apart than in metaphase.
    const Spindle spindle{86, {32, 42}};
    plainCell(c);
    spindle.polarFibers(c, 3, 3.2);
    for (const double side : sides) {
        for (std::size_t i = 0; i < lineUp.size(); ++i) {
            const mite::Chromosome& which = lineUp.at(i);
            const Point lead{side * centromeres.at(i).x, centromeres.at(i).y};
            spindle.kinetochoreFibers(c, side, lead);
            chromatid(c, trailingSpine(lead, which.length * scale, which.banding.centromere, side, 0.88),
                      styleOf(which, scale));
        }
    }
    spindle.poles(c);
}

/// A new nucleus about the origin, 76 × 88, in which four chromosomes are unwinding.
void youngNucleus(Canvas& c, double wholeness) {
    const Path outline = Path::oval({}, {72, 84}, 2.2);
    nucleoplasm(c, outline, wholeness);
    envelope(c, outline, {.thickness = 3, .wholeness = wholeness});
    double x = -21;
    for (const mite::Chromosome& which : {mite::pink, mite::purple, mite::darkPurple, mite::darkPink}) {
        const Point half{0, which.length * 0.32};
        chromatin(c, Path::bowed(Point{x, -4} - half, Point{x, -4} + half, -x * 0.14), which.chromatin(0.72));
        x += 14;
    }
    nucleolus(c, {0, 31.5}, 5.5);
}

/// What is left of the polar microtubules between the new nuclei: two short sets that still overlap, in the
/// cytoplasm between the nuclei, each stopping short of the envelope on its side, so that none reads as running
/// into a nucleus.
void interzone(Canvas& c) {
    for (const double side : sides) {
        for (const double y : {-7.5, -2.5, 2.5, 7.5}) {
            // Level and interleaved, those of one side between those of the other where they overlap.
            const double level = y + side * 1.25;
            fiber(c, Path::line({side * 9.5, level}, {-side * 4, level}), 0.95, palette::microtubule);
        }
    }
}

void telophaseCell(Canvas& c) {
    constexpr double waist = 108;
    const Path outline = furrowedOutline(c.box(2.2).size(), waist);
    cellBody(c, outline, 1, 3.6);
    interzone(c);
    // Cut through: a bundle at each tip of the furrow, the neck between them clear.
    ringInFurrow(c, outline, 5, 3.6);
    for (const double side : sides) {
        const auto half = c.at({}, 0, {side, 1});
        spindlePole(c, {96, 0}, {17, 24});
        // Narrow enough to leave room for the midzone's microtubules between the two envelopes.
        const auto inNucleus = c.at({48.5, 0}, 0, 0.93);
        youngNucleus(c, 0.85);
    }
}

// What disappears in prophase.

/// Rounder than in the lessons, to keep clear of the rough ER, which takes the touches in its corner.
Path roundNucleusOutline() { return Path::oval({}, {192, 164}); }

/// The band of cohesin that ties two sister threads together, as the lessons draw it: a green ring round both
/// where they lie side by side, `across` wide, seen a little from above. Its far side goes under the threads and
/// its near side over them.
Path cohesinRing(double across) { return cohesinBand({across / 2, 2.4}, 60); }

void nucleusWithChromatin(Canvas& c) {
    nucleus(c, roundNucleusOutline(), mite::envelopeStyle);
    // Copied in S, as the cell is about to enter prophase: each chromosome two sister threads lying side by side,
    // tied along their length by cohesin, so that the nucleus reads as holding four chromosomes of two sisters
    // each, never as eight loose threads.
    const ChromatinStyle sister = mite::purple.chromatin(0.72);
    const double apart = sister.width / 2 + 0.7;
    const double across = 2 * apart + sister.width + 3;
    struct Pair {
        Path spine;
        const mite::Chromosome* which;
    };
    std::vector<Pair> pairs;
    double degrees = -160;
    for (const mite::Chromosome& which : lineUp) {
        pairs.push_back({Path::trace([&](double t) {
                             const Point way =
                                 polar(1 + 0.07 * polar(1, 500 * t).x, degrees + which.length * 0.85 * t);
                             return Point{way.x * 70, way.y * 58};
                         }),
                         &which});
        degrees += 90;
    }
    const Path ring = cohesinRing(across);
    const auto ties = [&](const Pair& pair, bool nearSide) {
        for (const double t : {0.17, 0.5, 0.83}) {
            const auto tie = c.at(pair.spine.at(t), angleOf(pair.spine.normal(t)));
            if (nearSide) {
                c.rope(ring.part(0, 0.5), darker(palette::cohesin, 0.45), 2.6);
                c.rope(ring.part(0, 0.5), palette::cohesin, 1.5);
            } else {
                c.rope(ring.part(0.5, 1), darker(palette::cohesin, 0.35), 1.8);
            }
        }
    };
    for (const Pair& pair : pairs) {
        ties(pair, false);
        ChromatinStyle style = sister;
        style.color = pair.which->color;
        for (const double side : sides) {
            style.seed = pair.which->banding.pattern + (side > 0 ? 11 : 0);
            chromatin(c, pair.spine.offset(side * apart), style);
        }
        ties(pair, true);
    }
}

constexpr double nucleolusRadius = 35;

// DNA in three states.

Path discOutline() { return Path::circle({}, 70); }

/// Beads on a string: the DNA is wound round one ball of protein after another.
void beadedThread(Canvas& c, const Path& thread, Color color, int beads) {
    c.stroke(thread, darker(color, 0.45), 1.3);
    for (int i = 0; i < beads; ++i) {
        const double t = (i + 0.5) / beads;
        const auto bead =
            c.at(thread.at(t) + thread.normal(t) * (i % 2 == 0 ? 1.3 : -1.3), angleOf(thread.tangent(t)));
        vesicle(c, {}, 2.7, color);
        for (const double x : {-0.8, 0.8})
            c.stroke(Path::bowed({x - 0.45, -2.4}, {x + 0.45, 2.4}, 0.45), darker(color, 0.45), 0.6);
    }
}

/// Where the two copies of a thread are tied, as a share of its length.
constexpr double tiedAt = 0.34;

/// The chromatin of one chromosome as prophase begins: it was copied in S, so it is two loose threads,
/// still unwound, that wind round each other and are tied at the centromere.
void copiedChromatin(Canvas& c) {
    const auto thread = [](double side) {
        return Path::trace([=](double t) {
            const double y = (t - 0.5) * 100;
            const double meander = 4 * std::sin(t * 9.4) + 1.5 * std::sin(t * 23 + 1);
            // The copies part between their crossings, and lie together where they are tied.
            const double apart = side * (1 + 8.5 * std::abs(std::sin((t - tiedAt) * 7)));
            // Each copy kinks on its own, so that the pair reads as loose threads, not as a helix.
            const double kinks = 2.6 * std::sin(t * 34 + side * 2.1) + 1.4 * std::sin(t * 57 - side);
            return Point{meander + apart + kinks * std::min(1.0, std::abs(t - tiedAt) * 12), y};
        });
    };
    beadedThread(c, thread(-1), palette::purple, 30);
    beadedThread(c, thread(1), palette::purple, 30);
    centromere(c, {4 * std::sin(tiedAt * 9.4) + 1.5 * std::sin(tiedAt * 23 + 1), (tiedAt - 0.5) * 100}, {9, 6});
}

/// A pair of homologs, one from each parent: two chromosomes side by side, each of one chromatid, not
/// joined, and alike in length and bands but not in colour.
void homologPair(Canvas& c) {
    for (const auto& [x, color] : {std::pair(-9.5, palette::purple), std::pair(9.5, palette::darkPurple)}) {
        const ChromatidStyle style{.color = color,
                                   .width = 13,
                                   .banding = {.centromere = 0.335, .pattern = 3, .bands = 6},
                                   .showsCentromere = true};
        chromatid(c, Path::bowed({x, -53}, {x, 53}, x * 0.12), style);
    }
}

void condensingDna(Canvas& c) {
    const double waist = mite::purple.banding.centromere + 0.1;
    for (const double side : sides) {
        const Path spine = Path::trace([&](double t) {
            const double away = (t - waist) * 5;
            return Point{side * (5 + 12 * (1 - std::exp(-away * away))) + polar(2, 620 * t).y, (t - 0.5) * 108};
        });
        chromatin(c, spine, {.width = 16, .thread = 4, .pitch = 7});
    }
    centromere(c, {-1, (waist - 0.5) * 108}, {16, 10.5});
}

void condensedDna(Canvas& c) {
    duplicatedChromosome(c, {}, 112, {.width = 13.4, .banding = {.centromere = 0.335, .pattern = 3, .bands = 6}});
}

// The plant cell.

/// A little short of its box, to leave room for the caption beneath it.
void preprophaseCell(Canvas& c) {
    const auto shorter = c.at({0, -2}, 0, {1, 0.965});
    plantCell(c);
    c.fill(Path::circle({0, 2}, 31), lighter(plantCytoplasm, 0.25));
    plantNucleus(c, {0, 2}, 28);
}

/// One of the places where the band might form. Each has a badge, so that the gaps do not look like more.
/// The badge keeps above the middle, where the band will show once it is found.
void zone(Canvas& c) {
    const Path outline = Path::box(c.box(2.2), 14);
    c.fill(outline, sheer(white, 0.3));
    {
        const auto inside = c.clippedTo(outline);
        c.glow(outline, palette::gold, 11);
    }
    c.stroke(outline, darker(palette::gold, 0.55), 4);
    c.stroke(outline, palette::gold, 2.4);
    constexpr Point badge{-52, -11.5};
    buttonFace(c, Path::circle(badge, 9.5));
    c.text("?", badge, {14, palette::ink});
}

// Diagrams with blanks, drawn in the coordinates of their pages.

/// The place of a dropped name, with a leader to the part that is meant.
void blankFor(Canvas& c, Point centre, Point part, Point leaderOffset = {}) {
    const Path outline = Path::capsule(centre + Point{0, -0.2}, {88, 20});
    leader(c, centre + leaderOffset, part);
    c.fill(outline, palette::stageMiddle);
    blank(c, outline);
}

/// Two beaded plates, the outer one facing the pole on that side.
void kinetochore(Canvas& c, Point centre, double side) {
    for (const auto& [x, color] : {std::pair(-1.5, palette::innerPlate), std::pair(1.5, palette::outerPlate)}) {
        for (const double y : {-5.2, 5.2, -2.6, 2.6, 0.0})
            vesicle(c, centre + Point{side * (x * 1.2 + y * y * 0.04), y}, 2.2, color);
    }
}

void spindleDiagram(Canvas& c) {
    constexpr Point middle{330, 158};
    constexpr double scale = 0.74;
    constexpr double kinetochoreX = 9;
    const Spindle spindle{82, {58, 64}};
    const auto page = c.onPage({295, 160}, 0.8);
    const Point lower{0, 42};
    const double lowerWaist = centromereOf(mite::darkPink, lower, scale).y;
    {
        const auto cell = c.at(middle);
        cellBody(c, Path::oval({}, {230, 150}, 2.1));
        spindle.polarFibers(c, 3, 8);
        for (const auto& [which, centre] : {std::pair(mite::pink, -lower), std::pair(mite::darkPink, lower)}) {
            const double y = centromereOf(which, centre, scale).y;
            for (const double side : sides) spindle.kinetochoreFibers(c, side, {side * (kinetochoreX + 2), y});
            sisterPair(c, which, centre, scale);
            for (const double side : sides) kinetochore(c, {side * kinetochoreX, y}, side);
        }
        spindle.poles(c);
    }
    blankFor(c, {166, 210}, middle + spindle.astralFibers(-1).at(2).at(0.85));
    blankFor(c, {226, 243}, middle + Point{-kinetochoreX - 3, lowerWaist + 6});
    blankFor(c, {415, 238}, middle + spindle.tether(1, {kinetochoreX + 2, lowerWaist}).at(0.55));
    blankFor(c, {169, 124}, middle + spindle.pole(-1) + Point{-1, -2});
    blankFor(c, {426, 78}, middle + spindle.polarFiber(1, -10).at(0.62));
}

constexpr double ringRadius = 10;

/// Turned a little towards the viewer, so that it shows as a ring and stands apart from the furrow.
void ringSeenAtAnAngle(Canvas& c, double height) {
    constexpr Color actin = hex(0xD23B34);
    const Path ring = Path::oval({}, {2 * ringRadius, height});
    c.rope(ring.part(0.25, 0.75), lighter(actin, 0.5), 3.4);
    c.rope(ring.part(-0.25, 0.25), actin, 4.6);
    c.dashed(ring.part(-0.24, 0.24), lighter(actin, 0.6), 0.9, 3, 2.6);
}

void dividingCell(Canvas& c) {
    constexpr Point middle{293, 164};
    constexpr double waist = 88;
    const auto page = c.onPage({295, 170}, 0.8);
    {
        const auto cell = c.at(middle);
        const Path outline = furrowedOutline({300, 148}, waist);
        cellBody(c, outline);
        ringSeenAtAnAngle(c, waist - 5);
        // Where it meets the membrane at the top and the bottom of the furrow, the eye looks along it, as through
        // the lessons' cut: there it shows as the same bundles.
        ringInFurrow(c, outline, 5, 4.5);
        for (const double side : sides) {
            const auto half = c.at({}, 0, {side, 1});
            spindlePole(c, {132, 0}, {22, 30});
            mitochondrion(c, {52, -53}, 26, -14);
            mitochondrion(c, {108, 46}, 24, -42);
            golgi(c, {52, 54}, 30, 190);
            const auto inNucleus = c.at({78, -2});
            youngNucleus(c, 1);
        }
    }
    blankFor(c, {294, 70}, middle + Point{0, -waist / 2 - 4});
    blankFor(c, {291, 255}, middle + Point{ringRadius, 6}, {32, 0});
}

/// The arrow between the discs, or at the plant cell: slim enough that a head at its other end leaves room for a
/// stem between the two.
const Path arrowShaft = Path::line({-9.5, -2.5}, {13.8, -2.5});
constexpr double arrowWidth = 5.2;

/// `arrow` and the same arrow pointing back, as one shape: the edges of both beneath the fills of both, so that
/// neither's tail cuts across the other's head, and the whole covers the arrow exactly where it lies on it.
void arrowBothWays(Canvas& c) {
    const Color color = palette::orange;
    const double edge = std::min(1.6, arrowWidth * 0.25);
    std::vector<std::pair<Path, Path>> parts;
    for (const Path& shaft : {arrowShaft, Path::line({9.5, -2.5}, {-13.8, -2.5})}) {
        const double neck = std::max(0.05, 1 - arrowWidth * 1.9 / shaft.length());
        const Point base = shaft.at(neck);
        const Point tip = shaft.at(1);
        const Point wing = polar(arrowWidth * 1.15, angleOf(tip - base) + 90);
        parts.emplace_back(shaft.part(0, neck), Path::polygon({tip, base + wing, base - wing}));
    }
    for (const auto& [stem, head] : parts) {
        c.stroke(stem, darker(color), arrowWidth + edge);
        c.stroke(head, darker(color), 1 + edge);
    }
    for (const auto& [stem, head] : parts) {
        c.stroke(stem, color, arrowWidth);
        c.shape(head, color, color, 1);
    }
}

const Album mitosisTest("class/img_1_3/", [](Album& album) {
    addSegment(album, "G1", 69);
    addSegment(album, "S", 60);
    addSegment(album, "G2", 69);
    for (const char* phase : {"P", "M", "A", "T"}) addSegment(album, phase, 52);
    album.add("title", {570, 40}, barTitle);

    album.add("Metaphase", {220, 135}, metaphaseCell);
    album.add("Anaphase", {214, 135}, anaphaseCell);
    album.add("Telophase", {222, 135}, telophaseCell);

    album.add("membraneGrey", {379, 258}, [](Canvas& c) { cellBody(c, mite::cellOutline(c.box(0.5).size())); });
    album.add("nucleusMembrane", {208, 180}, nucleusWithChromatin);
    album.add("nucleusMembraneHighlited", {208, 180}, [](Canvas& c) {
        const Path outline = roundNucleusOutline();
        EnvelopeStyle lit = mite::envelopeStyle;
        lit.color = palette::orange;
        c.glow(outline, palette::gold, 7);
        envelope(c, outline, lit);
    });
    album.add("nucleous", {98, 99}, [](Canvas& c) { nucleolus(c, {}, nucleolusRadius); });
    album.add("nucleousHighlited", {98, 99}, [](Canvas& c) {
        c.glow(Path::circle({}, nucleolusRadius), palette::gold, 9);
        nucleolus(c, {}, nucleolusRadius);
        c.stroke(Path::circle({}, nucleolusRadius), palette::orange, 3);
    });

    album.add("circleGrey", {150, 150}, [](Canvas& c) {
        c.shadow(discOutline());
        c.shape(discOutline(), Paint::lit(c.box(), white, lighter(palette::nucleusShade)), palette::mist, 2.5);
    });
    album.add("circlePurple", {150, 150}, [](Canvas& c) {
        highlight(c, discOutline(), palette::rightGreen);
        c.stroke(discOutline(), palette::rightGreen, 4);
    });
    album.add("aa", {48, 113}, copiedChromatin);
    album.add("homologs", {48, 113}, homologPair);
    album.add("b", {58, 122}, condensingDna);
    album.add("c", {37, 120}, condensedDna);
    // A little above the middle of its box: turned on the plant cell, that brings its tip down onto the
    // band where it meets the membrane, while between the discs it still reads as level.
    album.add("arrow", {31, 28}, [](Canvas& c) { arrow(c, arrowShaft, arrowWidth, palette::orange); });
    // The same arrow with a head at its other end too, laid on it between the discs of the chromatin: the DNA coils
    // up in prophase and loosens again in telophase, so the row is no order of time from which to read the answer.
    album.add("arrow back", {31, 28}, [](Canvas& c) { arrowBothWays(c); });

    album.add("cell", {168, 244}, preprophaseCell);
    album.add("mark", {168, 51}, zone);
    album.add("band", {159, 8}, [](Canvas& c) { preprophaseBand(c, 155, 4); });

    album.add("testkinetochore", {570, 360}, spindleDiagram);
    album.add("cells", {395, 279}, dividingCell);
    const auto addName = [&](const char* file, const char* words) {
        album.add(file, {117, 30}, [=](Canvas& c) { dragLabel(c, words, 12.5); });
    };
    addName("astral", "Astral\nmicrotubules");
    addName("kinet", "Kinetochore");
    addName("kinmic", "Kinetochore\nmicrotubules");
    addName("mtoc", "MTOC");
    addName("polar", "Polar\nmicrotubules");
    addName("cleavage", "Cleavage furrow");
    addName("contractile", "Contractile ring");
});

} // namespace
} // namespace sporivex::art::questions
