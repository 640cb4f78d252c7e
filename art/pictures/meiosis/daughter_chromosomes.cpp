// The eight chromosomes of anaphase II, each folded by the pull on its centromere, and the four chromosomes of
// metaphase II parting into them.

#include "pictures/meiosis/genome.h"
#include "studio/album.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace sporivex::art::meiosis {
namespace {

/// A daughter chromosome that has reached its pole, measured from the centre of the screen.
struct Arrival {
    /// How the pages place its picture.
    Point centre;
    double turn;
    /// Its centromere: where the straight chromatid that it becomes has its own, or on its kinetochore
    /// microtubule, where the box leaves no room for that.
    Point centromere;
    /// The directions of its long and its short arm.
    double longArm;
    double shortArm;
    /// As long as the box allows, up to the length of that straight chromatid.
    double length;
};

// The long arm of most lies along the straight chromatid that they become at the pole, and the short arm is
// folded back toward the equator, so that while one fades into the other the long arm lies on itself and only
// the short arm swings up. On the plate, where they are turned by other amounts, their arms point along the
// plate or away from their sister's, so that the two sisters never close into a ring. Where two sisters stand side
// by side on the plate as they start to part, their short arms stand nearly upright, so that the tips never meet
// over the gap and the pair never reads as one bent chromosome; one of them bends its long arm a little to fit
// its box.
constexpr std::array<Arrival, 8> arrivals{{{{-163, 5}, -25, {-163, -2}, 90, 320, 29.4},
                                           {{47, -61}, -80, {40.1, -66.9}, 90, 280, 35.5},
                                           {{-97, -59}, 115, {-88, -58}, 150, 295, 38},
                                           {{110, 6}, 60, {113.5, 3.9}, 90, 258, 36.3},
                                           {{-103, 8}, -125, {-98.5, 6.9}, 40, 240, 34.6},
                                           {{109, -57}, -90, {119.3, -61}, 108, 242, 39.2},
                                           {{-153, -59}, 100, {-162, -62}, 90, 290, 29.4},
                                           {{46, 6}, 130, {42.1, 2.9}, 90, 300, 36.3}}};

/// The same, drawn as the pull leaves them in the lesson that watches it: each led by its centromere, both arms
/// trailing behind it in an open V, away from its pole and toward the plate, the long arm on the side where the
/// picture above has it. Their pictures have boxes large enough for the whole V.
constexpr std::array<double, 8> awayFromThePole{31, 338, 197, 143, 158, 216, 328, 20};
constexpr double trailingSpread = 28;

constexpr std::array<Arrival, 8> trailingArrivals = [] {
    std::array<Arrival, 8> trailing = arrivals;
    for (std::size_t i = 0; i < trailing.size(); ++i) {
        const double away = awayFromThePole.at(i);
        // The side of the pull that the long arm lies on, the shorter way round from it.
        double off = arrivals.at(i).longArm - away;
        while (off > 180) off -= 360;
        while (off < -180) off += 360;
        const double side = off < 0 ? -1 : 1;
        trailing.at(i).longArm = away + side * trailingSpread;
        trailing.at(i).shortArm = away - side * trailingSpread;
        // As long as the chromatid it was on the plate, and as the straight one it becomes at the pole.
        trailing.at(i).length = chromatidRodLength(chromatids.at(i).of.pair);
    }
    return trailing;
}();

/// A V with a rounded point, from the tip of the short arm to the tip of the long one.
Path foldedSpine(const Arrival& arrival, double centromere) {
    constexpr double rounding = 3;
    const Point longWay = polar(1, arrival.longArm);
    const Point shortWay = polar(1, arrival.shortArm);
    const Point half = (longWay - shortWay) * 0.5;
    const Point middle = (longWay + shortWay) * 0.5;
    return Path::trace([&](double t) {
        const double along = (t - centromere) * arrival.length;
        return arrival.centromere + half * along + middle * (std::hypot(along, rounding) - rounding);
    });
}

// Where the straight chromatids stand at the poles, as the telophase II pages place them upright with the short
// arm up: the daughter chromosomes straighten into these, with each rod where its picture has it.
constexpr std::array<Point, 8> straightPlaces{
    {{-164, 2}, {41, -62}, {-89, -58}, {115, 2}, {-97, 7}, {119, -59}, {-162, -60}, {41, 2}}};
constexpr int straighteningSteps = 8;

/// The turn from `from` to `to` degrees, the shorter way round.
double turnBetween(double from, double to) { return std::remainder(to - from, 360.0); }

/// `share` of the way from the folded daughter chromosome to the straight chromatid that it becomes: the long arm
/// turns onto the chromatid's and the short arm swings up, about a centromere that moves to the chromatid's.
Path straighteningSpine(std::size_t i, double share, const std::array<Arrival, 8>& from) {
    const Arrival& arrival = from.at(i);
    const Pair& pair = chromatids.at(i).of.pair;
    const double straightLength = chromatidRodLength(pair);
    const Point straightCentre = straightPlaces.at(i) + chromatidOffsets.at(i);
    const Point straightCentromere = straightCentre + Point{0, (pair.banding.centromere - 0.5) * straightLength};
    const Arrival between{.centre = arrival.centre,
                          .turn = arrival.turn,
                          .centromere = mix(arrival.centromere, straightCentromere, share),
                          .longArm = arrival.longArm + turnBetween(arrival.longArm, 90) * share,
                          .shortArm = arrival.shortArm + turnBetween(arrival.shortArm, 270) * share,
                          .length = std::lerp(arrival.length, straightLength, share)};
    return foldedSpine(between, pair.banding.centromere);
}

/// As wide as the chromatid it was in the chromosome, and as the straight one it becomes.
double sisterWidth(const Pair& pair) { return widthOf(pair, pair.length == longPair.length ? 51.6 : 36.2); }

Drawing folded(const Chromatid& which, const Arrival& arrival, bool isShownMirrored) {
    return [=](Canvas& c) {
        const auto unmirrored = c.at({}, 0, Point{isShownMirrored ? -1.0 : 1.0, 1});
        const auto unturned = c.at({}, -arrival.turn);
        const auto page = c.onPage(arrival.centre);
        const Pair& pair = which.of.pair;
        rimmedChromatid(c, foldedSpine(arrival, pair.banding.centromere), styleOf(which, sisterWidth(pair)));
    };
}

/// Drawn in a box about the daughter chromosome's centre, upright and wide enough for the straight chromatid.
Drawing straightening(std::size_t i, double share, const std::array<Arrival, 8>& from) {
    return [=, &from](Canvas& c) {
        const auto page = c.onPage(from.at(i).centre);
        const Chromatid& which = chromatids.at(i);
        rimmedChromatid(c, straighteningSpine(i, share, from), styleOf(which, sisterWidth(which.of.pair)));
    };
}

// Where the pages stand the daughter chromosomes on the plates, as the pull begins, and how far each is turned.
struct Placing {
    Point centre;
    double turn;
};
constexpr std::array<Placing, 8> onPlates{{{{-136, 17}, -25},
                                           {{78, -64}, -60},
                                           {{-127, -66}, 65},
                                           {{79, 14}, 60},
                                           {{-133, 5}, -55},
                                           {{78, -65}, -100},
                                           {{-127, -62}, 120},
                                           {{80, 13}, 105}}};
constexpr int bendingSteps = 8;

// Where the four chromosomes of metaphase II stand once the spindles have stretched the cells, in the order of the
// pages' colours (pink, purple, orange, blue), and how long each is shown there: its picture is 0.98 or 0.86 of
// its box's height, and the pages show the long pair's at 210.5 and the short pair's at 168.4.
struct Standing {
    const Chromosome& which;
    Point centre;
    double length;
};
const std::array<Standing, 4> standings{{{pink, {-126, -67}, 210.5 / 4 * 0.98},
                                         {purple, {78, 11}, 168.4 / 4 * 0.86},
                                         {orange, {-130, 11}, 168.4 / 4 * 0.86},
                                         {blue, {78, -67}, 210.5 / 4 * 0.98}}};
// Where the pages stand the eight chromatids beside each other on the plates.
constexpr std::array<Point, 8> partedPlaces{
    {{-135, 10}, {74, -68}, {-121, -68}, {84, 8}, {-124, 10}, {85, -68}, {-131, -69}, {73, 9}}};
constexpr int partingSteps = 10;

/// The straight chromatid `i` as the pages stand it up, short arm up.
Path straightSpine(std::size_t i, Point standsAt) {
    const double length = chromatidRodLength(chromatids.at(i).of.pair);
    const Point centre = standsAt + chromatidOffsets.at(i);
    return Path::line(centre + Point{0, -length / 2}, centre + Point{0, length / 2});
}

/// `share` of the way from a chromosome of two sisters, tied at the centromere, to its two chromatids standing
/// apart: each point of a sister goes straight to its place on the chromatid, so the centromeres part and the
/// splayed arms close up into rods. Each sister keeps the colours and the width that it has in both.
Drawing parting(const Standing& standing, double share) {
    return [=, &standing](Canvas& c) {
        const auto page = c.onPage(standing.centre);
        const Chromosome& which = standing.which;
        const double eased = share * share * (3 - 2 * share);
        for (std::size_t i = 0; i < chromatids.size(); ++i) {
            const Chromatid& sister = chromatids.at(i);
            if (sister.of.color != which.color) continue;
            const int side = sister.isRecombinant ? which.innerSide : -which.innerSide;
            const Path tied = uprightSpine(which.pair, standing.centre, standing.length, side);
            const Path apart = straightSpine(i, partedPlaces.at(i));
            const Path spine = Path::trace([&](double t) { return mix(tied.at(t), apart.at(t), eased); });
            rimmedChromatid(c, spine, styleOf(sister, sisterWidth(which.pair)));
        }
    };
}

/// Where the centromere of the straight chromatid `i` on its plate lies, in the coordinates that the daughter's
/// own picture is drawn in, shown where the daughter stands on the plate: where its fiber ends as the pull begins.
Point plateCentromere(std::size_t i) {
    const Arrival& arrival = arrivals.at(i);
    const Placing& plate = onPlates.at(i);
    const Pair& pair = chromatids.at(i).of.pair;
    const double rodLength = chromatidRodLength(pair);
    const Point rodCentre = partedPlaces.at(i) + chromatidOffsets.at(i);
    const Point from = rodCentre + Point{0, (pair.banding.centromere - 0.5) * rodLength} - plate.centre;
    return arrival.centre + polar(length(from), angleOf(from) + arrival.turn - plate.turn);
}

/// `share` of the way from the straight chromatid `i` on its plate to the bent daughter chromosome that it
/// becomes, in the coordinates that the daughter's own picture is drawn in: shown where the daughter stands, these
/// travel and turn with it as the pull begins. The rod's long arm turns onto the daughter's and its short arm folds
/// back, about the rod's centromere, which stays on its fiber's tip.
Path bendingSpine(std::size_t i, double share) {
    const Arrival& arrival = arrivals.at(i);
    const Placing& plate = onPlates.at(i);
    const Pair& pair = chromatids.at(i).of.pair;
    const double turn = arrival.turn - plate.turn;
    const double rodLength = chromatidRodLength(pair);
    const double rodLongArm = 90 + turn;
    const double rodShortArm = 270 + turn;
    const double eased = share * share * (3 - 2 * share);
    // The short arm folds back only once the centromeres have drawn apart, so that the short arms of two
    // daughters never meet over the plate as they go.
    const double folding = eased * eased * eased;
    // It ends as the rod it was, on the fiber's tip: its arms swing back only as the pull goes on.
    const double plateTurn = arrival.turn - plate.turn;
    const Arrival ending{.longArm = 90 + plateTurn, .shortArm = 270 + plateTurn};
    const Arrival between{.centre = arrival.centre,
                          .turn = arrival.turn,
                          .centromere = plateCentromere(i),
                          .longArm = rodLongArm + turnBetween(rodLongArm, ending.longArm) * eased,
                          .shortArm = rodShortArm + turnBetween(rodShortArm, ending.shortArm) * folding,
                          .length = rodLength};
    return foldedSpine(between, pair.banding.centromere);
}

/// How far a daughter's arms have swung back to trail behind it, `pulled` of the way through the pull: they stay
/// along the rod until the sisters have drawn well apart, so that the arms of two sisters never meet over the
/// plate, and trail wholly behind well before the pole.
double trailed(double pulled) {
    const double share = std::clamp((pulled - 0.12) / 0.6, 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

/// The daughter `i`, `pulled` of the way through the pull, as its picture is turned then: led by its centromere
/// on the fiber's tip, its arms swinging from along the rod it was, straight down and up, to trailing behind it
/// toward the plate. In the coordinates the daughter's own picture is drawn in, which the pages turn from its turn
/// on the plate to its turn at the pole as it goes.
Path trailingSpine(std::size_t i, double pulled) {
    const Arrival& arrival = trailingArrivals.at(i);
    const Placing& plate = onPlates.at(i);
    const Pair& pair = chromatids.at(i).of.pair;
    const double turnedBy = arrival.turn - std::lerp(plate.turn, arrival.turn, pulled);
    const double share = trailed(pulled);
    const Arrival between{.centre = arrival.centre,
                          .turn = arrival.turn,
                          .centromere = mix(plateCentromere(i), arrival.centromere, pulled),
                          .longArm = 90 + turnBetween(90, arrival.longArm) * share + turnedBy,
                          .shortArm = 270 + turnBetween(270, arrival.shortArm) * share + turnedBy,
                          .length = arrival.length};
    return foldedSpine(between, pair.banding.centromere);
}

/// How many of those the pages show in turn through the pull, and how much of it they span: the daughter's own
/// trailing picture shows for the rest.
constexpr int trailingSteps = 8;
constexpr double trailingSpan = 0.9;

/// The daughter `i` along `spine`, drawn as the daughter chromosome's own picture is, in a box large enough for
/// the rod beside it or for its whole V.
Drawing asTheDaughter(std::size_t i, Path (*spine)(std::size_t, double), double share) {
    return [=](Canvas& c) {
        const Arrival& arrival = arrivals.at(i);
        const auto unmirrored = c.at({}, 0, Point{i % 2 == 1 ? -1.0 : 1.0, 1});
        const auto unturned = c.at({}, -arrival.turn);
        const auto page = c.onPage(arrival.centre);
        const Chromatid& which = chromatids.at(i);
        rimmedChromatid(c, spine(i, share), styleOf(which, sisterWidth(which.of.pair)));
    };
}

Drawing trailing(std::size_t i, int step) {
    return asTheDaughter(i, trailingSpine, trailingSpan * step / trailingSteps);
}

Drawing bending(std::size_t i, double share) { return asTheDaughter(i, bendingSpine, share); }

const Album daughters("class/img_2_1/", [](Album& album) {
    for (std::size_t i = 0; i < chromatids.size(); ++i) {
        album.add("anaphase2 c" + std::to_string(i + 1), quarter(162.4, 105.7),
                  folded(chromatids.at(i), arrivals.at(i), i % 2 == 1));
        album.add("anaphase2 c" + std::to_string(i + 1) + " trailing", quarter(384, 384),
                  folded(chromatids.at(i), trailingArrivals.at(i), i % 2 == 1));
        for (int step = 1; step <= straighteningSteps; ++step) {
            album.add("anaphase2 c" + std::to_string(i + 1) + " trailing straightening " + std::to_string(step),
                      quarter(256, 256), straightening(i, (step - 0.5) / straighteningSteps, trailingArrivals));
        }
        for (int step = 0; step < trailingSteps; ++step) {
            album.add("anaphase2 c" + std::to_string(i + 1) + " trailing " + std::to_string(step),
                      quarter(384, 384), trailing(i, step));
        }
        for (int step = 1; step <= bendingSteps; ++step) {
            album.add("anaphase2 c" + std::to_string(i + 1) + " bending " + std::to_string(step), quarter(384, 384),
                      bending(i, (step - 0.5) / bendingSteps));
        }
    }
    for (std::size_t k = 0; k < standings.size(); ++k) {
        for (int step = 1; step <= partingSteps; ++step) {
            album.add("anaphase2 parting " + std::to_string(k + 1) + " " + std::to_string(step), quarter(128, 256),
                      parting(standings.at(k), (step - 0.5) / partingSteps));
        }
    }
});

} // namespace
} // namespace sporivex::art::meiosis
