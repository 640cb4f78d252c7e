// Chromatids on their way to the poles, dragged by the centromere with their arms trailing.

#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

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
    const auto upper = arm(-shortArm * 0.6, 23);
    const auto lower = arm((chromosome.length - shortArm) * 0.86, 22);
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
};
const std::array<Sister, 8> sisters{{
    {&mite::purple, -24.5, -1, {-80, -62}, {-87, -64}},
    {&mite::pink, -9, -1, {-41, -52}, {-45, -53}},
    {&mite::darkPink, -6, -1, {-50, -10}, {-55, -9}},
    {&mite::darkPurple, -21.5, -1, {-74, 20}, {-82, 18}},
    {&mite::purple, -24.5, 1, {57, -61}, {65, -65}},
    {&mite::pink, -9, 1, {18, -50}, {22, -52}},
    {&mite::darkPink, -6, 1, {29, -9}, {35, -9}},
    {&mite::darkPurple, -21.5, 1, {46, 21}, {55, 20}},
}};

/// The pages show the chromatids at this scale.
constexpr double chromatidScale = 0.7;

/// One chromatid `share` of the way from bent, its picture standing at `bentAt`, to straight, standing at
/// `straightAt`, in the frame of the page. The bent form's centromere bead is drawn at `bead` of its strength,
/// where the spine's centromere lies, and the tips are held `apart` further from the sister on the way.
void between(Canvas& c, const Sister& sister, Point bentAt, Point straightAt, double share, double bead,
             double apart = 0) {
    const mite::Chromosome& chromosome = *sister.chromosome;
    const Pulled bentOne = pulled(chromosome, sister.centromereHeight, sister.side);
    const double half = chromosome.length / 2;
    const double drawn = chromosome.length - chromosome.length * mite::shorterLongArm;
    const double waist = -half + chromosome.length * chromosome.banding.centromere;
    const auto onPage = [](Point place, Point local) { return place + local * chromatidScale; };
    // Each arm from its tip to the centromere, or from the centromere to its tip, in both forms.
    const auto bentAlong = [&](double t) { return onPage(bentAt, bentOne.spine.at(t)); };
    const auto straightAlong = [&](double t) {
        const double y = t < 0.5 ? std::lerp(-half, waist, 2 * t)
                                 : std::lerp(waist, half - (chromosome.length - drawn), 2 * t - 1);
        return onPage(straightAt, {0, y});
    };
    // Along its length, the bent spine's centromere lies as far as its upper arm reaches.
    const double bentMiddle = bentOne.style.banding.centromere;
    const auto bentPoint = [&](double t) {
        return t < 0.5 ? bentAlong(bentMiddle * 2 * t) : bentAlong(bentMiddle + (1 - bentMiddle) * (2 * t - 1));
    };
    // The tips keep `apart` further from the sister while the arms are between the two forms.
    const double spread = sister.side * apart * std::sin(std::numbers::pi * share);
    const auto along = [&](double t) {
        return bentPoint(t) + (straightAlong(t) - bentPoint(t)) * share + Point{spread * std::abs(2 * t - 1), 0};
    };
    const Path spine = Path::trace(along);
    ChromatidStyle style = chromosome.chromatid(std::lerp(0.84, 1.0, share) * chromatidScale);
    style.pinch = std::lerp(0.34, 0.42, share);
    style.pinchReach = std::lerp(2.2, 1.0, share);
    style.banding.centromere = Path::trace([&](double t) { return along(t / 2); }).length() / spine.length();
    chromatid(c, spine, style);
    const auto fading = c.sheet(bead);
    centromere(c, along(0.5), Size{8.6, 7.4} * chromatidScale);
}

/// The eight chromatids `share` of the way from bent at the poles to straight, as the kinetochore fibers let go,
/// in the frame of the page, whose cell is centred at (-15, -31). The centromere's bead, which only the bent
/// pictures carry, fades as they straighten. Shown in turn in place of the two while they cross-fade.
Drawing straightening(double share) {
    return [=](Canvas& c) {
        const auto page = c.onPage({-15, -31});
        for (const Sister& sister : sisters) between(c, sister, sister.bentAt, sister.straightAt, share, 1 - share);
    };
}

/// How many pictures the sisters part through, and over what share of their way to the poles, as the pages show
/// them.
constexpr int partingSteps = 10;
constexpr double partingShare = 0.5;
/// Their box on the page, which holds the chromatids over that part of their way.
constexpr Point partingCentre{-10, -31};
constexpr Size partingBox = quarter(520, 1040);

/// Where the pages stand each chromatid's straight picture on the plate, and its bent one as it leaves, in the
/// order of `sisters`.
constexpr std::array<Point, 8> straightOnThePlate{
    {{-14, -108}, {-14, -52}, {-14, -3}, {-14, 49}, {-5, -108}, {-5, -52}, {-5, -3}, {-5, 49}}};
constexpr std::array<Point, 8> bentOnThePlate{
    {{-5, -102}, {-5, -56}, {-8, 0}, {-1, 54}, {-10, -100}, {-8, -55}, {-7, 0}, {-14, 56}}};

/// The sisters parting on the plate, `moved` of the way along their bent pictures' path from the plate to the
/// poles, and `share` of the way from lying straight side by side to bent: the centromeres lead, and the arms
/// follow them off the plate, so the two never pass through each other as two bent pictures leaving from one
/// place would. Shown in turn in place of the bent pictures for the start of their way.
Drawing parting(double moved, double share) {
    return [=](Canvas& c) {
        const auto page = c.onPage(partingCentre);
        for (std::size_t i = 0; i < sisters.size(); ++i) {
            const Sister& sister = sisters.at(i);
            const Point place = bentOnThePlate.at(i) + (sister.bentAt - bentOnThePlate.at(i)) * moved;
            between(c, sister, place, straightOnThePlate.at(i), 1 - share, 1, 4);
        }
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

    // The first lies nearly on the bent chromatids, the last nearly on the straight ones.
    constexpr int steps = 8;
    for (int step = 1; step <= steps; ++step) {
        album.add("straightening " + std::to_string(step), quarter(1327, 905),
                  straightening(static_cast<double>(step) / (steps + 1)));
    }
    // Each stands for an even share of the first `partingShare` of the way, drawn as the sisters stand in its
    // middle; the last is bent whole, as the bent pictures take over from it.
    for (int step = 1; step <= partingSteps; ++step) {
        const double moved = partingShare * (step - 0.5) / partingSteps;
        album.add("parting " + std::to_string(step), partingBox,
                  parting(moved, static_cast<double>(step) / partingSteps));
    }
});

} // namespace
} // namespace sporivex::art
