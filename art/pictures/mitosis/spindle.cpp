// The young kinetochore microtubules of prophase turning from their first fan towards the chromosomes.

#include "kit/spindle.h"
#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace sporivex::art {
namespace {

/// Three microtubules that share both their ends, as the spindle's pictures draw a bundle.
std::vector<Path> bundle(Point from, Point to, double bow, double spread) {
    return {Path::bowed(from, to, bow - spread), Path::bowed(from, to, bow), Path::bowed(from, to, bow + spread)};
}

/// Where along `fiber`, as a share of its length, it first crosses the upright line at `x`.
double crossing(const Path& fiber, double x) {
    const bool isRising = fiber.at(1).x > fiber.at(0).x;
    double inside = 0;
    double beyond = 1;
    for (int step = 0; step < 40; ++step) {
        const double middle = (inside + beyond) / 2;
        ((fiber.at(middle).x < x) == isRising ? inside : beyond) = middle;
    }
    return (inside + beyond) / 2;
}

/// The staggered growing tips that carry the young fibers on past the line where the pages hide the rest.
constexpr std::array<double, 7> further{3, 10, 5.5, 13, 1.5, 8, 11.5};

/// What shows of a fiber from its pole: up to the line at `cut` from the middle of its picture, and on to its
/// growing tip.
Path shownOf(const Path& fiber, double cut, std::size_t tip) {
    const double grows = fiber.at(1).x > fiber.at(0).x ? 1 : -1;
    return fiber.part(0, crossing(fiber, -grows * cut + grows * further.at(tip % further.size())));
}

/// One fiber of each of the eight that will catch a chromosome, as it shows at either end of the turn. Page
/// offsets throughout.
struct Turning {
    Path fan;
    Path aimed;
};

/// The first fan: from each pole one bundle up and one down, as the young spindle's picture draws them, hidden
/// beyond 64 units from its middle, which lies at (-15, -36).
std::vector<std::vector<Path>> fanBundles() {
    const std::array inPicture{bundle({-122, -4}, {-7, -51.5}, -3, 2.8), bundle({122, -4}, {17, -51.5}, 1, 2.8),
                               bundle({-122, 5}, {-8, 46}, 5, 2.8), bundle({122, 7}, {17, 46}, -7, 2.8)};
    std::vector<std::vector<Path>> shown;
    std::size_t tip = 0;
    for (const std::vector<Path>& strands : inPicture) {
        std::vector<Path> one;
        for (const Path& strand : strands)
            one.push_back(shownOf(strand, 64, tip++).transformed(Affine::placement({-15, -36}, 0, {1, 1})));
        shown.push_back(std::move(one));
    }
    return shown;
}

struct Aim {
    Point place;
    double degrees;
    double scale;
};

/// The fibers aimed at the scattered chromosomes, where the pages pose their picture and hide all of it but its
/// end at the pole, up to 24 units from its middle: the left pole's four from the top, then the right's.
constexpr std::array<Aim, 8> aims{{{{-66, -86}, -50, 1.35},
                                   {{-53, -64}, -35, 1.45},
                                   {{-75, -12}, -5, 1},
                                   {{-93, -1}, 10, 0.85},
                                   {{59, -87}, 15, 1},
                                   {{74, -61}, 10, 0.65},
                                   {{50, -14}, -40, 1},
                                   {{29, 1}, -40, 1.35}}};

std::vector<Turning> turningFibers() {
    const auto fans = fanBundles();
    std::vector<Turning> all;
    for (std::size_t which = 0; which < aims.size(); ++which) {
        const bool isLeft = which < 4;
        const Aim& aim = aims.at(which);
        // The upper two of each pole turn out of its upper bundle, the lower two out of its lower one.
        const std::size_t from = (which % 4 < 2 ? 0 : 2) + (isLeft ? 0 : 1);
        const auto strands =
            isLeft ? bundle({-55.3, -22.7}, {55.3, 22.7}, 0, 2.1) : bundle({55.3, 22.7}, {-55.3, -22.7}, 0, -2.1);
        const Affine placed = Affine::placement(aim.place, aim.degrees, {aim.scale, aim.scale});
        for (std::size_t s = 0; s < 3; ++s) {
            all.push_back({fans.at(from).at(s), shownOf(strands.at(s), 24, which * 3 + s).transformed(placed)});
        }
    }
    return all;
}

/// `share` of the way from the fan to the aimed fibers: each point of a fiber as far along its length.
Drawing turning(double share) {
    return [=](Canvas& c) {
        const auto page = c.onPage({-15, -36});
        for (const Turning& one : turningFibers()) {
            const Path between = Path::trace([&](double t) {
                const Point a = one.fan.at(t);
                return a + (one.aimed.at(t) - a) * share;
            });
            growingFiber(c, between, 1.1, palette::microtubule, std::min(9.0, between.length() * 0.3));
        }
    };
}

/// A stretch of the fiber picture that joins a pole to a kinetochore corner to corner, from `from` to `to` of its
/// length counted from the first corner, each strand with a pale rim: laid exactly over the fiber where it
/// crosses a chromosome that it does not hold, and a little past its outline on each side, it runs over that one
/// with a clear gap on each side, so that it reads as passing by rather than as tied to it. The rim fades out
/// over its last few units, where it lies past the outline on the cytoplasm, so that it ends in no straight cut.
/// Without the rim it lies on the fiber unseen wherever nothing lies between, and runs it over whatever does.
Drawing passingOver(double from, double to, bool isRimmed) {
    return [=](Canvas& c) {
        const std::vector<Path> strands = bundle({-55.3, -22.7}, {55.3, 22.7}, 0, 2.1);
        if (isRimmed) {
            const Color rim = palette::cytoplasmLight;
            const Color none = sheer(rim, 0);
            for (const Path& one : strands) {
                const Path stretch = one.part(from, to);
                c.stroke(stretch,
                         Paint::linear(stretch.at(0), stretch.at(1), {none, rim, rim, rim, rim, rim, rim, none}),
                         2.3, Ends::cut);
            }
        }
        for (const Path& one : strands) fiber(c, one.part(from, to), 1.1, palette::microtubule);
    };
}

/// The soft shadow that a pair of sisters of `chromosome` casts while the student holds it up, drawn at the scale
/// of their pictures and about the same middle: one rounded shape about both, which the page lays a little below
/// them, over whatever they pass, so that they read as lifted above it.
Drawing liftedShadow(const mite::Chromosome& chromosome) {
    return [=](Canvas& c) {
        // Each sister as wide as its picture draws it, the two as far apart as the pages stand them; the long arm
        // as much shorter as the pictures draw it.
        const double width = chromosome.chromatid().width + 12.9;
        const double top = -chromosome.length / 2;
        const double bottom = chromosome.length / 2 * (1 - 2 * mite::shorterLongArm);
        // Darkest under them, and soft for some way about: held up, they cast it wide.
        const Path outline = Path::capsule({0, (top + bottom) / 2}, {width, bottom - top});
        c.glow(outline, hex(0x05101C, 1), 9);
        c.fill(outline, hex(0x05101C, 0.3));
    };
}

const Album reachingOut("class/img_2_1/", [](Album& album) {
    // Under a chromosome carried to the metaphase plate: a long pair's, and a short pair's.
    album.add("lifted chromosome shadow long", quarter(184, 392), liftedShadow(mite::purple));
    album.add("lifted chromosome shadow short", quarter(184, 336), liftedShadow(mite::pink));
    // The fiber from the right pole to the lowest chromosome, where it crosses the one above it while they are
    // still being caught.
    album.add("microtubule kinetochore 2 passing over", quarter(447, 186), passingOver(0.145, 0.285, true), 1.6);
    // The same fiber from just clear of its own chromosome to its pole, for while the one it crosses is moved
    // about: it runs over that one wherever it lies.
    album.add("microtubule kinetochore 2 running over", quarter(447, 186), passingOver(0.07, 1, false), 1.6);
    // As many as the pages step through. The first lies nearly on the fan, the last nearly on the aimed fibers.
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        album.add("microtubule kinetochore turning " + std::to_string(step), quarter(1100, 680),
                  turning(static_cast<double>(step) / (steps + 1)));
    }
});

} // namespace
} // namespace sporivex::art
