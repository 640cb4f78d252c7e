// Two close-ups of a centromere, each a stack of layers: one with the chromosome lying, one with it upright.
// Every layer is drawn lying, about the middle of the centromere.

#include "kit/chromosome.h"
#include "studio/album.h"

#include <array>
#include <cmath>

namespace sporivex::art {
namespace {

constexpr Color cohesinColor = hex(0x46D160);

void sisters(Canvas& c, Color color, double length) {
    for (const double side : {-1.0, 1.0}) {
        const Path spine = Path::trace([=](double t) {
            const double x = (t - 0.5) * length;
            return Point{x, side * (10.5 + 7 * (1 - std::exp(-x * x / 700)) + 0.015 * std::abs(x))};
        });
        chromatid(c, spine,
                  {.color = color,
                   .width = 30,
                   .banding = {.centromere = 0.5, .pattern = 3, .bands = 6},
                   .showsCentromere = false});
    }
}

/// The tightly packed DNA of each sister's centromere.
void centromereDna(Canvas& c) {
    for (const double side : {-1.0, 1.0}) {
        const Path patch = Path::oval({0, side * 10.8}, {33, 19.5}, 3);
        c.shape(patch, Paint::lit(patch.bounds(), palette::gold), palette::goldEdge, 0.8);
        for (int row = -1; row <= 1; ++row) {
            for (double x = row == 0 ? -12.5 : -10; x <= 12.5; x += 5)
                c.fill(Path::circle({x, side * 10.8 + row * 4.8}, 1.3), sheer(palette::goldEdge, 0.75));
        }
    }
}

/// A row of proteins that follows the waist of each sister, `distance` from the middle.
std::array<Path, 2> plateLines(double distance, double halfWidth) {
    return {Path::bowed({-halfWidth, -distance - 3}, {halfWidth, -distance - 3}, 3),
            Path::bowed({-halfWidth, distance + 3}, {halfWidth, distance + 3}, -3)};
}

void plates(Canvas& c, const std::array<Path, 2>& lines, Color color) {
    constexpr int proteins = 8;
    for (const Path& line : lines) {
        c.stroke(line, darker(color), 4.8);
        for (int i = 0; i < proteins; ++i) {
            const Path bead = Path::circle(line.at(i / (proteins - 1.0)), 2.25);
            c.fill(bead, Paint::lit(bead.bounds(), color));
        }
    }
}

void innerPlates(Canvas& c) { plates(c, plateLines(21.4, 16.5), palette::innerPlate); }
std::array<Path, 2> outerPlateLines() { return plateLines(26.2, 15.8); }
void outerPlates(Canvas& c) { plates(c, outerPlateLines(), palette::outerPlate); }

void cohesinRings(Canvas& c, int eachSide) {
    for (int i = -eachSide; i <= eachSide; ++i) c.rope(Path::oval({i * 14.0, 0}, {6.5, 23}), cohesinColor, 2.2);
}

/// Close enough to show its rows of tubulin.
void microtubule(Canvas& c, const Path& axis, double width) {
    c.stroke(axis, darker(palette::microtubule, 0.3), width, Ends::cut);
    for (const double across : {-0.22, 0.22})
        c.dashed(axis.offset(across * width), lighter(palette::microtubule, 0.35), width * 0.36, width * 0.2,
                 width * 0.46);
}

void insetPanel(Canvas& c) { c.shape(Path::box(c.box(1.2), 10), white, palette::gold, 2.2); }

/// A dot of the part's colour with its name. `align` is 0 at the left of the panel and 1 at the right.
void keyEntry(Canvas& c, std::string_view name, Color color, Point dot, double align) {
    c.shape(Path::circle(dot, 3.6), color, darker(color), 0.7);
    c.text(name, dot + Point{7 - 14 * align, 0}, {10.5, palette::ink, align});
}

void lyingChromosome(Canvas& c) {
    insetPanel(c);
    keyEntry(c, "Centromere", palette::gold, {-93, -52}, 0);
    keyEntry(c, "Cohesin", cohesinColor, {-93, 53}, 0);
    keyEntry(c, "Inner plate", palette::innerPlate, {93, -52}, 1);
    keyEntry(c, "Outer plate", palette::outerPlate, {93, 53}, 1);
    const auto scope = c.at({0, 2});
    sisters(c, palette::purple, 190);
}

Canvas::Scope upright(Canvas& c, double x = 0) { return c.at({x, 0}, 90, 1.36); }

void uprightChromosome(Canvas& c) {
    insetPanel(c);
    const auto key = [&c](std::string_view name, std::string_view secondLine, Color color, Point dot) {
        c.shape(Path::circle(dot, 4.5), color, darker(color), 0.8);
        c.text(name, dot + Point{0, 14}, {12, palette::ink});
        c.text(secondLine, dot + Point{0, 27}, {12, palette::ink});
    };
    key("Inner", "plate", palette::innerPlate, {-78, -92});
    key("Outer", "plate", palette::outerPlate, {75, -92});
    key("Cohesin", "", cohesinColor, {-78, 62});
    key("Micro-", "tubules", palette::microtubule, {75, 62});
    const auto scope = upright(c, -4);
    sisters(c, lighter(palette::darkPurple, 0.12), 180);
    outerPlates(c);
}

void uprightCentromere(Canvas& c) {
    const auto scope = upright(c);
    centromereDna(c);
    innerPlates(c);
}

/// What blinks as anaphase begins: the pull on the outer plates, and the cohesin that gives way to it.
void strainedParts(Canvas& c) {
    const auto scope = upright(c);
    for (const Path& line : outerPlateLines()) c.stroke(line, palette::gold, 8);
    outerPlates(c);
    cohesinRings(c, 1);
}

void pullingMicrotubules(Canvas& c) {
    for (const double side : {-1.0, 1.0}) {
        for (const double y : {-19.0, 0.0, 19.0}) {
            const double plate = -4 + side * (y == 0 ? 38 : 41.5);
            microtubule(c, Path::line({plate, y}, {side * 104, y * 0.9}), 5);
        }
    }
}

const Album kinetochores("class/img_1_1/", [](Album& album) {
    album.add("base3", quarter(830, 527), lyingChromosome);
    album.add("dots", quarter(160.5, 200.5), centromereDna);
    album.add("innerplate", quarter(173.5, 229.5), innerPlates);
    album.add("outerplate", quarter(150, 254.5), outerPlates);
    album.add("binding", quarter(610.5, 297.5), [](Canvas& c) { cohesinRings(c, 5); });
    album.add("tubule", quarter(15, 144.4), [](Canvas& c) { microtubule(c, Path::line({0, -18}, {0, 18}), 3.7); });

    album.add("base4", quarter(853, 1058), uprightChromosome);
    album.add("innerplate2", quarter(371, 282), uprightCentromere);
    album.add("outerplate2", quarter(411, 243), strainedParts);
    album.add("tubule2", quarter(851, 219), pullingMicrotubules);
});

} // namespace
} // namespace sporivex::art
