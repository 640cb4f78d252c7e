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

// The page fades in two pictures of the nucleolus together and then fades both out together. Cut in two at a
// line, the halves showed a dark seam there while both were half faded, as their edges overlapped. So the upper
// picture, which is tall enough, holds the whole nucleolus, and the lower one only deepens the shade on its lower
// side, fading out towards its middle, so that no edge lies across it at any moment.

void nucleolusWhole(Canvas& c) {
    const auto page = c.onPage({-7, -14}, nucleusScale);
    nucleolus(c, nucleolusCentre, nucleolusRadius);
}

void nucleolusShade(Canvas& c) {
    const auto page = c.onPage({-7, 5}, nucleusScale);
    const Path rim = nucleolusOutline(nucleolusCentre, nucleolusRadius);
    const Color shade = darker(palette::nucleolus, 0.3);
    c.fill(rim, Paint::linear(nucleolusCentre + Point{-4, -2}, nucleolusCentre + Point{4, nucleolusRadius},
                              {sheer(shade, 0), sheer(shade, 0.1), sheer(shade, 0.32)}));
}

// The label's words stay when the nucleolus has gone, but its leader goes with it: the two are apart, so that
// the label never points at a place where nothing is.
constexpr Point nucleolusWords{-42, -7};

void nucleolusLabel(Canvas& c) {
    const auto page = c.onPage({-6, -7}, nucleusScale);
    label(c, "Nucleolus", nucleolusWords, {}, 10);
}

/// Beneath the words, from them to the nucleolus's rim.
void nucleolusLeader(Canvas& c) {
    const auto page = c.onPage({-6, -7}, nucleusScale);
    leader(c, nucleolusWords, nucleolusCentre + Point{-nucleolusRadius + 3, 0});
}

/// The words too must go with the nucleolus, or they name nothing. The page fades in this patch of the nucleus
/// over them as the nucleolus fades: drawn as the cut-open nucleus is, at its place and on the white of the
/// window, it lies exactly on what the words cover, so only the words go.
void nucleolusWordsCover(Canvas& c) {
    constexpr Point nucleusPlace{0, -10};
    const double across = Canvas::textWidth("Nucleolus", {10, palette::ink}) + 10 * 1.2;
    const Rect words = Rect::around((nucleolusWords - nucleusPlace) / nucleusScale,
                                    Size{(across + 3) / nucleusScale, (10 * 1.45 + 3) / nucleusScale});
    // Drawn whole and then cut out once, so that its edge is one soft step from what lies beneath to itself: each
    // layer cut to the patch apart would let the darker ones show through at its rim.
    const auto patch = c.sheet();
    c.fill(Path::box(c.box(), 0), white);
    nucleusCutOpen(c);
    c.erase(Path::box(c.box(-10)) + Path::box(words, 8 / nucleusScale));
}

// The close-up names each copy "chromosome" while the two stand apart, the words only a few units from each other.
// Each word lies on a pill of its own, with a leader down to the top of its own copy, so that the two read as two
// labels and not as one phrase. The pictures are drawn about the words' middle, which moves with them.

/// The words' middle, from the middle of the pill's picture.
constexpr Point captionWords{0, -2.75};
/// Where the top of each copy lies from the middle of the pill's picture that follows it: the right copy stands 17
/// right of its words, the left one 14 left.
constexpr double copyTop = 9;

Rect captionPillBox() {
    return Rect::around(captionWords, {Canvas::textWidth("chromosome", {16, palette::ink}) + 2, 17.5});
}

void chromosomeCaptionPill(Canvas& c) {
    c.shape(Path::box(captionPillBox(), 6), white, sheer(palette::ink, 0.45), 0.6);
}

/// The window's white, over the pill and its words and a little beyond: while one caption slides out from under
/// the other, its pill and words stay out of sight until they stand clear.
void chromosomeCaptionCover(Canvas& c) {
    const Rect pill = captionPillBox();
    c.fill(Path::box(Rect::around(pill.centre(), {pill.width() + 2, pill.height() + 2}), 7), white);
}

Drawing chromosomeCaptionLeader(double copy) {
    return [copy](Canvas& c) { leader(c, {copy, captionWords.y + 8.75}, {copy, copyTop}); };
}

// The two halves of the duplicated chromosome are one picture, shown twice, at 0.8, a little apart.
constexpr Point rightHalf{17, -10};
constexpr Point leftHalf{-14, -10};
constexpr double halfScale = 0.8;
const Path halfSpine = Path::line({0, -102}, {0, 102});
const ChromatidStyle halfStyle = mite::darkPink.chromatid(3.05);
/// Where each half has its centromere, in page units.
const Point halfCentromere = halfSpine.at(halfStyle.banding.centromere) * halfScale;
constexpr double halvesApart = rightHalf.x - leftHalf.x;

// The centromeres are drawn in page units about the right half's centromere, so that the knot of each half
// and the band that joins them at rest are painted alike and meet without a seam.
constexpr Size beadRadii{10, 9.5};
/// The pitch of the packed loops divides the distance between the halves, so that they line up on both.
constexpr double loopPitch = halvesApart / 8;
constexpr double loopRows = 3.24;

/// Gold, shaded from top to bottom alike wherever it is, with the knots of tightly packed DNA.
void centromereGold(Canvas& c, const Path& shape) {
    c.fill(shape, Paint::downward({0, -beadRadii.height, 0, beadRadii.height}, lighter(palette::gold, 0.45),
                                  hex(0xF2A92E)));
    const auto inside = c.clippedTo(shape);
    const Rect box = shape.bounds();
    for (int row = -4; row <= 4; ++row) {
        const double shift = (row % 2 == 0 ? 0 : 0.5) * loopPitch;
        for (double x = std::floor(box.left / loopPitch) * loopPitch - loopPitch; x <= box.right + loopPitch;
             x += loopPitch)
            c.stroke(Path::arc({x + shift, row * loopRows - 0.6}, 1.68, 0, 180), sheer(palette::goldEdge, 0.45),
                     0.6);
    }
}

Path centromereBead() { return Path::oval({}, beadRadii * 2); }

/// Close enough to show that it is one thread, packed in loops. Each half has its own centromere, a knot at its
/// waist that goes with it when the halves are pulled apart.
void largeChromatid(Canvas& c) {
    const Path outline = chromatidOutline(halfSpine, halfStyle);
    Random random(2);
    for (int i = 0; i < 104; ++i) {
        const Path loop = Path::circle(outline.at(i / 104.0), random.between(1.3, 2.2));
        c.shape(loop, darker(halfStyle.color, 0.12), darker(halfStyle.color, 0.42), 0.7);
    }
    chromatid(c, halfSpine, halfStyle);
    {
        const auto inside = c.clippedTo(outline);
        for (int row = 0; row < 46; ++row) {
            for (int column = -4; column <= 4; ++column) {
                const Point place{column * 5.2 + row % 2 * 2.6 + random.between(-1, 1),
                                  -102 + row * 4.5 + random.between(-1, 1)};
                const double turn = random.between(-40, 40);
                c.stroke(Path::arc(place, 2.3, turn - 10, turn + 170), sheer(darker(halfStyle.color, 0.6), 0.3),
                         0.8);
                c.stroke(Path::arc(place, 1.7, turn + 180, turn + 300), sheer(white, 0.22), 0.8);
            }
        }
    }
    const auto knot = c.at(halfSpine.at(halfStyle.banding.centromere), 0, 1 / halfScale);
    const Path bead = centromereBead();
    c.shadow(bead, 2);
    centromereGold(c, bead);
    c.stroke(bead, palette::goldEdge, 0.9);
}

/// The band that joins the sisters' knots while they lie together: as tall as the knots and running from the middle
/// of one to the middle of the other, over their inner halves, so that knots and band read as one capsule with no
/// waist, the one centromere of the duplicated chromosome. Its ends lie on the knots, whose gold it continues.
void largeCentromere(Canvas& c) {
    const auto page = c.onPage({1, -26}, 0.6);
    const auto frame = c.at({rightHalf.x, rightHalf.y + halfCentromere.y});
    const double half = beadRadii.height;
    centromereGold(c, Path::box({-halvesApart, -half, 0, half}));
    for (const double side : {-half, half})
        c.stroke(Path::line({-halvesApart, side}, {0, side}), palette::goldEdge, 0.9);
}

// The page that fades the close-up in fades each of its pictures on its own, and half faded, the sisters' own
// knots and outlines would show through the band between them, so that the centromere read as two knots and a
// bar. While it fades, the whole chromosome shows as this one picture instead: both halves and the band, each
// kept to its own picture's box, exactly as they lie at rest.
constexpr Size halfBox{170 / 4.0, 844 / 4.0};
constexpr Size bandBox{276 / 4.0, 198 / 4.0};
constexpr Point bandPlace{1, -26};
constexpr double bandScale = 0.6;
/// From the left edge of the left half to the right edge of the right one.
constexpr Point wholePlace{(leftHalf.x + rightHalf.x) / 2, rightHalf.y};
constexpr Size wholeSource{(halvesApart + halfBox.width * halfScale) / halfScale * 4, 844};

void largeChromosomeWhole(Canvas& c) {
    const auto page = c.onPage(wholePlace, halfScale);
    for (const Point half : {rightHalf, leftHalf}) {
        const auto frame = c.at(half, 0, halfScale);
        const auto own = c.clippedTo(Path::box(Rect::around({}, halfBox)));
        largeChromatid(c);
    }
    const auto frame = c.at(bandPlace, 0, bandScale);
    const auto own = c.clippedTo(Path::box(Rect::around({}, bandBox)));
    largeCentromere(c);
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

/// A warm, pale fill of the nucleus, laid under the nucleus as late prophase fades it out: its light blue fading
/// straight into the beige cytoplasm would pass through a dull grey.
void nucleoplasmFading(Canvas& c) {
    const Path outline = mite::nucleusOutline();
    const Rect box = outline.bounds();
    const Color rim = lighter(palette::cytoplasmLight, 0.3);
    c.fill(outline.offset(2.5), Paint::radial(box.centre(), box.size(), {hex(0xFFFCF6), rim}));
    c.glow(outline.offset(2.5), rim, 3);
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
    album.add("nucleoplasmFading", mite::nucleusSize, nucleoplasmFading, 1.1);
    album.add("nucleus1", quarter(931, 1033), nucleusFromOutside);
    album.add("nucleus2_2", quarter(931, 1033), nucleusCutOpen);
    album.add("nucleousUp", quarter(374, 311), nucleolusWhole);
    album.add("nucleousDown", quarter(374, 191), nucleolusShade);
    album.add("line", quarter(759, 190), nucleolusLabel);
    album.add("nucleolusLeader", quarter(759, 190), nucleolusLeader);
    album.add("nucleolusWordsCover", quarter(931, 1033), nucleolusWordsCover);
    album.add("chromosomeCaption", quarter(400, 112), chromosomeCaptionPill);
    album.add("chromosomeCaption cover", quarter(400, 112), chromosomeCaptionCover);
    album.add("chromosomeCaption leader right", quarter(480, 112), chromosomeCaptionLeader(17));
    album.add("chromosomeCaption leader left", quarter(480, 112), chromosomeCaptionLeader(-14));

    album.add("chromosomeBig", quarter(170, 844), largeChromatid);
    album.add("centromerBig", quarter(276, 198), largeCentromere);
    album.add("chromosomeBigWhole", quarter(wholeSource.width, wholeSource.height), largeChromosomeWhole);
    album.add("longArm", quarter(492, 83), armLabel({-59, 40}, "Long arm", -95.5, {-24.8, 40}));
    album.add("shortArm", quarter(492, 83), armLabel({61, -65}, "Short arm", 97.5, {26.8, -65}));
    album.add("centromereLabel", quarter(741, 72), armLabel({69, -32}, "Centromere", 108, {16, -30.5}));
});

} // namespace
} // namespace sporivex::art
