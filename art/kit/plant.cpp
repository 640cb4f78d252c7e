#include "kit/plant.h"

#include "kit/cell.h"
#include "kit/chromosome.h"
#include "kit/spindle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace sporivex::art {
namespace {

Rect shrunk(Rect box, double by) { return {box.left + by, box.top + by, box.right - by, box.bottom - by}; }

constexpr Color cellSap = hex(0xA5D8EE);
constexpr Color vacuoleMembrane = darker(cellSap, 0.3);

/// One vacuole, seen as four lobes between the strands of cytoplasm.
void strandedVacuole(Canvas& c) {
    for (const char* lobe :
         {"M-2,-11 C-14,-12 -22,-42 -42,-72 C-54,-92 -40,-99 -4,-99 C34,-99 60,-96 53,-74 C46,-56 12,-12 -2,-11 Z",
          "M10,2 C10,-14 36,-44 52,-58 C62,-66 61,-40 61,0 C61,40 62,76 50,90 C38,102 32,84 27,58 C22,34 10,16 "
          "10,2 Z",
          "M-1,11 C9,11 17,52 21,78 C24,98 14,100 -12,100 C-40,100 -60,92 -53,72 C-46,54 -14,12 -1,11 Z",
          "M-10,0 C-10,12 -36,40 -50,54 C-62,64 -61,40 -61,0 C-61,-40 -63,-80 -52,-72 C-40,-60 -10,-14 -10,0 Z"})
        vacuole(c, Path::svg(lobe).offset(1));
}

/// The outer wall alone, with the fibres that show on its face.
void wall(Canvas& c, Rect box, double wallThickness) {
    c.shape(Path::box(shrunk(box, 0.6), wallThickness * 2.4), Paint::lit(box, plantWall), darker(plantWall, 0.45),
            1.1);
    c.dashed(Path::box(shrunk(box, wallThickness * 0.48), wallThickness * 2), lighter(plantWall, 0.55),
             wallThickness * 0.1, wallThickness * 1.6, wallThickness * 0.5);
}

/// Cytoplasm filling `inside`, lit as one with the whole cell `lit`, and the membrane that lines the wall.
void linedCytoplasm(Canvas& c, Rect inside, Rect lit, double wallThickness, unsigned seed) {
    const Path outline = Path::box(inside, wallThickness * 1.7);
    c.fill(outline, Paint::lit(lit, lighter(plantCytoplasm, 0.4), darker(plantCytoplasm, 0.04)));
    {
        const auto within = c.clippedTo(outline);
        c.glow(outline, sheer(plantWall, 0.6), wallThickness);
        Random random(seed);
        for (int i = 0; i < inside.width() * inside.height() / 70; ++i)
            c.fill(Path::circle(random.within(inside), 0.5), sheer(darker(plantWall), 0.2));
    }
    membrane(c, outline, wallThickness * 0.3);
}

} // namespace

void walledCell(Canvas& c, Rect box, double wallThickness) {
    wall(c, box, wallThickness);
    linedCytoplasm(c, shrunk(box, wallThickness), box, wallThickness, 5);
}

void dividedCell(Canvas& c, Rect box, double wallThickness) {
    wall(c, box, wallThickness);
    const Rect inside = shrunk(box, wallThickness);
    const double middle = (box.top + box.bottom) / 2;
    const double half = wallThickness * 0.45;
    // The wall fills the whole box, so what shows between the daughters is the new wall, of a piece
    // with the old one where they meet.
    linedCytoplasm(c, {inside.left, inside.top, inside.right, middle - half}, box, wallThickness, 5);
    linedCytoplasm(c, {inside.left, middle + half, inside.right, inside.bottom}, box, wallThickness, 6);
    // The middle lamella, the glue that the two daughters share.
    c.stroke(Path::line({inside.left, middle}, {inside.right, middle}), darker(plantWall, 0.35), 0.6);
}

void vacuole(Canvas& c, const Path& outline) {
    const Rect box = outline.bounds();
    const double depth = std::min(8.0, std::min(box.width(), box.height()) / 6);
    c.fill(outline, Paint::lit(box, lighter(cellSap, 0.6), cellSap));
    {
        const auto inside = c.clippedTo(outline);
        c.glow(outline, hex(0x4AA3D8, 0.6), depth);
        c.glow(outline.moved(Point{0.4, 0.45} * depth), sheer(white, 0.55), depth / 4);
    }
    c.stroke(outline, vacuoleMembrane, 0.9);
}

void chloroplast(Canvas& c, Point centre, double length, double degrees) {
    const auto scope = c.at(centre, degrees, length / 20);
    const Color green = hex(0x4FAE4A);
    const Path lens = Path::oval({}, {20, 10.5});
    c.shape(lens, Paint::lit(lens.bounds(), green), darker(green, 0.45), 0.7);
    c.stroke(Path::line({-7.5, 0}, {7.5, 0}), darker(green, 0.4), 0.4);
    // The grana: stacks of discs.
    for (const double x : {-5.0, 0.0, 5.0}) {
        const int half = x == 0 ? 2 : 1;
        for (int disc = -half; disc <= half; ++disc)
            c.stroke(Path::line({x - 1.2, disc * 1.45}, {x + 1.2, disc * 1.45}), darker(green, 0.5), 1);
    }
}

void plantNucleus(Canvas& c, Point centre, double radius) {
    const auto scope = c.at(centre, 0, radius / 40);
    nucleus(c, Path::circle({}, 38), {.thickness = 4, .pores = 10});
    const std::array<std::pair<Color, Path>, 4> threads{
        {{palette::darkPurple, Path::bowed({-26, 10}, {-9, -26}, -7)},
         {palette::pink, Path::bowed({2, -27}, {26, -9}, -4)},
         {palette::purple, Path::bowed({-17, 23}, {20, 21}, 5)},
         {palette::darkPink, Path::bowed({-12, 11}, {1, -13}, -2)}}};
    // The sisters lie close along one another, so each pair reads as one chromosome.
    unsigned seed = 0;
    for (const auto& [color, spine] : threads) {
        ++seed;
        for (const double side : {-1.0, 1.0})
            chromatin(c, spine.offset(side * 3.1),
                      {.color = color, .width = 6, .thread = 1.5, .pitch = 5, .seed = seed});
    }
    for (const auto& [color, spine] : threads) {
        const Point centromere = spine.at(0.4);
        const Point across = spine.normal(0.4);
        const double turn = std::atan2(across.y, across.x) * 180 / std::numbers::pi;
        const auto tie = c.at(centromere, turn);
        const Path bead = Path::oval({}, {11, 4.6});
        c.shape(bead, Paint::lit(bead.bounds(), palette::gold), darker(palette::goldEdge, 0.1), 0.8);
    }
    nucleolus(c, {15, 5}, 8);
}

void plantCell(Canvas& c) {
    walledCell(c, Rect::around({}, {168, 244}));
    strandedVacuole(c);
    for (const Point place : {Point{-30, -106.5}, {22, -106.5}, {-32, 106.5}}) chloroplast(c, place, 20);
    for (const Point place : {Point{-68.5, -62}, {-68.5, 30}, {68.5, -34}, {68, 52}}) chloroplast(c, place, 20, 90);
    chloroplast(c, {58, -97}, 20, 45);
    chloroplast(c, {-61, 96}, 20, 50);
    chloroplast(c, {64, 98}, 20, -58);
    mitochondrion(c, {-63, -98}, 18, -50);
    mitochondrion(c, {-68.5, -28}, 17, 90);
    mitochondrion(c, {68.5, 23}, 17, -90);
}

void preprophaseBand(Canvas& c, double width, int microtubules, int laid) {
    // A ring just under the membrane, seen edge-on. At either side the eye looks along the ring, so it
    // shows dense where it meets the membrane and fades as it turns away; across the middle the ring's
    // near and far sides are too sheer to see, so nothing is drawn there at all.
    const double half = width / 2 - 1.5;
    // How far in from the membrane the ring shows, and how far of that it stays dense.
    constexpr double reach = 30;
    constexpr double dense = 16;
    constexpr std::array<double, 4> heights{-0.8, 0.8, -2.4, 2.4};
    const auto fading = [&](double side, Color color, double most) {
        const double outer = side * half;
        const double inner = side * (half - reach);
        std::vector<Color> stops;
        constexpr int steps = 20;
        for (int i = 0; i <= steps; ++i) {
            const double in = reach * i / steps;
            const double past = std::clamp((in - dense) / (reach - dense), 0.0, 1.0);
            stops.push_back(sheer(color, most * std::pow(1 - past, 1.6)));
        }
        return Paint::linear({outer, 0}, {inner, 0}, stops);
    };
    for (int i = laid; i < microtubules; ++i) {
        const double y = heights.at(static_cast<std::size_t>(i));
        for (const double side : {-1.0, 1.0}) {
            // Each microtubule bends a little toward the middle of the band as it leaves the membrane.
            const Path line = Path::bowed({side * half, y}, {side * (half - reach), y * 0.75}, side * y * 0.15);
            c.stroke(line, fading(side, darker(palette::microtubule, 0.25), 0.95), 1.1);
            c.stroke(line, fading(side, lighter(palette::microtubule, 0.35), 0.8), 0.4);
        }
    }
    // The bundle itself, where the ring turns along the membrane.
    for (const double side : {-1.0, 1.0}) {
        const Path bundle = Path::oval({side * (half - 4.5), 0}, {9, 2.2 + 1.1 * microtubules});
        c.fill(bundle, Paint::linear({side * (half - 9), 0}, {side * half, 0},
                                     {sheer(palette::microtubule, 0), sheer(palette::microtubule, 0.7),
                                      sheer(darker(palette::microtubule, 0.2), 0.9)}));
    }
}

} // namespace sporivex::art
