// The close-ups of the two chromosomes of the second division that fails: each one the chromosome itself,
// upright as it stands in the cell and in its own colours, about twice as large about its centromere, so that
// fading in and out it lies on the chromosome it enlarges.

#include "kit/signs.h"
#include "pictures/meiosis/genome.h"
#include "studio/album.h"

#include <array>

namespace sporivex::art::meiosis {
namespace {

struct Enlarged {
    Chromosome which;
    /// Its length in the cell.
    double length;
    /// How many times larger the close-up draws it.
    double magnified;
};

/// Both are a little less than twice enlarged, so that the upper one's short arm and the lower one's long arms
/// end inside the window rather than running out of its edges as if cut off.
constexpr Enlarged upper{blue, 80, 1.8};
constexpr Enlarged lower{purple, 60, 1.8};

double halfWidth(const Enlarged& one) { return widthOf(one.which.pair, one.length * one.magnified); }

/// The layers of cohesin and of the plates lie 2 below the middle of the close-up.
constexpr Point layerCentre{0, -2};

void panel(Canvas& c) { c.shape(Path::box(c.box(1.2), 10), white, palette::gold, 2.2); }

void body(Canvas& c, const Enlarged& one) {
    panel(c);
    const auto inside = c.clippedTo(Path::box(c.box(2.3), 9));
    const double length = one.length * one.magnified;
    chromosome(c, one.which, Crossover::after, {0, (0.5 - one.which.pair.banding.centromere) * length}, length);
}

/// Where cohesin rings hold the sisters, along both arms, from the centromere out.
constexpr std::array ringPlaces{-30.0, -21.5, -13.0, 13.0, 21.5, 30.0};

Path ring(const Enlarged& one, double y) { return Path::oval({0, y}, {halfWidth(one) + 3.5, 3.4}); }

void rings(Canvas& c, const Enlarged& one) {
    const auto scope = c.at(layerCentre);
    for (const double y : ringPlaces) c.rope(ring(one, y), palette::cohesin, 2.4);
}

/// Light laid over the rings that hold: it only adds, so the rings are whole whatever its alpha.
void ringLight(Canvas& c, const Enlarged& one) {
    const auto scope = c.at(layerCentre);
    const Color light = lighter(palette::gold, 0.35);
    for (const double y : ringPlaces) {
        c.stroke(ring(one, y), sheer(light, 0.45), 6.5);
        c.stroke(ring(one, y), sheer(white, 0.55), 1.2);
    }
}

void tag(Canvas& c, std::string_view name, Color color, Point centre, Point part) {
    leader(c, centre, part);
    pill(c, name, centre, 10.5, lighter(color, 0.68));
}

/// `origin` is where the centromere lies in the picture.
void cohesinTag(Canvas& c, const Enlarged& one, Point origin = {}) {
    const auto scope = c.at(origin);
    tag(c, "Cohesin", palette::cohesin, {-52, 24}, {-halfWidth(one) - 3.5, 30});
}

/// The kinetochore plates on the outer side of each sister, facing the poles.
void plates(Canvas& c) {
    const auto scope = c.at(layerCentre);
    for (const double side : {-1.0, 1.0}) {
        for (const auto& [x, color] :
             {std::pair{13.5, palette::innerPlate}, std::pair{18.5, palette::outerPlate}}) {
            const Path line = Path::bowed({side * x, -11}, {side * x, 11}, side * 2.5);
            c.stroke(line, darker(color), 3.6);
            for (int i = 0; i < 6; ++i) {
                const Path bead = Path::circle(line.at(i / 5.0), 1.9);
                c.fill(bead, Paint::lit(bead.bounds(), color));
            }
        }
    }
}

const Album closeUps("class/img_2_1/", [](Album& album) {
    const Size base = quarter(830, 527);
    const Size rowOfRings = quarter(610.5, 297.5);
    album.add("40 close-up upper", base, [](Canvas& c) {
        body(c, upper);
        {
            const auto scope = c.at(-layerCentre);
            rings(c, upper);
        }
        cohesinTag(c, upper);
        tag(c, "Kinetochore", palette::outerPlate, {64, -40}, {21, -6});
    });
    album.add("40 close-up upper cohesin", rowOfRings, [](Canvas& c) { ringLight(c, upper); });
    album.add("40 close-up lower", base, [](Canvas& c) {
        body(c, lower);
        tag(c, "Kinetochore", palette::outerPlate, {64, -40}, {21, -6});
    });
    album.add("40 close-up lower cohesin", rowOfRings, [](Canvas& c) {
        rings(c, lower);
        cohesinTag(c, lower, layerCentre);
    });
    album.add("40 close-up plates", quarter(173.5, 229.5), plates);
});

} // namespace
} // namespace sporivex::art::meiosis
