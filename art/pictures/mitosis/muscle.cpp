// Skeletal muscle: long striped cells, each with many nuclei just under its membrane.

#include "kit/cell.h"
#include "kit/signs.h"
#include "studio/album.h"

#include <cmath>

namespace sporivex::art {
namespace {

constexpr Color flesh = hex(0xDD5F66);
constexpr double girth = 39;
/// How wide a cut end looks from this side.
constexpr double endWidth = 19;

/// The contractile threads that fill a cell, seen where it has been cut across.
void cutEnd(Canvas& c, Point centre) {
    const auto scope = c.at(centre, 0, {endWidth / girth, 1});
    c.shape(Path::circle({}, girth / 2), hex(0xFBD5CC), darker(flesh), 1.4);
    for (const auto& [radius, count] : {std::pair(0.0, 1), {7.0, 6}, {14.0, 12}}) {
        for (int i = 0; i < count; ++i)
            c.shape(Path::circle(polar(radius, 360.0 * i / count), 2.9), flesh, darker(flesh, 0.25), 0.6);
    }
}

void flatNucleus(Canvas& c, Point centre) {
    const Path outline = Path::oval(centre, {23, 9.5});
    c.shape(outline, Paint::lit(outline.bounds(), palette::nucleusLight, lighter(palette::envelope, 0.4)),
            palette::nucleolus, 1.2);
    nucleolus(c, centre + Point{3, 0}, 2.2);
}

/// One cell lying along the x axis, cut open at its right end.
void muscleCell(Canvas& c, double left, double right, const Points& nuclei) {
    constexpr double half = girth / 2;
    // A line around the cell at `x`, from top to bottom.
    const auto hoop = [](double x) {
        return Path::trace(
            [x](double t) {
                const Point way = polar(1, 270 - 180 * t);
                return Point{x + way.x * endWidth / 2, way.y * half};
            },
            30);
    };
    Points corners = hoop(left).contours().front().points;
    corners.insert(corners.end(), {{right, half}, {right, -half}});
    const Path body = Path::polygon(corners);

    c.shadow(body);
    c.fill(body, Paint::linear({0, -half}, {0, half},
                               {flesh, lighter(flesh, 0.45), lighter(flesh, 0.2), flesh, darker(flesh, 0.25)}));
    {
        const auto inside = c.clippedTo(body);
        for (double x = left + 4; x < right; x += 8) {
            c.stroke(hoop(x), sheer(darker(flesh, 0.45), 0.4), 3.2);
            c.stroke(hoop(x + 4), sheer(white, 0.35), 0.6);
        }
        for (int degrees = -60; degrees <= 60; degrees += 20) {
            const double y = polar(half, degrees).y;
            c.stroke(Path::line({left - endWidth, y}, {right, y}), sheer(darker(flesh), 0.22), 0.5);
        }
    }
    c.stroke(body, darker(flesh, 0.45), 1.1);
    cutEnd(c, {right, 0});
    for (const Point place : nuclei) flatNucleus(c, place);
}

void muscle(Canvas& c) {
    const Affine tilt = Affine::placement({}, -4, {1, 1});
    {
        const auto tilted = c.at({}, -4);
        const auto cell = [&c](double y, double left, double right, const Points& nuclei) {
            const auto scope = c.at({0, y});
            muscleCell(c, left, right, nuclei);
        };
        cell(41, -166, 166, {{-130, 12}, {-72, -11}, {-6, 12.5}, {62, -11}, {124, 11}});
        cell(0, -172, 148, {{-144, -10}, {-92, 12}, {-30, -11}, {34, 12}, {104, -11}});
        cell(-41, -162, 126, {{-128, 11}, {-84, -12.5}, {-24, -12.5}, {26, 10}, {82, -12}});
    }
    label(c, "Nuclei", {-128, -72}, {tilt(Point{-90, -54}), tilt(Point{-132, -31})}, 12);
    label(c, "One muscle cell", {126, 72}, {tilt(Point{50, 51})}, 12);
}

const Album muscles("class/img_1_1/", [](Album& album) { album.add("muscle", {373, 166}, muscle); });

} // namespace
} // namespace sporivex::art
