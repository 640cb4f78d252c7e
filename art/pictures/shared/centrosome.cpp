// The zoom window, and the centrosome as it looks in there.

#include "kit/spindle.h"
#include "studio/album.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace sporivex::art {
namespace {

/// Its edge is a hairline, since some captions stand close under the top.
void zoomWindow(Canvas& c) { c.shape(Path::box(c.box(0.3), 12), white, lighter(palette::gold, 0.2), 0.6); }

/// Nine triplets of microtubules round a hollow, lying along x with the open end to the right.
void centrioleCloseUp(Canvas& c, double length, Color color) {
    constexpr double radius = 10;
    constexpr double foreshortening = 0.55;
    const double half = length / 2 - radius * foreshortening - 1;
    const Color edge = darker(color, 0.5);
    c.fill(Path::box({-half, -radius, half, radius}), edge);
    c.fill(Path::oval({half, 0}, {2 * radius * foreshortening, 2 * radius}), edge);

    Points tubes;
    for (int triplet = 0; triplet < 9; ++triplet) {
        for (const int member : {-1, 0, 1})
            tubes.push_back(polar(radius, 40 * triplet) + polar(2.1 * member, 40 * triplet + 58));
    }
    std::sort(tubes.begin(), tubes.end(), [](Point a, Point b) { return a.x > b.x; });
    const auto mouthOf = [half](Point tube) { return Point{half + tube.x * foreshortening, tube.y}; };
    for (const Point tube : tubes) {
        const Color lit = tube.x > 0 ? darker(color, 0.3) : mix(lighter(color, 0.3), color, (tube.y + 10) / 16);
        c.rope(Path::line(mouthOf(tube) - Point{2 * half, 0}, mouthOf(tube)), lit, 2.5);
    }
    for (const Point tube : tubes) c.shape(Path::oval(mouthOf(tube), {1.9, 2.3}), lighter(color, 0.8), edge, 0.45);
}

/// The haze of the centrosome's cloud, where it is thickest.
constexpr Color centrosomeHaze = hex(0xC9F2DC);

/// A pair lies in a haze of its own, the colour of the cloud's middle, where the first pair lies. So the first
/// pair looks the same, while a second pair of this picture, sliding out of it, stands in front of it and of the
/// microtubules as a centrosome of its own.
void pairHaze(Canvas& c) {
    const std::array<Path, 2> bodies{Path::box(Rect::around({-25, -2}, {26, 56}), 9),
                                     Path::box(Rect::around({13, 13}, {52, 26}), 9)};
    for (const Path& body : bodies) {
        c.glow(body, centrosomeHaze, 5);
        c.fill(body, centrosomeHaze);
    }
}

void motherAndDaughter(Canvas& c) {
    pairHaze(c);
    {
        const auto mother = c.at({-25, -2}, -90);
        centrioleCloseUp(c, 51, palette::motherCentriole);
    }
    const auto daughter = c.at({13, 13});
    centrioleCloseUp(c, 46, palette::daughterCentriole);
}

/// In the coordinates of the mitosis pages, whose captions the rays stop short of. The meiosis pages show
/// the window this much further left, under the same captions and leader lines.
constexpr Point meiosisShift{15, 0};

void radiatingMicrotubules(Canvas& c) {
    const auto page = c.onPage({-4, -2});
    constexpr Point centre{-2, 0};
    constexpr std::array captions{Rect{-100, -64, 16, -40}, Rect{-4, 37, 110, 60}, Rect{40, -65, 124, -39}};
    constexpr Size cloud{150, 112};
    const Color haze = centrosomeHaze;
    c.fill(Path::oval(centre, cloud), Paint::radial(centre, cloud, {haze, haze, sheer(haze, 0)}));

    Random grains(2);
    for (int i = 0; i < 260; ++i) {
        const Point way = polar(std::sqrt(grains.between(0, 1)), grains.between(0, 360));
        c.fill(Path::circle(centre + Point{way.x * 54, way.y * 41}, grains.between(0.5, 1.2)),
               sheer(palette::microtubule, 0.2));
    }

    const Path room = Path::oval({-2, -5}, {268, 158}, 2.8);
    const auto isFree = [&](Point place) {
        return room.contains(place) && std::none_of(captions.begin(), captions.end(), [place](Rect box) {
                   return box.contains(place) || box.contains(place - meiosisShift);
               });
    };
    // Rays pass under the ends of the caption's leader lines on both kinds of page: the lower ends lie
    // so nearly in line that one ray takes both, and the upper ones get a ray each.
    const auto towards = [centre](Point end) { return angleOf(end - centre); };
    constexpr Point upperEnd{47, -27};
    constexpr Point lowerEnd{77, -7};
    const double first = towards(upperEnd);
    const double step = ((towards(lowerEnd) + towards(lowerEnd + meiosisShift)) / 2 - first) / 2;
    const auto count = static_cast<int>(std::round(360 / step));
    std::vector<double> directions;
    directions.reserve(count + 1);
    for (int i = 0; i < count; ++i) directions.push_back(first + i * step);
    directions.push_back(towards(upperEnd + meiosisShift));
    Random random(6);
    for (std::size_t i = 0; i < directions.size(); ++i) {
        const double degrees = directions[i];
        double reach = 30;
        while (isFree(centre + polar(reach + 2, degrees))) reach += 1;
        // Every other ray is shorter, but not those under a leader line.
        if (i % 2 == 1 && i + 1 < directions.size()) reach *= random.between(0.72, 0.9);
        // Each grows from a ring of protein in the cloud, and is built of small subunits.
        const Point way = polar(1, degrees);
        const double root = random.between(0.9, 1.08) / std::hypot(way.x / 46, way.y / 35);
        if (reach < root + 9) continue;
        const Path tube = Path::line(centre + way * root, centre + way * reach);
        c.stroke(tube, palette::microtubule, 2.8);
        c.dashed(tube, lighter(palette::microtubule, 0.6), 1.3, 0.6, 2.2);
        c.shape(Path::circle(tube.at(0), 2), palette::gold, palette::goldEdge, 0.6);
    }
}

const Album mitosisCloseUp("class/img_1_1/", [](Album& album) {
    album.add("microtubules", quarter(1098, 694.8), radiatingMicrotubules);
});

const Album meiosisCloseUp("class/img_2_1/", [](Album& album) {
    album.add("window", {328, 190}, zoomWindow);
    album.add("centriole colour", quarter(410, 233.5), motherAndDaughter);
});

} // namespace
} // namespace sporivex::art
