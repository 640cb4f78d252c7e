// Two close-ups of a centromere, each a stack of layers: one with the chromosome lying, one with it upright.
// Every layer is drawn lying, about the middle of the centromere.

#include "kit/chromosome.h"
#include "kit/signs.h"
#include "studio/album.h"

#include <optional>

#include <array>
#include <cmath>
#include <vector>

namespace sporivex::art {
namespace {

/// Two sisters lying side by side, from `left` to `right` of their centromere, which is at x 0.
void sisters(Canvas& c, Color color, double left, double right) {
    for (const double side : {-1.0, 1.0}) {
        const Path spine = Path::trace([=](double t) {
            const double x = std::lerp(left, right, t);
            return Point{x, side * (10.5 + 7 * (1 - std::exp(-x * x / 700)) + 0.015 * std::abs(x))};
        });
        chromatid(c, spine,
                  {.color = color,
                   .width = 30,
                   .banding = {.centromere = -left / (right - left), .pattern = 3, .bands = 6},
                   .showsCentromere = false});
    }
}

/// A homolog of a tetrad lying, its two sisters close side by side and joined at their centromere, which is at x 0,
/// on `side` of the middle (-1 above): in meiosis I both its sisters' kinetochores face the same way, away from its
/// partner, so they lie on its outer face as one.
void homolog(Canvas& c, Color color, double side, double left, double right) {
    for (const double lane : {-1.0, 1.0}) {
        const Path spine = Path::trace([=](double t) {
            const double x = std::lerp(left, right, t);
            return Point{x, side * (11 + lane * (3.6 + 2.2 * (1 - std::exp(-x * x / 500))))};
        });
        chromatid(c, spine,
                  {.color = color,
                   .width = 13.5,
                   .banding = {.centromere = -left / (right - left), .pattern = 3, .bands = 6},
                   .showsCentromere = false});
    }
}

/// The tightly packed DNA of each sister's centromere.
void centromereDna(Canvas& c) {
    for (const double side : {-1.0, 1.0}) {
        const Path patch = Path::oval({0, side * 10.8}, {33, 19.5}, 3);
        c.shape(patch, Paint::lit(patch.bounds(), palette::gold), palette::goldEdge, 0.8);
        for (int row = -1; row <= 1; ++row) {
            for (double x = row == 0 ? -12.5 : -10; x <= 12.5; x += 5)
                c.fill(Path::circle({x, side * 10.8 + row * 4.8}, 1.3), sheer(palette::goldEdge, 0.75));
        }
    }
}

/// A row of proteins that follows the waist of each sister, `distance` from the middle.
std::array<Path, 2> plateLines(double distance, double halfWidth) {
    return {Path::bowed({-halfWidth, -distance - 3}, {halfWidth, -distance - 3}, 3),
            Path::bowed({-halfWidth, distance + 3}, {halfWidth, distance + 3}, -3)};
}

void plates(Canvas& c, const std::array<Path, 2>& lines, Color color) {
    constexpr int proteins = 8;
    for (const Path& line : lines) {
        c.stroke(line, darker(color), 4.8);
        for (int i = 0; i < proteins; ++i) {
            const Path bead = Path::circle(line.at(i / (proteins - 1.0)), 2.25);
            c.fill(bead, Paint::lit(bead.bounds(), color));
        }
    }
}

void innerPlates(Canvas& c) { plates(c, plateLines(21.4, 16.5), palette::innerPlate); }
std::array<Path, 2> outerPlateLines() { return plateLines(26.2, 15.8); }
void outerPlates(Canvas& c) { plates(c, outerPlateLines(), palette::outerPlate); }

Path cohesinRing(int place) { return Path::oval({place * 14.0, 0}, {6.5, 23}); }
/// Once cut, what is left of a ring on each sister is this much of its length either side of that half's middle.
constexpr double cutHalf = 0.18;

void cohesinRings(Canvas& c, int first, int last) {
    for (int i = first; i <= last; ++i) c.rope(cohesinRing(i), palette::cohesin, 2.2);
}

void cohesinRings(Canvas& c, int eachSide) { cohesinRings(c, -eachSide, eachSide); }

/// In meiosis I each homolog's own sisters are held by cohesin, never the two homologs together.
Path homologCohesinRing(int place, double side) { return Path::oval({place * 14.0, side * 11}, {5, 10.5}); }

void homologCohesinRings(Canvas& c, int first, int last) {
    for (const double side : {-1.0, 1.0}) {
        for (int i = first; i <= last; ++i) c.rope(homologCohesinRing(i, side), palette::cohesin, 2);
    }
}

/// Close enough to show its rows of tubulin.
void microtubule(Canvas& c, const Path& axis, double width) {
    c.stroke(axis, darker(palette::microtubule, 0.3), width, Ends::cut);
    for (const double across : {-0.22, 0.22})
        c.dashed(axis.offset(across * width), lighter(palette::microtubule, 0.35), width * 0.36, width * 0.2,
                 width * 0.46);
}

/// One picture serves above and below the centromere, so its lower end is both the tip that docks on the
/// upper outer plate and the end that runs to the bottom of the close-up: it fades out over its last units,
/// reaching the plate without crossing the bottom of the frame.
void dockingMicrotubule(Canvas& c) {
    constexpr double end = 18;
    constexpr double fade = 2.6;
    constexpr int slices = 6;
    const Path axis = Path::line({0, -end}, {0, end});
    const double width = c.size().width;
    {
        const auto solid = c.clippedTo(Path::box({-width, -end - 1, width, end - fade}));
        microtubule(c, axis, 3.7);
    }
    for (int i = 0; i < slices; ++i) {
        const double top = end - fade + fade * i / slices;
        const auto slice = c.clippedTo(Path::box({-width, top, width, top + fade / slices}));
        const auto faint = c.sheet(1 - (i + 0.5) / slices);
        microtubule(c, axis, 3.7);
    }
}

void insetPanel(Canvas& c, double leftGap = 0) {
    Rect panel = c.box(1.2);
    panel.left += leftGap;
    c.shape(Path::box(panel, 10), white, palette::gold, 2.2);
}

/// A name on a tag in the colour of its part.
void tag(Canvas& c, std::string_view name, Color color, Point centre, Point part, double size) {
    leader(c, centre, part);
    pill(c, name, centre, size, lighter(color, 0.68));
}

/// The parts of a centromere that lies on its side, faint: some pages leave out a part's own layer.
void faintKinetochores(Canvas& c) {
    const auto scope = c.at({0, 2});
    const auto faint = c.sheet(0.45);
    centromereDna(c);
    innerPlates(c);
    outerPlates(c);
}

void centromereTag(Canvas& c) { tag(c, "Centromere", palette::gold, {-56, -52}, {-19, -10}, 10.5); }
void innerPlateTag(Canvas& c) { tag(c, "Inner plate", palette::innerPlate, {66, -52}, {20, -21}, 10.5); }
void outerPlateTag(Canvas& c) { tag(c, "Outer plate", palette::outerPlate, {65, 53}, {19.5, 32.5}, 10.5); }
/// Points at the ring at `cohesin`.
void cohesinTag(Canvas& c, Point cohesin) { tag(c, "Cohesin", palette::cohesin, {-64, 53}, cohesin, 10.5); }

/// In the dark purple that both topics give one of their chromosomes, so that it reads as a close-up of
/// one of those on the page. Every named part is there faintly, since some pages leave out its layer.
/// The close-up stands just right of the chromosome it enlarges, so its panel leaves the left edge
/// of the box clear for that chromosome to show whole beside it. Its fibers come from both poles, so it is the
/// second division's metaphase: the arms let go of each other in anaphase I, and only the rings at the centromere
/// still tie the sisters. The cohesin tag points at the ring at `cohesin`.
void lyingChromosome(Canvas& c, Point cohesin) {
    insetPanel(c, 9.5);
    {
        const auto scope = c.at({0, 2});
        sisters(c, lighter(palette::darkPurple, 0.22), -89, 89);
    }
    faintKinetochores(c);
    {
        // Faint cohesin too, lying exactly under the full rings, so that its tag ends on a ring before they come.
        const auto scope = c.at({0, 2});
        const auto faint = c.sheet(0.45);
        cohesinRings(c, 1);
    }
    centromereTag(c);
    cohesinTag(c, cohesin);
    innerPlateTag(c);
    outerPlateTag(c);
}

/// Where the mitosis close-up leaves room, in the frame of its box, for the chromosome that it would cover.
constexpr Rect mitosisBay{-110, -31, -53, 27};

/// Where the mitosis close-up leaves room in its top edge for the right pole's centrosome beneath it.
constexpr Rect mitosisPoleNotch{54, -70, 77, -33};

/// The mitosis close-up's panel: a bay in its left edge holds the dark pink chromosome of the cell beneath,
/// so that the close-up covers only that chromosome's fibers, and every chromosome stays in view; a `notch` in
/// its top edge, where given, keeps a pole in view as well.
Path panelWithBay(Rect panel, Rect bay, std::optional<Rect> notch = std::nullopt) {
    constexpr double corner = 10;
    constexpr double inner = 6;
    constexpr double tip = 3;
    Points points;
    const auto arc = [&points](Point centre, double radius, double from, double to) {
        constexpr int steps = 24;
        for (int i = 0; i <= steps; ++i)
            points.push_back(centre + polar(radius, std::lerp(from, to, 1.0 * i / steps)));
    };
    arc({panel.right - corner, panel.bottom - corner}, corner, 0, 90);
    arc({panel.left + corner, panel.bottom - corner}, corner, 90, 180);
    arc({panel.left + tip, bay.bottom + tip}, tip, 180, 270);
    arc({bay.right - inner, bay.bottom - inner}, inner, 90, 0);
    arc({bay.right - inner, bay.top + inner}, inner, 0, -90);
    arc({panel.left + tip, bay.top - tip}, tip, 90, 180);
    arc({panel.left + corner, panel.top + corner}, corner, 180, 270);
    if (notch) {
        arc({notch->left - tip, panel.top + tip}, tip, 270, 360);
        arc({notch->left + inner, notch->bottom - inner}, inner, 180, 90);
        arc({notch->right - inner, notch->bottom - inner}, inner, 90, 0);
        arc({notch->right + tip, panel.top + tip}, tip, 180, 270);
    }
    arc({panel.right - corner, panel.top + corner}, corner, 270, 360);
    return Path::polygon(std::move(points));
}

Path panelWithBay(const Canvas& c, Rect bay, std::optional<Rect> notch = std::nullopt) {
    Rect panel = c.box(1.2);
    panel.left += 9.5;
    return panelWithBay(panel, bay, notch);
}

/// A close-up whose panel has a bay for what it would cover, with the faint parts of the centromere: the short
/// arms, from `left`, end short of the bay, the long arms run on to `right`.
void closeUpWithBay(Canvas& c, Rect bay, double left, double right, std::optional<Rect> notch = std::nullopt) {
    c.shape(panelWithBay(c, bay, notch), white, palette::gold, 2.2);
    {
        const auto scope = c.at({0, 2});
        sisters(c, lighter(palette::darkPurple, 0.22), left, right);
    }
    faintKinetochores(c);
}

/// The mitosis close-up, without its tags, which show one by one with their parts.
void mitosisCloseUp(Canvas& c) { closeUpWithBay(c, mitosisBay, -47, 91, mitosisPoleNotch); }

/// The mitosis close-up's upper tags stand one above the other on its left, where the pole's notch leaves no room
/// on its right. The upper one's leader leaves from its right end, steeply, so that it passes clear of the lower.
void mitosisInnerPlateTag(Canvas& c) {
    constexpr Point centre{-56, -55.5};
    leader(c, {-30, -55.5}, {-13, -22});
    pill(c, "Inner plate", centre, 10, lighter(palette::innerPlate, 0.68));
}
/// Its leader ends on the gold of the centromere near its top, in the gap between the first two cohesin rings of
/// either close-up, and passes above the first ring, so that it names the centromere and not a ring.
void mitosisCentromereTag(Canvas& c) { tag(c, "Centromere", palette::gold, {-59, -40}, {-7, -14.5}, 10); }

/// Beneath a close-up with a bay, which stays a little sheer, an opaque card of its panel's shape, bay and all, so
/// that nothing of the cell shows through the window.
void cardWithBay(Canvas& c, Rect bay, std::optional<Rect> notch = std::nullopt) {
    c.fill(panelWithBay(c, bay, notch), white);
}

/// On the page, midway between the centromeres of the purple and orange pair that the meiosis close-up enlarges.
constexpr Point meiosisCentromeres{230.5, 171.3};

/// A gold ring round the centromere of the chromosome that a close-up enlarges.
void lensRing(Canvas& c, Point centromere, double ring) {
    const Path circle = Path::circle(centromere, ring);
    c.stroke(circle, palette::goldEdge, 2.6);
    c.stroke(circle, palette::gold, 1.4);
}

/// Ties the mitosis close-up to the chromosome that it enlarges: a gold ring round that chromosome's centromere,
/// and from it a beam of light that widens into the close-up below its bay. Drawn on the page, under the panel.
void mitosisLens(Canvas& c, Point picture) {
    const auto page = c.onPage(picture);
    constexpr Point centromere{187.4, 183};
    constexpr double ring = 9.5;
    // The close-up's box is centred at (295, 170).
    constexpr double panelLeft = 295 - 103.75 + 1.2 + 9.5;
    const Point near = {panelLeft + 4, 170 + mitosisBay.bottom + 5};
    const Point far = {panelLeft + 4, 170 + 66};
    const auto tangent = [&](Point to, double side) {
        const Point d = to - centromere;
        const double length = std::hypot(d.x, d.y);
        const double turn = std::acos(ring / length) * side;
        const double angle = std::atan2(d.y, d.x) + turn;
        return centromere + Point{std::cos(angle), std::sin(angle)} * ring;
    };
    const Path beam = Path::polygon({tangent(near, -1), near, far, tangent(far, 1)});
    c.fill(beam, sheer(white, 0.18));
    for (const Path& edge : {Path::line(tangent(near, -1), near), Path::line(tangent(far, 1), far)})
        c.stroke(edge, palette::gold, 1.2);
    lensRing(c, centromere, ring);
}

/// The meiosis close-up holds the pair that it enlarges in the bay of its own panel, so a ring round the pair's two
/// centromeres ties the two: a beam to the panel would cross the pair's arms.
void meiosisLens(Canvas& c, Point picture) {
    const auto page = c.onPage(picture);
    const Path ring = Path::oval(meiosisCentromeres, {19, 9.5});
    c.stroke(ring, palette::goldEdge, 2.6);
    c.stroke(ring, palette::gold, 1.4);
}

/// Where the meiosis close-up leaves room, in the frame of its box, for the purple and orange pair beneath it, and
/// in its top edge for the right pole's centrosome.
constexpr Rect meiosisBay{-110, -24, -41, 29};
constexpr Rect meiosisPoleNotch{54, -70, 77, -27};

/// The meiosis close-up of the purple and orange pair, turned on its side so that their poles lie above and below:
/// the purple homolog above, its kinetochore facing up, the orange one below, facing down. Its panel holds in a bay
/// the pair that the close-up would otherwise cover: the short arms and their cohesin end short of the bay, the
/// long arms run on to the right. Every named part is there faintly, since the page leaves out each part's own
/// layer at first.
void meiosisCloseUp(Canvas& c) {
    c.shape(panelWithBay(c, meiosisBay, meiosisPoleNotch), white, palette::gold, 2.2);
    {
        const auto scope = c.at({0, 2});
        homolog(c, lighter(palette::darkPurple, 0.22), -1, -34, 89);
        homolog(c, palette::orange, 1, -34, 89);
    }
    faintKinetochores(c);
    {
        const auto scope = c.at({0, 2});
        const auto faint = c.sheet(0.45);
        homologCohesinRings(c, -1, 5);
    }
    // The upper tags stand on the left, as on the mitosis close-up, where the pole's notch leaves no room.
    mitosisCentromereTag(c);
    cohesinTag(c, {-17.5, 19.5});
    mitosisInnerPlateTag(c);
    outerPlateTag(c);
}

Canvas::Scope upright(Canvas& c, double x = 0) { return c.at({x, 0}, 90, 1.36); }

void uprightChromosome(Canvas& c) {
    insetPanel(c);
    {
        const auto scope = upright(c, -4);
        sisters(c, lighter(palette::darkPurple, 0.22), -90, 90);
        outerPlates(c);
    }
    tag(c, "Inner\nplate", palette::innerPlate, {-79, -78}, {-35.5, -27}, 12);
    tag(c, "Outer\nplate", palette::outerPlate, {76, -78}, {37, -26}, 12);
    tag(c, "Cohesin", palette::cohesin, {-75.5, 60}, {-16, 23}, 11.3);
    tag(c, "Micro-\ntubules", palette::microtubule, {73, 74}, {73, 22}, 12);
}

void uprightCentromere(Canvas& c) {
    const auto scope = upright(c);
    centromereDna(c);
    innerPlates(c);
}

/// The cohesin rings round the upright centromere, `open` of the way from whole to cut: each ring gives way where
/// the two sisters meet, and is left as two halves, one on each sister.
void uprightCohesin(Canvas& c, double open) {
    const auto scope = upright(c);
    for (int i = -1; i <= 1; ++i) {
        if (open <= 0) {
            c.rope(cohesinRing(i), palette::cohesin, 2.2);
            continue;
        }
        const double half = 0.25 - (0.25 - cutHalf) * open;
        for (const double middle : {0.25, 0.75})
            c.rope(cohesinRing(i).part(middle - half, middle + half), palette::cohesin, 2.2);
    }
}

/// Clears a band as wide as a stroke of `width` along `path`, round at its ends.
void eraseBand(Canvas& c, const Path& path, double width) {
    c.erase(path.tube([=](double) { return width; }));
    for (const double end : {0.0, 1.0}) c.erase(Path::circle(path.at(end), width / 2));
}

/// What blinks as anaphase begins: a halo round the outer plates, which the microtubules pull, and round the
/// cohesin that gives way. The parts themselves stay in the pictures beneath, in full colour: the halo is cleared
/// wherever a ring lies, whole or cut, so it only adds light around them, and whatever its alpha the rings stay as
/// they are.
void strainedParts(Canvas& c) {
    const auto scope = upright(c);
    const auto halo = c.sheet();
    const Color light = lighter(palette::gold, 0.2);
    // The halo round each plate fades out inside the picture's box, so that no edge of it shows on the panel.
    for (int twice = 0; twice < 2; ++twice) {
        for (const Path& line : outerPlateLines()) c.glow(line.part(0.15, 0.85), light, 8);
    }
    std::vector<Path> pieces;
    for (int i = -1; i <= 1; ++i) {
        for (const double middle : {0.25, 0.75})
            pieces.push_back(cohesinRing(i).part(middle - cutHalf, middle + cutHalf));
    }
    for (int twice = 0; twice < 2; ++twice) {
        for (const Path& piece : pieces) c.glow(piece, white, 5);
    }
    for (const Path& line : outerPlateLines()) {
        eraseBand(c, line, 5.6);
        for (int i = 0; i < 8; ++i) c.erase(Path::circle(line.at(i / 7.0), 2.7));
    }
    for (int i = -1; i <= 1; ++i) eraseBand(c, cohesinRing(i), 2.6);
}

void pullingMicrotubules(Canvas& c) {
    for (const double side : {-1.0, 1.0}) {
        for (const double y : {-19.0, 0.0, 19.0}) {
            const double plate = -4 + side * (y == 0 ? 38 : 41.5);
            microtubule(c, Path::line({plate, y}, {side * 104, y * 0.9}), 5);
        }
    }
}

const Album kinetochores("class/img_1_1/", [](Album& album) {
    // The tag's dot rests against the lower left of the left ring, just outside the ring drawn over it.
    album.add("base3", quarter(830, 527), [](Canvas& c) { lyingChromosome(c, {-17.4, 11.3}); });
    // By metaphase of mitosis the arms have let go, and only the rings at the centromere still tie the sisters.
    album.add("base3 centromere cohesin", quarter(830, 527), mitosisCloseUp);
    album.add("base3 card", quarter(830, 527), [](Canvas& c) { cardWithBay(c, mitosisBay, mitosisPoleNotch); });
    album.add("base3 lens", quarter(240, 560), [](Canvas& c) { mitosisLens(c, {195, 170}); });
    album.add("base3 meiosis", quarter(830, 527), meiosisCloseUp);
    album.add("base3 meiosis card", quarter(830, 527),
              [](Canvas& c) { cardWithBay(c, meiosisBay, meiosisPoleNotch); });
    album.add("base3 meiosis lens", quarter(180, 100), [](Canvas& c) { meiosisLens(c, {230.5, 171.3}); });
    album.add("binding meiosis", quarter(610.5, 297.5), [](Canvas& c) { homologCohesinRings(c, -1, 5); });
    album.add("base3 tag centromere", quarter(830, 527), mitosisCentromereTag);
    album.add("base3 tag inner plate", quarter(830, 527), mitosisInnerPlateTag);
    // On the lower left of the ring nearest the tag, which "binding centromere" draws 2 units lower than this box's
    // middle.
    album.add("base3 tag cohesin", quarter(830, 527), [](Canvas& c) { cohesinTag(c, {-15.6, 12}); });
    album.add("base3 tag outer plate", quarter(830, 527), outerPlateTag);
    album.add("dots", quarter(160.5, 200.5), centromereDna);
    album.add("innerplate", quarter(173.5, 229.5), innerPlates);
    album.add("outerplate", quarter(150, 254.5), outerPlates);
    album.add("binding", quarter(610.5, 297.5), [](Canvas& c) { cohesinRings(c, 1); });
    album.add("binding centromere", quarter(610.5, 297.5), [](Canvas& c) { cohesinRings(c, 1); });
    album.add("tubule", quarter(15, 144.4), dockingMicrotubule);

    album.add("base4", quarter(853, 1058), uprightChromosome);
    album.add("innerplate2", quarter(371, 282), uprightCentromere);
    // The close-up opens on whole rings, which then give way in these steps.
    constexpr int breakingSteps = 3;
    album.add("centromere cohesin whole", quarter(371, 282), [](Canvas& c) { uprightCohesin(c, 0); });
    for (int step = 1; step <= breakingSteps; ++step)
        album.add("centromere cohesin breaking " + std::to_string(step), quarter(371, 282),
                  [step](Canvas& c) { uprightCohesin(c, static_cast<double>(step) / (breakingSteps + 1)); });
    album.add("centromere cohesin cut", quarter(371, 282), [](Canvas& c) { uprightCohesin(c, 1); });
    album.add("outerplate2", quarter(411, 243), strainedParts);
    album.add("tubule2", quarter(851, 219), pullingMicrotubules);
});

} // namespace
} // namespace sporivex::art
