// What the zoom window shows in prophase: the nucleus cut open, and one duplicated chromosome.

#include "kit/signs.h"
#include "pictures/shared/cell.h"
#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

#include <cmath>
#include <numbers>

namespace sporivex::art {
namespace {

// The nucleus, in the coordinates of the page that shows it.
constexpr double nucleusScale = 0.7;
constexpr Point nucleusCentre{0, -16};
constexpr double nucleusRadius = 80;
constexpr Point nucleolusCentre{8, -7};
constexpr double nucleolusRadius = 15;

/// A ring of proteins round a hole.
void nuclearPore(Canvas& c) {
    c.fill(Path::circle({}, 3.4), darker(palette::nucleolus));
    for (int degrees = 0; degrees < 360; degrees += 45) vesicle(c, polar(3.5, degrees), 1.4, palette::nucleusShade);
}

void nucleusFromOutside(Canvas& c) {
    const auto page = c.onPage({0, -10}, nucleusScale);
    const Path ball = Path::circle(nucleusCentre, nucleusRadius);
    c.shape(ball, Paint::lit(ball.bounds(), palette::nucleusShade, darker(palette::envelope, 0.1)),
            palette::nucleolus, 1.2);

    // Spread evenly over the near half of the ball, and foreshortened towards its rim.
    constexpr int pores = 46;
    constexpr double goldenAngle = 137.508;
    for (int i = 0; i < pores; ++i) {
        const double facing = 1 - 0.78 * (i + 0.5) / pores;
        const double degrees = i * goldenAngle;
        const Point place = nucleusCentre + polar(nucleusRadius * std::sqrt(1 - facing * facing), degrees);
        const auto scope = c.at(place, degrees, {facing, 1});
        nuclearPore(c);
    }
}

void nucleusCutOpen(Canvas& c) {
    nucleusFromOutside(c);
    const auto page = c.onPage({0, -10}, nucleusScale);
    nucleus(c, Path::oval(nucleusCentre + Point{-3, 3}, {145, 143}), mite::envelopeStyle);
    const std::vector<std::pair<mite::Chromosome, Points>> threads{
        {mite::darkPurple, {{-56, -25}, {-42, -40}, {-36, -58}, {-16, -68}, {4, -70}}},
        {mite::purple, {{-52, 13}, {-36, 22}, {-24, 36}, {-2, 36}, {16, 42}}},
        {mite::darkPink, {{-16, -34}, {2, -43}, {20, -47}, {34, -60}}},
        {mite::pink, {{48, -36}, {46, -16}, {47, 4}, {34, 24}}}};
    for (const auto& [chromosome, course] : threads) {
        const Path middle = Path::curve(course);
        for (const double side : {-4.2, 4.2}) chromatin(c, middle.offset(side), chromosome.chromatin(0.72));
        // Copied in S, the two sisters are still one chromosome, held together at the centromere.
        const Point along = middle.at(0.46) - middle.at(0.42);
        const auto tie = c.at(middle.at(0.44), std::atan2(along.y, along.x) * 180 / std::numbers::pi + 90);
        const Path bead = Path::oval({}, {15, 6.4});
        c.shape(bead, Paint::lit(bead.bounds(), palette::gold), darker(palette::goldEdge, 0.1), 1.1);
        c.fill(Path::oval({-2, -0.9}, {6, 1.8}), sheer(white, 0.5));
    }
}

/// What lies between two heights of the nucleolus, for a picture at that place.
Drawing nucleolusBetween(double top, double bottom, Point picture) {
    return [=](Canvas& c) {
        const auto page = c.onPage(picture, nucleusScale);
        const auto half = c.clippedTo(Path::box({-40, top, 40, bottom}));
        nucleolus(c, nucleolusCentre, nucleolusRadius);
    };
}

/// The ring stays to show where the nucleolus was.
void nucleolusLabel(Canvas& c) {
    const auto page = c.onPage({-6, -7}, nucleusScale);
    c.dashed(Path::circle(nucleolusCentre, nucleolusRadius + 0.8), palette::nucleolus, 1, 2.5, 2.46);
    label(c, "Nucleolus", {-42, -7}, {{-4, -7}}, 10);
}

/// Close enough to show that it is one thread, packed in loops.
void largeChromatid(Canvas& c) {
    const Path spine = Path::line({0, -102}, {0, 102});
    const ChromatidStyle style = mite::darkPink.chromatid(3.05);
    const Path outline = chromatidOutline(spine, style);
    Random random(2);
    for (int i = 0; i < 104; ++i) {
        const Path loop = Path::circle(outline.at(i / 104.0), random.between(1.3, 2.2));
        c.shape(loop, darker(style.color, 0.12), darker(style.color, 0.42), 0.7);
    }
    chromatid(c, spine, style);
    const auto inside = c.clippedTo(outline);
    for (int row = 0; row < 46; ++row) {
        for (int column = -4; column <= 4; ++column) {
            const Point place{column * 5.2 + row % 2 * 2.6 + random.between(-1, 1),
                              -102 + row * 4.5 + random.between(-1, 1)};
            const double turn = random.between(-40, 40);
            c.stroke(Path::arc(place, 2.3, turn - 10, turn + 170), sheer(darker(style.color, 0.6), 0.3), 0.8);
            c.stroke(Path::arc(place, 1.7, turn + 180, turn + 300), sheer(white, 0.22), 0.8);
        }
    }
}

/// One knot of tightly packed DNA on each sister, joined in the middle.
void largeCentromere(Canvas& c) {
    const Path knot = Path::blob({{0, -14},
                                  {16, -17.5},
                                  {31, -11},
                                  {31, 11},
                                  {16, 17.5},
                                  {0, 14},
                                  {-16, 17.5},
                                  {-31, 11},
                                  {-31, -11},
                                  {-16, -17.5}})
                          .moved({0.4, 0});
    c.shadow(knot, 3);
    c.shape(knot, Paint::lit(knot.bounds(), lighter(palette::gold, 0.45), hex(0xF2A92E)), palette::goldEdge, 1.5);
    const auto inside = c.clippedTo(knot);
    for (int row = -3; row <= 3; ++row) {
        for (int column = -5; column <= 5; ++column)
            c.stroke(Path::arc({column * 6.4 + row % 2 * 3.2, row * 5.4 - 1}, 2.8, 0, 180),
                     sheer(palette::goldEdge, 0.45), 1);
    }
}

/// Dark words straight on the white window, since one page tints them and a pill would turn grey.
Drawing armLabel(Point picture, const char* words, double wordsEnd, Point part) {
    return [=](Canvas& c) {
        const auto page = c.onPage(picture, 0.6);
        const double side = wordsEnd > part.x ? 1 : -1;
        const Lettering lettering{11.5, palette::ink, side > 0 ? 1.0 : 0.0};
        const double lineEnd = wordsEnd - side * (Canvas::textWidth(words, lettering) + 3);
        c.text(words, {wordsEnd, picture.y - 0.8}, lettering);
        c.stroke(Path::line({lineEnd, part.y}, part), palette::ink, 1);
        c.shape(Path::circle(part, 2), palette::ink, white, 0.8);
    };
}

/// The membrane of the prophase cell, which stands at (0, -38) at 0.8, where the drop spot at the left pole, a disc
/// of 16 about (-118, -38), reaches over it: laid over the spot, it keeps the spot inside the cell.
void membraneOverLeftPole(Canvas& c) {
    const auto page = c.onPage({-118, -38});
    const Path outline = mite::cellOutline();
    {
        // The sliver of the disc just outside the membrane takes the colour of the lesson background there.
        const auto inSpot = c.clippedTo(Path::circle({-118, -38}, 16.4));
        const auto cell = c.at({0, -38}, 0, 0.8);
        c.stroke(outline.offset(-4.3), hex(0x1D425B), 4.6);
    }
    const auto cell = c.at({0, -38}, 0, 0.8);
    membrane(c, outline, mite::membraneThickness);
}

const Album prophase("class/img_1_1/", [](Album& album) {
    album.add("membraneOverLeftPole", {40, 40}, membraneOverLeftPole, 1.1);
    album.add("nucleus1", quarter(931, 1033), nucleusFromOutside);
    album.add("nucleus2_2", quarter(931, 1033), nucleusCutOpen);
    album.add("nucleousUp", quarter(374, 311), nucleolusBetween(-30, -6, {-7, -14}));
    album.add("nucleousDown", quarter(374, 191), nucleolusBetween(-7, 20, {-7, 5}));
    album.add("line", quarter(759, 190), nucleolusLabel);

    album.add("chromosomeBig", quarter(170, 844), largeChromatid);
    album.add("centromerBig", quarter(276, 198), largeCentromere);
    album.add("longArm", quarter(492, 83), armLabel({-59, 40}, "Long arm", -95.5, {-24.8, 40}));
    album.add("shortArm", quarter(492, 83), armLabel({61, -65}, "Short arm", 97.5, {26.8, -65}));
    album.add("centromereLabel", quarter(741, 72), armLabel({69, -32}, "Centromere", 108, {16, -30.5}));
});

} // namespace
} // namespace sporivex::art
