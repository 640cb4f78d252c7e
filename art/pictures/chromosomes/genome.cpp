// From the kangaroo down to its DNA, and from its gametes to a new kangaroo.

#include "kit/cell.h"
#include "kit/spindle.h"
#include "pictures/chromosomes/figures.h"
#include "pictures/chromosomes/kangaroo_genome.h"
#include "studio/album.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sporivex::art {
namespace {

/// The points of a long thread that meanders along `territory`, never straying far from it or out of the
/// nucleus.
Points meanderPoints(const Path& territory, double threadLength, Random& random) {
    constexpr double stride = 3;
    constexpr Point middle{0, 5};
    const int steps = static_cast<int>(threadLength / stride);
    Points points{territory.at(0) * 0.9};
    double heading = random.between(0, 360);
    double curl = 0;
    for (int i = 0; i < steps; ++i) {
        const Point here = points.back();
        const auto turnTo = [&](Point goal) { return std::remainder(angleOf(goal - here) - heading, 360); };
        const Point home = territory.at(1.0 * i / steps) * 0.9;
        if (i % 5 == 0) curl = random.between(14, 34) * (curl > 0 ? -1 : 1);
        heading += curl + turnTo(home) * std::clamp((length(home - here) - 13) / 50, 0.0, 0.3) +
                   turnTo(middle) * std::clamp((length(here - middle) - 80) / 16, 0.0, 0.6);
        points.push_back(here + polar(stride, heading));
    }
    return points;
}

Path meander(const Path& territory, double threadLength, Random& random) {
    return Path::curve(meanderPoints(territory, threadLength, random));
}

/// Chromatin: a thread of DNA, wound at short intervals around beads of protein.
void beadedThread(Canvas& c, const Path& path, double width, Color color) {
    c.stroke(path, darker(color, 0.15), width);
    const int beads = static_cast<int>(path.length() / (width * 4.4));
    for (int i = 0; i < beads; ++i) {
        const Path bead = Path::circle(path.at((i + 0.5) / beads), width * 1.2);
        c.shape(bead, Paint::lit(bead.bounds(), lighter(color, 0.55), color), darker(color, 0.2), width * 0.32);
    }
}

/// The sixteen chromosomes unwound, each in the part of the nucleus where it will wind up.
void unwoundGenome(Canvas& c, bool inColor) {
    nucleus(c, kangaroo::nucleusOutline(), {.thickness = 4.2, .pores = 16});
    Random random(4);
    for (const kangaroo::Loose& loose : kangaroo::looseChromosomes()) {
        const Path thread = meander(Path::curve(loose.spine), 60 + 330 * loose.kind.length, random);
        const double paleness = loose.parent == kangaroo::From::father ? 0.5 : 0;
        beadedThread(c, thread, 1.25,
                     inColor ? mix(loose.kind.dark, loose.kind.light, paleness)
                             : mix(hex(0x7265C8), palette::purple, 2 * paleness));
    }
    nucleolus(c, {48, 34}, 11);
}

/// How many pictures lie between the coloured chromatin and the chromosomes it winds up into.
constexpr int windingSteps = 4;

/// One picture between the coloured chromatin and the chromosomes, `share` of the way: each thread is drawn in
/// towards the spine of its chromosome and thickens, while the chromosome itself grows solid along it, so that
/// the nucleus holds one form of the DNA at every step rather than both at once. The threads take the same
/// draws as the chromatin's, so that the first step starts from exactly those threads. The chromosome starts to
/// grow solid once `rodsFrom` of the way: unwinding, its rod is gone before the threads have loosened far, so that
/// no faint rod lies under loose threads.
void windingGenome(Canvas& c, double share, double rodsFrom = 0) {
    nucleus(c, kangaroo::nucleusOutline(), {.thickness = 4.2, .pores = 16});
    Random random(4);
    for (const kangaroo::Loose& loose : kangaroo::looseChromosomes()) {
        const Path spine = Path::curve(loose.spine);
        Points points = meanderPoints(spine, 60 + 330 * loose.kind.length, random);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const double t = points.size() < 2 ? 0 : 1.0 * i / (points.size() - 1);
            points[i] = mix(points[i], spine.at(t), std::pow(share, 0.7));
        }
        {
            const auto solid = c.sheet(std::pow(std::clamp((share - rodsFrom) / (1 - rodsFrom), 0.0, 1.0), 1.5));
            loose.draw(c);
        }
        const double paleness = loose.parent == kangaroo::From::father ? 0.5 : 0;
        const auto fading = c.sheet(1 - std::pow(share, 2));
        beadedThread(c, Path::curve(points), std::lerp(1.25, 2.6, share),
                     mix(loose.kind.dark, loose.kind.light, paleness));
    }
    // The nucleolus goes as the DNA winds up, and is gone well before the rods grow solid: it lies where a
    // chromosome winds up, and over that rod it would show as a pale ghost of a disc.
    const auto fading = c.sheet(std::clamp((0.5 - share) / 0.5, 0.0, 1.0));
    nucleolus(c, {48, 34}, 11);
}

/// Where the nucleus of the animal cell lies in its picture.
constexpr Point cellNucleus{-14, -31};

Path animalCellOutline() {
    return Path::blob({{0, -105},
                       {62, -95},
                       {99, -48},
                       {104, 20},
                       {80, 80},
                       {18, 105},
                       {-52, 97},
                       {-98, 52},
                       {-104, -20},
                       {-72, -84}});
}

/// The soft shadow that the cell casts on what lies under it, to lay between the two, so that a cell sliding over
/// something reads at once as lying on it. Its box is larger than the cell's, about the same centre.
void animalCellShadow(Canvas& c) { c.shadow(animalCellOutline(), 14); }

void animalCell(Canvas& c) {
    const Path outline = animalCellOutline();
    cellBody(c, outline, 1, 5);
    // The cytoskeleton spreads from the centrosome.
    for (int i = 0; i < 17; ++i) {
        const double t = i / 17.0;
        const Point end = outline.at(t) + outline.normal(t) * 8;
        const Point centrosomePlace{76, 6};
        c.stroke(Path::bowed(centrosomePlace, end, (end.y - centrosomePlace.y) * -0.16),
                 sheer(palette::microtubule, 0.16), 0.8);
    }
    roughEr(c, {-20, 17}, 62, 4);
    roughEr(c, {32, -40}, 48, -98);
    smoothEr(c, {-69, -30}, 28, 14);
    golgi(c, {48, 42}, 54, -32);
    mitochondrion(c, {70, -40}, 36, 68);
    mitochondrion(c, {-62, 52}, 38, 42);
    mitochondrion(c, {2, 76}, 36, -8);
    mitochondrion(c, {-22, -82}, 31, -12);
    centrosome(c, {76, 6}, 22, 20);
    for (const Point place : {Point{30, -82}, {-84, 14}, {-24, 52}, {48, 80}})
        vesicle(c, place, 4.2, hex(0xC9A7E8));
    Random random(2);
    for (const Point cluster : {Point{-54, -68}, {52, -72}, {-64, 20}, {8, 48}, {-32, 82}, {50, 2}}) {
        for (int i = 0; i < 4; ++i)
            c.fill(Path::circle(random.within(Rect::around(cluster, {14, 12})), 0.9), palette::ribosome);
    }

    const Point centre = cellNucleus;
    nucleoplasm(c, Path::circle(centre, 25));
    {
        const auto small = c.at(centre + Point{0, -1.2}, 0, 0.245);
        unwoundGenome(c, false);
    }
    envelope(c, Path::circle(centre, 25), {.thickness = 3, .pores = 10});
}

/// A ring of light round the nucleus of the animal cell, in a picture of the cell's size, so that it can move
/// and grow with the cell. Shown at `scale`, it looks as wide as a ring drawn at full size.
Drawing genomeRing(double scale) {
    return [scale](Canvas& c) {
        const Path ring = Path::circle(cellNucleus, 30 + 2 / scale);
        c.glow(ring, palette::gold, 4 / scale);
        c.stroke(ring, palette::gold, 1.8 / scale);
    };
}

/// The name of what the rings hold, led to the parent cell's nucleus, whose ring is 32 across.
constexpr Point genomeTagPlace{12, -92};

void genomeTag(Canvas& c) {
    const auto page = c.onPage(genomeTagPlace);
    label(c, "Genome", {52, -110}, {{-75, -58.5}}, 12);
}

/// The large nucleus, in a picture 215 across.
Drawing genomeView(const Drawing& nucleusAndContents) {
    return [=](Canvas& c) {
        const auto scope = c.at({0, -3});
        nucleusAndContents(c);
    };
}

void nucleusHighlight(Canvas& c) {
    const auto page = c.onPage({92, -21});
    highlight(c, Path::oval({57, -19}, {209, 200}, 2.2));
    leader(c, {59, -129.5}, {59, -116});
    label(c, "Genome", {186, -86}, {{132, -58}}, 14);
}

/// The lead-in from the cell's small nucleus to the close-up of it, in the coordinates of the page that shows
/// them: a ring round the small nucleus and a beam of light from it to where the close-up comes to rest, a gold
/// wash between two gold edges that shows on the pale cytoplasm. The close-up's own rim is a picture of its own,
/// which travels out along the beam with it.
constexpr Point zoomPlace{36, -50};
constexpr Size zoomSize{206, 178};

void nucleusZoom(Canvas& c) {
    const auto page = c.onPage(zoomPlace);
    constexpr Point small{-34, -51};
    constexpr double ring = 29;
    // The close-up, "kernel" at 0.8 of its size, centred 50 right of the page's centre and 50 up.
    constexpr Point large{50, -48.4};
    constexpr double largeRadius = 79;
    const Point way = (large - small) / length(large - small);
    const double turn = std::acos((ring - largeRadius) / length(large - small)) * 180 / std::numbers::pi;
    const Point near1 = small + polar(ring, angleOf(way) + turn);
    const Point near2 = small + polar(ring, angleOf(way) - turn);
    const Point far1 = large + polar(largeRadius, angleOf(way) + turn);
    const Point far2 = large + polar(largeRadius, angleOf(way) - turn);
    {
        const auto beam = c.sheet();
        c.fill(Path::polygon({near1, far1, large, far2, near2}),
               Paint::linear(small, large, {sheer(palette::gold, 0.5), sheer(palette::gold, 0.3)}));
        for (const auto& [from, to] : {std::pair{near1, far1}, std::pair{near2, far2}}) {
            c.stroke(Path::line(from, to), sheer(darker(palette::gold, 0.3), 0.9), 2.4);
            c.stroke(Path::line(from, to), palette::gold, 1.2);
        }
        c.erase(Path::circle(small, ring));
    }
    const Path around = Path::circle(small, ring);
    c.glow(around, palette::gold, 3);
    c.stroke(around, palette::gold, 1.8);
}

/// The rim of the lens that the close-up of the nucleus is seen through, drawn like "kernel" so that it can move
/// and grow with it: a gold rope laid over the close-up's envelope, as round the window onto the DNA, so that
/// what grows out of the small nucleus reads as that nucleus enlarged in a lens, never as a second nucleus with
/// the same envelope lying in the cytoplasm.
void nucleusLens(Canvas& c) {
    const auto scope = c.at({0, -3});
    c.rope(kangaroo::nucleusOutline(), palette::gold, 8);
}

/// The window onto one strand of DNA: white and opaque, like every zoom window, cooling a little towards its gold
/// rim so that it reads as a lens, not a flat disc. Each base is edged in a darker shade of its colour, so that the
/// pale ones still show on the white.
void dnaUnderLens(Canvas& c) {
    constexpr double radius = 106;
    const Path lens = Path::circle({}, radius);
    c.fill(lens, Paint::radial({}, {2 * radius, 2 * radius}, {white, white, white, hex(0xF4F7FC), hex(0xE2EAF5)}));
    {
        const auto inside = c.clippedTo(lens);
        for (const double width : {18, 11, 6}) c.stroke(lens, sheer(hex(0x5A7BA3), 0.06), width);
        doubleHelix(c, Path::line({-84, -112}, {72, 112}), {.width = 62, .edgedBases = true});
    }
    c.rope(lens, palette::gold, 5);
}

void fork(Canvas& c) {
    arrow(c, Path::svg("M-20,0 C0,0 4,-22 28,-44"), 7);
    arrow(c, Path::svg("M-20,0 C0,0 4,22 28,40"), 7);
    c.stroke(Path::svg("M-20,0 C0,0 4,-22 28,-44").part(0, 0.5), palette::gold, 7);
}

/// Kept to the outer side of its box, which leaves room for the gametes between the two parents. Drawn a little
/// smaller than the box allows, its head where the full size would have it and its feet on the same ground, so
/// that the tail, which points to the screen's edge on pages that place the box near it, stays clear of that edge.
Drawing parent(Sex sex, const char* words, Facing facing, double inset) {
    return [=](Canvas& c) {
        const double x = facing == Facing::right ? -inset : inset;
        const double height = c.size().height - 26;
        constexpr double shrink = 0.9;
        const double side = facing == Facing::right ? 1 : -1;
        const Point centre{x + side * height * 1.2 * (1 - shrink) / 2, -10 + height * (1 - shrink) / 2};
        kangarooFigure(c, Rect::around(centre, {height * 1.2 * shrink, height * shrink}), sex, facing);
        sexLabel(c, sex, words, {x * 1.8, c.box().bottom - 10});
    };
}

// Fertilization, in the coordinates of the pages that show it.
constexpr Point eggCentre{-65, -22};
constexpr double eggRadius = 38.5;
// Where the sperm comes to rest against the egg, and the scale it is shown at there.
constexpr Point rest{-25, -24};
constexpr double restScale = 1.15;
// The middle of the sperm head's chromosomes as it rests, and the radius of a nucleus whose set is theirs.
constexpr Point headSet = rest + Point{-12 + 2.2, 17 + 0.2} * restScale;
constexpr double spermSetRadius = 0.52 * restScale * 17.5;
// The nucleus of the fertilized egg, and the line along which the two nuclei of the gametes meet inside it.
constexpr Point zygoteCentre{-55, -24.5};
constexpr double zygoteRadius = 22;
const Point meeting = (headSet - zygoteCentre) / length(headSet - zygoteCentre);
// The egg's own nucleus lies on that line, and the sperm's comes along it to rest against the egg's, each whole
// beside the other, so that both sets of eight can be counted before the two become one.
const Point eggNucleusCentre = zygoteCentre - meeting * 7.5;
constexpr double eggNucleusRadius = 13.5;
constexpr double envelopeThickness = 1.7;
const Point spermNucleusCentre =
    eggNucleusCentre + meeting * (eggNucleusRadius + spermSetRadius + envelopeThickness);

constexpr EnvelopeStyle smallEnvelope{.thickness = envelopeThickness, .pores = 9};

double setScale(double radius, std::size_t sets) { return radius / (sets == 1 ? 17.5 : 22); }

void smallNucleus(Canvas& c, Point centre, double radius, std::initializer_list<kangaroo::From> parents) {
    nucleus(c, Path::circle(centre, radius), smallEnvelope);
    kangaroo::chromosomeSets(c, centre, setScale(radius, parents.size()), parents);
}

/// The two sets in the zygote's nucleus stand at this scale, a clear gap inside its envelope.
const double zygoteSetScale = (zygoteRadius - envelopeThickness - 2.2) / kangaroo::diploidReach();

void zygoteNucleus(Canvas& c) {
    nucleus(c, Path::circle(zygoteCentre, zygoteRadius), smallEnvelope);
    kangaroo::diploidSets(c, zygoteCentre, zygoteSetScale);
}

void egg(Canvas& c) {
    eggCell(c, eggCentre, eggRadius);
    smallNucleus(c, eggNucleusCentre, eggNucleusRadius, {kangaroo::From::mother});
}

/// The egg as its own picture has it, laid within `region` over what the frame before drew there. Inside
/// the membrane the egg is opaque, so the frame below no longer shows through while it fades.
void eggOver(Canvas& c, const Path& region) {
    const auto withinEgg = c.clippedTo(Path::circle(eggCentre, eggRadius));
    const auto within = c.clippedTo(region);
    egg(c);
}

constexpr int fusionSteps = 12;
/// Fusing nuclei draw the region that they cover over the egg's cytoplasm, and no more.
constexpr double fusionReach = 29;

/// The nuclei of the egg and the sperm `share` of the way from lying side by side to being one, in the page's
/// coordinates: each grows into the zygote's nucleus, the envelope between them gives way, and each set of eight
/// moves whole into its half of the one nucleus, so that the two sets are seen to make sixteen.
void fusingNuclei(Canvas& c, double share) {
    using enum kangaroo::From;
    {
        const auto withinEgg = c.clippedTo(Path::circle(eggCentre, eggRadius));
        const auto within = c.clippedTo(Path::circle(zygoteCentre, fusionReach));
        eggCell(c, eggCentre, eggRadius);
    }
    if (share >= 1) {
        zygoteNucleus(c);
        return;
    }
    struct Gamete {
        Point centre;
        double radius;
        kangaroo::From parent;
    };
    const auto toward = [share](Gamete g) {
        return Gamete{mix(g.centre, zygoteCentre, share), g.radius + (zygoteRadius - g.radius) * share, g.parent};
    };
    const Gamete eggs = toward({eggNucleusCentre, eggNucleusRadius, mother});
    const Gamete sperms = toward({spermNucleusCentre, spermSetRadius, father});
    const Path eggOutline = Path::circle(eggs.centre, eggs.radius);
    const Path spermOutline = Path::circle(sperms.centre, sperms.radius);
    nucleoplasm(c, eggOutline);
    nucleoplasm(c, spermOutline);
    {
        // Where they overlap, one even shade, with no rim left along either's edge.
        const auto lens = c.clippedTo(eggOutline);
        const auto within = c.clippedTo(spermOutline);
        const Rect box = Path::circle(zygoteCentre, zygoteRadius).bounds();
        c.fill(spermOutline, Paint::lit(box, palette::nucleusLight, palette::nucleusShade));
    }
    // Each envelope is gone wherever it runs inside the other nucleus: each is kept to its own side of the line
    // through the two points where they cross, so that where the two nearly lie on each other only one is drawn
    // and their pores do not fill each other's gaps.
    const Point apart = sperms.centre - eggs.centre;
    const double distance = length(apart);
    const Point way = distance > 1e-6 ? apart / distance : Point{1, 0};
    const Point across{-way.y, way.x};
    const double toLine =
        distance > 1e-6
            ? (distance * distance + eggs.radius * eggs.radius - sperms.radius * sperms.radius) / (2 * distance)
            : 0;
    const Point onLine = eggs.centre + way * toLine;
    constexpr double far = 200;
    for (const auto& [own, side] : {std::pair{eggs, -1.0}, std::pair{sperms, 1.0}}) {
        const auto ownSide = c.clippedTo(
            Path::polygon({onLine + across * far, onLine - across * far, onLine - across * far + way * (side * far),
                           onLine + across * far + way * (side * far)}));
        envelope(c, Path::circle(own.centre, own.radius), smallEnvelope);
    }
    // Each chromosome from its place in its gamete's set to its place in the zygote's: the mother's set to the
    // left half, the father's to the right, each along a straight line and within its own nucleus all the way.
    const std::vector<kangaroo::Placed> after = kangaroo::diploidPlaces();
    for (const Gamete& g : {eggs, sperms}) {
        const Gamete from = g.parent == mother ? Gamete{eggNucleusCentre, eggNucleusRadius, mother}
                                               : Gamete{spermNucleusCentre, spermSetRadius, father};
        const double fromScale = setScale(from.radius, 1);
        for (const kangaroo::Placed& before : kangaroo::setPlaces({g.parent})) {
            const auto goal = std::find_if(after.begin(), after.end(), [&](const kangaroo::Placed& p) {
                return p.kind == before.kind && p.parent == before.parent;
            });
            const Point start = from.centre + before.top * fromScale;
            const Point end = zygoteCentre + goal->top * zygoteSetScale;
            const double scale = fromScale + (zygoteSetScale - fromScale) * share;
            kangaroo::Placed moving = *goal;
            moving.top = {};
            const auto scope = c.at(mix(start, end, share), 0, scale);
            moving.draw(c);
        }
    }
}

/// About the centre of its picture.
void swimmingSperm(Canvas& c, double sway) {
    constexpr Point head{-12, 17};
    const Path tail = Path::curve({{11, 15}, {21, 10}, {24, -1}, {14 + sway, -12}, {12, -24}, {22 + sway, -35}});
    sperm(c, head, 28, 175, tail);
    kangaroo::chromosomeSets(c, head + Point{2.2, 0.2}, 0.52, {kangaroo::From::father});
}

/// The sperm enters, loses its tail and head, and its nucleus moves in to meet the egg's, with which it
/// fuses. The page lays each frame over the one before as that one fades: whatever a frame no longer shows,
/// it covers with the egg, so that nothing of the frame below lingers as a ghost.
void fertilization(Canvas& c, int frame) {
    using enum kangaroo::From;
    const auto page = c.onPage({-35, -24});
    const auto resting = [&] {
        const auto scope = c.at(rest, 0, restScale);
        swimmingSperm(c, 0);
    };
    switch (frame) {
    case 1: resting(); break;
    case 2: {
        // Inside the egg's membrane the head stays; the tail outside it falls away.
        const auto within = c.clippedTo(Path::circle(eggCentre, eggRadius - 0.6));
        resting();
        break;
    }
    // The sperm's nucleus is a picture of its own, "spermNucleus", which the page moves from where the head's
    // chromosomes lay along the line on which the nuclei meet, until it rests against the egg's nucleus.
    case 3: eggOver(c, Path::circle(headSet, 24)); break;
    case 4:
        // The egg's nucleus, lying on the egg's own, with the sperm's beside it.
        smallNucleus(c, eggNucleusCentre, eggNucleusRadius, {mother});
        break;
    default:
        // One nucleus, over all of both.
        zygoteNucleus(c);
    }
}

const Album genome("class/img_0_1/", [](Album& album) {
    // Shown both 215 × 183 and 249 × 179: drawn between the two, so that neither looks stretched.
    album.add(
        "kangaroo2", {232, 185}, [](Canvas& c) { kangarooFigure(c, c.box(1), Sex::male, Facing::left); }, 1.08);
    album.add("female", {178, 138}, parent(Sex::female, "Mother", Facing::right, 16));
    album.add("male", {178, 138}, parent(Sex::male, "Father", Facing::left, 16));
    album.add("boy", {157, 113}, parent(Sex::male, "Father", Facing::right, 0));
    album.add("girl", {157, 113}, parent(Sex::female, "Mother", Facing::left, 0));

    // The beam from the kangaroo onto its cell ends at the cell's membrane, where the cell lies on the page that
    // shows both, 125 right of the beam's middle and 10 below it: none of it lies under the cell, so that it never
    // shows through the cell as it fades in.
    album.add("arrow2", {244, 182}, [](Canvas& c) {
        const auto beam = c.sheet();
        c.fill(Path::polygon({{-80, 22}, {100, -88}, {100, 89}}),
               Paint::linear({-80, 0}, {100, 0}, {white, white, sheer(white, 0.7), sheer(white, 0)}));
        const auto cell = c.at({125, 10});
        c.erase(animalCellOutline());
    });
    album.add("arrowRight", {54, 36}, [](Canvas& c) { arrow(c, Path::bowed({-20, -12}, {24, 11}, 5), 6); });
    album.add("arrowLeft", {54, 36}, [](Canvas& c) { arrow(c, Path::bowed({20, -12}, {-24, 11}, -5), 6); });
    album.add("arrows", {64, 117}, fork);

    album.add("cell", {219, 221}, animalCell);
    album.add("cellGenome", {219, 221}, genomeRing(1));
    album.add("daughterGenome", {219, 221}, genomeRing(0.4));
    album.add("cellShadow", {251, 253}, animalCellShadow);
    album.add("genomeTag", {176, 80}, genomeTag);
    album.add("daughterTag", {104, 22}, [](Canvas& c) { pill(c, "Daughter cells", {}, 12); });
    album.add("kernel", {215, 215}, genomeView([](Canvas& c) { unwoundGenome(c, false); }));
    album.add("colourChrom", {215, 215}, genomeView([](Canvas& c) { unwoundGenome(c, true); }));
    album.add("chromosomes", {215, 213.25}, genomeView(kangaroo::nucleusWithChromosomes));
    // The same nucleus with nothing in it, laid under the two above while one fades into the other, so that
    // the nucleus itself stays whole and only what it holds changes.
    album.add("nucleusShell", {215, 215}, genomeView([](Canvas& c) {
                  nucleus(c, kangaroo::nucleusOutline(), {.thickness = 4.2, .pores = 16});
              }));
    for (int step = 1; step <= windingSteps; ++step) {
        album.add("winding " + std::to_string(step), {215, 215},
                  genomeView([step](Canvas& c) { windingGenome(c, step / (windingSteps + 1.0), 0.5); }));
        album.add("unwinding " + std::to_string(step), {215, 215},
                  genomeView([step](Canvas& c) { windingGenome(c, step / (windingSteps + 1.0), 0.35); }));
    }
    album.add("kernelhiglight", {292, 221}, nucleusHighlight);
    album.add("nucleusZoom", zoomSize, nucleusZoom);
    album.add("nucleusLens", {215, 215}, nucleusLens);
    album.add("dna", {220, 219}, dnaUnderLens);

    album.add("egg", quarter(395, 387), [](Canvas& c) {
        const auto page = c.onPage({-62, -21});
        egg(c);
    });
    album.add(
        "sperm", quarter(232, 306), [](Canvas& c) { swimmingSperm(c, 0); }, 1.15);
    album.add("spermNucleus", {25, 25},
              [](Canvas& c) { smallNucleus(c, {}, spermSetRadius, {kangaroo::From::father}); });
    for (int frame = 1; frame <= 5; ++frame) {
        album.add("sperm" + std::to_string(frame), quarter(341, 353),
                  [frame](Canvas& c) { fertilization(c, frame); });
    }
    // The fusion in between, shown one after another over the change to the last frame; the last lies on it.
    for (int step = 1; step <= fusionSteps; ++step) {
        album.add("fusion " + std::to_string(step), quarter(341, 353), [step](Canvas& c) {
            const auto page = c.onPage({-35, -24});
            fusingNuclei(c, std::sin(std::numbers::pi / 2 * step / fusionSteps));
        });
    }
    album.add("n+n", quarter(548, 70), [](Canvas& c) {
        c.text("n = 8", {-67, 0}, {18, palette::gold, 0});
        c.text("+", {}, {18});
        c.text("n = 8", {67, 0}, {18, palette::gold, 1});
    });
});

} // namespace
} // namespace sporivex::art
