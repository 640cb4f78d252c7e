// The eight chromosomes of anaphase II, each folded by the pull on its centromere.

#include "pictures/meiosis/genome.h"
#include "studio/album.h"

#include <cmath>

namespace sporivex::art::meiosis {
namespace {

/// A daughter chromosome that has reached its pole, measured from the centre of the screen.
struct Arrival {
    /// How the pages place its picture.
    Point centre;
    double turn;
    /// The end of its kinetochore microtubule.
    Point centromere;
    /// The direction in which its arms trail, and how far each swings out from that.
    double trailing;
    double spread = 50;
};

constexpr std::array<Arrival, 8> arrivals{{{{-163, 5}, -25, {-163, -2}, 20},
                                           {{47, -61}, -80, {40, -64}, -5, 60},
                                           {{-97, -59}, 115, {-88, -58}, 205},
                                           {{110, 6}, 60, {115, 2}, 160},
                                           {{-103, 8}, -125, {-98, 2}, 145},
                                           {{109, -57}, -90, {118, -60}, 190},
                                           {{-153, -59}, 100, {-162, -62}, -5},
                                           {{46, 6}, 130, {41, 0}, 20}}};

/// A V with a rounded point. The short arm is uppermost, as it was on the metaphase plate.
Path foldedSpine(const Arrival& arrival, double length, double centromere) {
    constexpr double rounding = 3;
    const Point trail = polar(1, arrival.trailing);
    const Point across = polar(1, arrival.trailing + (trail.x > 0 ? 90 : -90));
    const Point swing = polar(1, arrival.spread);
    return Path::trace([&](double t) {
        const double along = (t - centromere) * length;
        return arrival.centromere + across * (along * swing.y) +
               trail * ((std::hypot(along, rounding) - rounding) * swing.x);
    });
}

Drawing folded(const Chromatid& which, const Arrival& arrival, bool isShownMirrored) {
    return [=](Canvas& c) {
        const auto unmirrored = c.at({}, 0, Point{isShownMirrored ? -1.0 : 1.0, 1});
        const auto unturned = c.at({}, -arrival.turn);
        const auto page = c.onPage(arrival.centre);
        const Pair& pair = which.of.pair;
        const double length = std::lerp(12.0, 45.5, pair.length);
        rimmedChromatid(c, foldedSpine(arrival, length, pair.banding.centromere),
                        styleOf(which, widthOf(pair, length) * 1.25));
    };
}

const Album daughters("class/img_2_1/", [](Album& album) {
    for (std::size_t i = 0; i < chromatids.size(); ++i) {
        album.add("anaphase2 c" + std::to_string(i + 1), quarter(162.4, 105.7),
                  folded(chromatids.at(i), arrivals.at(i), i % 2 == 1));
    }
});

} // namespace
} // namespace sporivex::art::meiosis
