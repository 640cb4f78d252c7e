#include "kit/plant.h"

#include "kit/cell.h"
#include "kit/chromosome.h"
#include "kit/spindle.h"

#include <array>

namespace sporivex::art {
namespace {

Rect shrunk(Rect box, double by) { return {box.left + by, box.top + by, box.right - by, box.bottom - by}; }

} // namespace

void walledCell(Canvas& c, Rect box, double wallThickness) {
    c.shape(Path::box(shrunk(box, 0.6), wallThickness * 2.4), Paint::lit(box, plantWall), darker(plantWall, 0.45),
            1.1);
    c.dashed(Path::box(shrunk(box, wallThickness * 0.48), wallThickness * 2), lighter(plantWall, 0.55),
             wallThickness * 0.1, wallThickness * 1.6, wallThickness * 0.5);
    const Path inside = Path::box(shrunk(box, wallThickness), wallThickness * 1.7);
    c.fill(inside, Paint::lit(box, lighter(plantCytoplasm, 0.4), darker(plantCytoplasm, 0.04)));
    membrane(c, inside, wallThickness * 0.3);
}

void vacuole(Canvas& c, const Path& outline) {
    const Color sap = hex(0xA5D8EE);
    c.shape(outline, Paint::lit(outline.bounds(), lighter(sap, 0.45), sap), darker(sap, 0.3), 0.9);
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
    unsigned seed = 0;
    for (const auto& [color, spine] : threads)
        chromatin(c, spine, {.color = color, .width = 8, .thread = 1.8, .pitch = 6, .seed = ++seed});
    nucleolus(c, {15, 5}, 8);
}

void plantCell(Canvas& c) {
    walledCell(c, Rect::around({}, {168, 244}));
    // Four lobes of one vacuole, parted by the strands.
    for (const char* lobe :
         {"M-4,-9 C-14,-34 -34,-62 -46,-84 C-50,-94 -42,-97 -30,-98 C-8,-100 14,-99 30,-97 C42,-95 44,-90 41,-82 "
          "C32,-58 14,-32 4,-9 Q0,-2 -4,-9 Z",
          "M8,-6 C18,-28 36,-56 46,-76 C52,-86 58,-80 59,-66 C62,-30 62,10 59,40 C58,54 50,58 42,52 C28,42 18,22 "
          "8,6 Q5,0 8,-6 Z",
          "M3,9 C8,24 10,36 4,48 C-8,56 -14,72 -13,88 C-13,98 -20,99 -30,98 C-44,97 -50,92 -46,82 C-36,58 -14,32 "
          "-4,9 Q0,3 3,9 Z",
          "M-8,6 C-18,28 -38,54 -50,74 C-56,82 -59,76 -60,64 C-62,24 -62,-24 -60,-66 C-59,-80 -55,-84 -50,-76 "
          "C-38,-56 -18,-30 -8,-6 Q-5,0 -8,6 Z"})
        vacuole(c, Path::svg(lobe));
    for (const Point place : {Point{-30, -106.5}, {22, -106.5}, {-32, 106.5}}) chloroplast(c, place, 20);
    for (const Point place : {Point{-68.5, -62}, {-68.5, 30}, {68.5, -34}, {68, 52}}) chloroplast(c, place, 20, 90);
    chloroplast(c, {58, -97}, 20, 45);
    chloroplast(c, {-61, 96}, 20, 50);
    chloroplast(c, {64, 98}, 20, -58);
    mitochondrion(c, {-63, -98}, 18, -50);
    mitochondrion(c, {-68.5, -28}, 17, 90);
    mitochondrion(c, {68.5, 23}, 17, -90);
}

void preprophaseBand(Canvas& c, double width, int microtubules) {
    constexpr std::array<double, 4> heights{-0.95, 0.95, -2.85, 2.85};
    const double half = width / 2 - 2;
    for (int i = 0; i < microtubules; ++i) {
        const double y = heights.at(static_cast<std::size_t>(i));
        const Path ring = Path::line({-half, y}, {half, y});
        c.stroke(ring, lighter(palette::microtubule, 0.7), 1.9);
        fiber(c, ring, 1.3);
    }
}

} // namespace sporivex::art
