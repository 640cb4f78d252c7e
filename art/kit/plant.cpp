#include "kit/plant.h"

#include "kit/cell.h"
#include "kit/chromosome.h"
#include "kit/spindle.h"

#include <array>
#include <cmath>

namespace sporivex::art {
namespace {

Rect shrunk(Rect box, double by) { return {box.left + by, box.top + by, box.right - by, box.bottom - by}; }

constexpr Color cellSap = hex(0xA5D8EE);
constexpr Color vacuoleMembrane = darker(cellSap, 0.3);

void strandedVacuole(Canvas& c) {
    const auto sheet = c.sheet();
    const Path outline = Path::blob({{0, -99},
                                     {36, -96},
                                     {55, -76},
                                     {60, -36},
                                     {61, 4},
                                     {59, 48},
                                     {55, 80},
                                     {32, 99},
                                     {-4, 100},
                                     {-36, 97},
                                     {-55, 76},
                                     {-60, 34},
                                     {-61, -8},
                                     {-60, -56},
                                     {-52, -84},
                                     {-32, -97}});
    vacuole(c, outline);

    std::vector<Path> cytoplasm{Path::circle({}, 8)};
    const auto strand = [&cytoplasm](Point end, double bow, double width) {
        // Each strand flares where it leaves the middle and where it joins the rim.
        cytoplasm.push_back(Path::bowed({}, end, bow).tube([width](double t) {
            return width + 13 * std::pow(1 - t, 7) + 20 * std::pow(t, 9);
        }));
    };
    strand({-56, -86}, 7, 3.5);
    strand({61, -68}, -6, 3.5);
    strand({-62, 66}, -7, 3.5);
    strand({27, 104}, 2, 7);
    {
        const auto inside = c.clippedTo(outline);
        for (const Path& part : cytoplasm) c.stroke(part, vacuoleMembrane, 1.8);
    }
    for (const Path& part : cytoplasm) c.erase(part);
}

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
    c.shape(outline, Paint::lit(outline.bounds(), lighter(cellSap, 0.45), cellSap), vacuoleMembrane, 0.9);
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
