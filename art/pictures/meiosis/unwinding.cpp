// The chromatids of meiosis II as they wind up from chromatin in prophase II and unwind into it again in the four
// new nuclei: pictures between the coil and the rod, so that a fade from one to the other shows one thing.

#include "pictures/meiosis/genome.h"
#include "studio/album.h"

#include <array>
#include <cmath>
#include <string>

namespace sporivex::art::meiosis {
namespace {

constexpr int windingSteps = 8;

/// A chromatid condensed into a rod, along `spine`, in page units.
struct Rod {
    Path spine;
    double width;
};

/// Where the page shows a "chromatinN", and at what share of its picture's size.
struct Shown {
    Point centre;
    Point scale;
};

/// `share` of the way from the rod to the chromatin it unwinds into, drawn about the chromatin's centre: the rod's
/// spine moves onto the coil's, and its thread loosens from a tight coil as wide as the rod to the loose one.
void loosening(Canvas& c, const Chromatid& which, const Rod& rod, const Shown& shown, double share) {
    const double eased = share * share * (3 - 2 * share);
    const auto asShown = c.at({}, 0, shown.scale);
    const auto inThread = [&](Point onPage) {
        const Point from = onPage - shown.centre;
        return Point{from.x / shown.scale.x, from.y / shown.scale.y};
    };
    const Path thread = threadSpine(which, threadBox(which.of));
    const Path spine = Path::trace([&](double t) { return mix(inThread(rod.spine.at(t)), thread.at(t), eased); });
    const double rodWidth = rod.width / shown.scale.x;
    const ThreadCoil coil = threadCoilOf(which.of);
    const Tightness loose = coil.tightness;
    unwound(c, which, spine, std::lerp(rodWidth, coil.width, eased),
            {.thread = std::lerp(0.8, loose.thread, eased), .pitch = std::lerp(0.3, loose.pitch, eased)});
}

/// Upright, short arm up, `centre` in page units.
Path uprightRod(const Pair& pair, Point centre) {
    const double length = chromatidRodLength(pair);
    return Path::line(centre - Point{0, length / 2}, centre + Point{0, length / 2});
}

/// How wide the "chromatid N" of that pair is drawn.
double rodWidth(const Pair& pair) { return widthOf(pair, pair.length == longPair.length ? 51.6 : 36.2); }

// In the four new nuclei, where the pages gather the eight chromatids and where they show the chromatin of each,
// at half its picture's size.
constexpr std::array<double, 8> gatheredAt{-179, 41, -81, 114, -92, 127, -167, 30};
constexpr double gatheredHeight = -27;
constexpr std::array<Point, 8> threadsInNuclei{
    {{40, -28}, {-92, -27}, {29, -29}, {-82, -28}, {128, -29}, {-180, -28}, {-168, -28}, {113, -29}}};

/// Of the chromatin threads, the one that the chromatid `i` is.
std::size_t threadOf(std::size_t i) {
    for (std::size_t j = 0; j < threads.size(); ++j) {
        const bool isSame = threads.at(j).of.color == chromatids.at(i).of.color &&
                            threads.at(j).isRecombinant == chromatids.at(i).isRecombinant;
        if (isSame) return j;
    }
    return 0;
}

// In prophase II, where the lessons show each chromatin thread, at what share of its picture's size, and where
// the chromosome that it winds up into stands, how long, in the order of the threads' pictures.
struct Condensing {
    Shown thread;
    Point chromosome;
    double length;
};
constexpr double longShown = 210.5 / 4 * 0.98;
constexpr double shortShown = 168.4 / 4 * 0.86;
// The threads stand against their sisters, as the lessons show them in place of their rows.
const std::array<Condensing, 8> inProphaseII{{{{{59.5, -26}, {0.5, 188.5 / 397}}, {67, -26}, longShown},
                                              {{{-94.1, -26}, {0.5, 0.5}}, {-99, -22}, shortShown},
                                              {{{87, -26}, {0.5, 0.5}}, {86, -22}, shortShown},
                                              {{{-119.5, -28}, {0.5, 0.5}}, {-118, -26}, longShown},
                                              {{{68.5, -26}, {0.5, 0.5}}, {67, -26}, longShown},
                                              {{{-99.9, -26}, {0.5, 0.5}}, {-99, -22}, shortShown},
                                              {{{-126.5, -28}, {0.5, 0.5}}, {-118, -26}, longShown},
                                              {{{93, -26}, {0.5, 0.5}}, {86, -22}, shortShown}}};

const Album unwinding("class/img_2_1/", [](Album& album) {
    for (std::size_t i = 0; i < chromatids.size(); ++i) {
        const Chromatid& which = chromatids.at(i);
        const Point rodCentre = Point{gatheredAt.at(i), gatheredHeight} + chromatidOffsets.at(i);
        const Rod rod{uprightRod(which.of.pair, rodCentre), rodWidth(which.of.pair)};
        const Shown shown{threadsInNuclei.at(threadOf(i)), {0.5, 0.5}};
        // The first picture already shows the coil: nearer the rod, a tight coil as wide as it reads as a plain
        // rod without the chromatid's bands, which flashes by between the chromatid and the thread.
        constexpr double firstShare = 0.2;
        for (int step = 1; step <= windingSteps; ++step) {
            const double share = firstShare + (1 - firstShare) * (step - 0.5) / windingSteps;
            album.add("chromatid " + std::to_string(i + 1) + " unwinding " + std::to_string(step),
                      quarter(112, 256), [=](Canvas& c) { loosening(c, which, rod, shown, share); });
        }
    }
    // Each thread winds up into a sister of its chromosome, tied to the other at the centromere.
    for (std::size_t j = 0; j < threads.size(); ++j) {
        const Chromatid& which = threads.at(j);
        const Condensing& where = inProphaseII.at(j);
        const int side = which.isRecombinant ? which.of.innerSide : -which.of.innerSide;
        const Rod sister{uprightSpine(which.of.pair, where.chromosome, where.length, side),
                         widthOf(which.of.pair, where.length)};
        for (int step = 1; step <= windingSteps; ++step) {
            const double share = (step - 0.5) / windingSteps;
            album.add("chromatin" + std::to_string(j + 1) + " condensing " + std::to_string(step),
                      quarter(160, 288), [=](Canvas& c) { loosening(c, which, sister, where.thread, 1 - share); });
        }
    }
});

} // namespace
} // namespace sporivex::art::meiosis
