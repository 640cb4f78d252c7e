// Chromatids on their way to the poles, dragged by the centromere with their arms trailing.

#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

namespace sporivex::art {
namespace {

/// A chromatid pulled to a pole, in the frame of its own picture: the spine runs from the tip of the short arm
/// through the centromere, which leads, to the tip of the long arm.
struct Pulled {
    Path spine;
    ChromatidStyle style;
    Point centromere;
};

/// Bent towards the left pole, or with a `side` of 1 the right. Its fiber meets it at `centromereHeight`.
Pulled pulled(const mite::Chromosome& chromosome, double centromereHeight, double side) {
    const Point apex{side * 10.8, centromereHeight};
    // Both arms leave the centromere in one round bend and stream back from it.
    const auto arm = [&](double drop, double across) {
        const Point tip{-side * across, drop};
        const Point bend{0, std::copysign(5 + std::abs(drop) * 0.1, drop)};
        const Point sag{tip.x * (0.36 + std::abs(drop) * 0.007), std::copysign(6 + std::abs(drop) * 0.36, drop)};
        return [=](double t) {
            const double rest = 1 - t;
            return apex + bend * (3 * rest * rest * t) + sag * (3 * rest * t * t) + tip * (t * t * t);
        };
    };
    const double shortArm = chromosome.length * chromosome.banding.centromere;
    // Near the poles the longest pair lies just below the shortest's red one, and on the right nearer to it. Raised
    // as the others are, its short arm would lie along the red one's long arm, or touch the red one once that has
    // straightened, and the two would read as joined. So the red one's long arm hangs a little less low, and the
    // other's short arm trails nearly level with its centromere on the left, and a little below it on the right,
    // where it passes under the red one on its way to the pole.
    const bool lowest = std::string_view(chromosome.name) == mite::darkPurple.name;
    const auto upper = !lowest    ? arm(-shortArm * 0.6, 23)
                       : side > 0 ? arm(shortArm * 0.35, 21)
                                  : arm(-shortArm * 0.05, 23);
    const bool red = std::string_view(chromosome.name) == mite::darkPink.name;
    const auto lower = arm((chromosome.length - shortArm) * (red ? 0.72 : 0.86), 22);
    const Path spine = Path::trace([&](double t) { return t < 0.5 ? upper(1 - 2 * t) : lower(2 * t - 1); });
    ChromatidStyle style = chromosome.chromatid(0.84);
    style.pinch = 0.34;
    style.pinchReach = 2.2;
    style.banding.centromere = Path::trace(upper).length() / spine.length();
    return {spine, style, apex};
}

Drawing bent(const mite::Chromosome& chromosome, double centromereHeight, double side) {
    return [=](Canvas& c) {
        const Pulled one = pulled(chromosome, centromereHeight, side);
        chromatid(c, one.spine, one.style);
        centromere(c, one.centromere, {8.6, 7.4});
    };
}

/// How each bent chromatid of the anaphase pages is drawn, left pole's first, each four from the top.
struct Sister {
    const mite::Chromosome* chromosome;
    double centromereHeight;
    double side;
    /// Where the pages stand its bent picture once it has reached its pole, and its straight one after.
    Point bentAt;
    Point straightAt;
    /// Where its bent picture sets off from, and where it stood straight on the plate before.
    Point bentOnThePlate;
    Point onThePlate;
};
const std::array<Sister, 8> sisters{{
    {&mite::purple, -24.5, -1, {-80, -62}, {-87, -64}, {-5, -102}, {-14, -108}},
    {&mite::pink, -9, -1, {-41, -52}, {-45, -53}, {-5, -56}, {-14, -52}},
    {&mite::darkPink, -6, -1, {-50, -10}, {-55, -9}, {-8, 0}, {-14, -3}},
    {&mite::darkPurple, -21.5, -1, {-74, 20}, {-82, 18}, {-1, 54}, {-14, 49}},
    {&mite::purple, -24.5, 1, {57, -61}, {65, -65}, {-10, -100}, {-5, -108}},
    {&mite::pink, -9, 1, {18, -50}, {22, -52}, {-8, -55}, {-5, -52}},
    {&mite::darkPink, -6, 1, {29, -9}, {35, -9}, {-7, 0}, {-5, -3}},
    {&mite::darkPurple, -21.5, 1, {46, 21}, {55, 20}, {-14, 56}, {-5, 49}},
}};

/// The pages show the chromatids at this scale.
constexpr double chromatidScale = 0.7;

/// One chromatid `share` of the way from bent to straight. Each form's picture is drawn about its origin, at
/// `scale`: in the frame of the page, or with a scale of 1 in that of the bent picture. The centromere's bead
/// rides on the chromatid from the bent form's to where the straight one has its own. Between the two forms its
/// tips are held `apart` further from the sister, so that two sisters parting never close into a ring.
void betweenForms(Canvas& c, const Sister& sister, Point bentOrigin, Point straightOrigin, double scale,
                  double share, double apart = 0) {
    const mite::Chromosome& chromosome = *sister.chromosome;
    const Pulled bentOne = pulled(chromosome, sister.centromereHeight, sister.side);
    const double half = chromosome.length / 2;
    const double drawn = chromosome.length - chromosome.length * mite::shorterLongArm;
    const double waist = -half + chromosome.length * chromosome.banding.centromere;
    const auto onPage = [scale](Point place, Point local) { return place + local * scale; };
    // Each arm from its tip to the centromere, or from the centromere to its tip, in both forms.
    const auto bentAlong = [&](double t) { return onPage(bentOrigin, bentOne.spine.at(t)); };
    const auto straightAlong = [&](double t) {
        const double y = t < 0.5 ? std::lerp(-half, waist, 2 * t)
                                 : std::lerp(waist, half - (chromosome.length - drawn), 2 * t - 1);
        return onPage(straightOrigin, {0, y});
    };
    // Along its length, the bent spine's centromere lies as far as its upper arm reaches.
    const double bentMiddle = bentOne.style.banding.centromere;
    const auto bentAt = [&](double t) {
        return t < 0.5 ? bentAlong(bentMiddle * 2 * t) : bentAlong(bentMiddle + (1 - bentMiddle) * (2 * t - 1));
    };
    const double spread = sister.side * apart * std::sin(std::numbers::pi * share);
    const auto along = [&](double t) {
        return bentAt(t) + (straightAlong(t) - bentAt(t)) * share + Point{spread * std::abs(2 * t - 1), 0};
    };
    const Path spine = Path::trace(along);
    ChromatidStyle style = chromosome.chromatid(std::lerp(0.84, 1.0, share) * scale);
    style.pinch = std::lerp(0.34, 0.42, share);
    style.pinchReach = std::lerp(2.2, 1.0, share);
    style.banding.centromere = Path::trace([&](double t) { return along(t / 2); }).length() / spine.length();
    chromatid(c, spine, style);
    // The straight chromatid's own centromere is laid over it by the pages, as small as a chromatid draws one.
    const double straightWidth = chromosome.chromatid().width;
    const Size bentBead{8.6, 7.4};
    const Size straightBead{straightWidth * 0.7, straightWidth * 0.46};
    centromere(c, along(0.5),
               Size{std::lerp(bentBead.width, straightBead.width, share),
                    std::lerp(bentBead.height, straightBead.height, share)} *
                   scale);
}

/// Straightening at its pole, as its kinetochore fiber lets go, in the frame of the page.
void straighteningSister(Canvas& c, const Sister& sister, double share) {
    betweenForms(c, sister, sister.bentAt, sister.straightAt, chromatidScale, share);
}

/// The box of a picture of one chromatid straightening, about the middle between its two places.
constexpr Size oneStraighteningBox = quarter(240, 300);
Point middleOf(const Sister& sister) { return (sister.bentAt + sister.straightAt) / 2; }

Drawing oneStraightening(const Sister& sister, double share) {
    return [=](Canvas& c) {
        const auto page = c.onPage(middleOf(sister));
        straighteningSister(c, sister, share);
    };
}

/// The box, about the bent picture's middle, of a picture of one chromatid bending as it sets off from the plate,
/// in the bent picture's own frame: pages stand it where they stand that picture, at its scale, and move the two
/// together, so that the bend comes on as it goes.
constexpr Size oneBendingBox = quarter(256, 496);

Drawing oneBending(const Sister& sister, double share) {
    return [=](Canvas& c) {
        const Point straightFromBent = (sister.onThePlate - sister.bentOnThePlate) / chromatidScale;
        betweenForms(c, sister, {}, straightFromBent, 1, 1 - share, 4 / chromatidScale);
    };
}

const Album anaphase("class/img_1_1/", [](Album& album) {
    const auto addSisters = [&album](const std::string& name, const mite::Chromosome& chromosome, double height) {
        album.add(name + " left", quarter(126, 324), bent(chromosome, height, -1));
        album.add(name + " right", quarter(126, 324), bent(chromosome, height, 1));
    };
    addSisters("ch1bended", mite::darkPurple, -21.5);
    addSisters("ch2bended", mite::purple, -24.5);
    addSisters("ch3bended", mite::darkPink, -6);
    addSisters("ch4bended", mite::pink, -9);

    // As many as the pages step through between two forms. The first lies nearly on the bent chromatid, the
    // last nearly on the straight one.
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        const double share = static_cast<double>(step) / (steps + 1);
        // Each chromatid apart, so that the activity can let them go one at a time: its number counts them
        // as the pages do.
        for (std::size_t which = 0; which < sisters.size(); ++which) {
            const std::string number = std::to_string(which + 1) + " " + std::to_string(step);
            album.add("straightening " + number, oneStraighteningBox, oneStraightening(sisters.at(which), share));
            album.add("bending " + number, oneBendingBox, oneBending(sisters.at(which), share));
        }
    }
});

} // namespace
} // namespace sporivex::art
