// From the kangaroo down to its DNA, and from its gametes to a new kangaroo.

#include "kit/cell.h"
#include "kit/spindle.h"
#include "pictures/chromosomes/figures.h"
#include "pictures/chromosomes/kangaroo_genome.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

/// The sixteen chromosomes unwound, each in the part of the nucleus where it will wind up.
void unwoundGenome(Canvas& c, bool inColor) {
    const Path outline = kangaroo::nucleusOutline();
    nucleus(c, outline, {.thickness = 4.2, .pores = 16});
    Random random(4);
    unsigned seed = 0;
    for (const kangaroo::Loose& loose : kangaroo::looseChromosomes()) {
        const Path wound = Path::curve(loose.spine);
        const int bends = 2 + static_cast<int>(loose.kind.length * 3);
        Points wandering;
        for (int i = 0; i <= bends; ++i) {
            const double t = 1.0 * i / bends;
            const Point place =
                wound.at(t) * 0.92 + wound.normal(t) * (random.between(4, 11) * (i % 2 == 0 ? 1 : -1));
            wandering.push_back(Point{0, 5} + place * std::min(1.0, 86 / length(place)));
        }
        const Color own = mix(loose.kind.dark, loose.kind.light, loose.parent == kangaroo::From::father ? 0.55 : 0);
        chromatin(
            c, Path::curve(wandering),
            {.color = inColor ? own : hex(0x9186DC), .width = 9.5, .thread = 1.7, .pitch = 6, .seed = ++seed});
    }
    nucleolus(c, {48, 34}, 11);
}

void animalCell(Canvas& c) {
    cellBody(c,
             Path::blob({{0, -105},
                         {62, -95},
                         {99, -48},
                         {104, 20},
                         {80, 80},
                         {18, 105},
                         {-52, 97},
                         {-98, 52},
                         {-104, -20},
                         {-72, -84}}),
             1, 5);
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

    const Point centre{-14, -31};
    nucleoplasm(c, Path::circle(centre, 25));
    {
        const auto small = c.at(centre + Point{0, -1.2}, 0, 0.245);
        unwoundGenome(c, false);
    }
    envelope(c, Path::circle(centre, 25), {.thickness = 3, .pores = 10});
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
    label(c, "Genome", {200, -82}, {{132, -58}}, 14);
}

void dnaUnderLens(Canvas& c) {
    const Path lens = Path::circle({}, 106);
    c.fill(lens, Paint::lit(lens.bounds(), hex(0x1B3A5C), palette::panel));
    {
        const auto inside = c.clippedTo(lens);
        doubleHelix(c, Path::line({-84, -112}, {72, 112}), {.width = 62});
    }
    c.rope(lens, palette::gold, 5);
}

void fork(Canvas& c) {
    arrow(c, Path::svg("M-20,0 C0,0 4,-22 28,-44"), 7);
    arrow(c, Path::svg("M-20,0 C0,0 4,22 28,40"), 7);
    c.stroke(Path::svg("M-20,0 C0,0 4,-22 28,-44").part(0, 0.5), palette::gold, 7);
}

/// Kept to the outer side of its box, which leaves room for the gametes between the two parents.
Drawing parent(Sex sex, const char* words, Facing facing, double inset) {
    return [=](Canvas& c) {
        const double x = facing == Facing::right ? -inset : inset;
        const double height = c.size().height - 22;
        kangarooFigure(c, Rect::around({x, -10}, {height * 1.2, height}), sex, facing);
        sexLabel(c, sex, words, {x * 1.8, c.box().bottom - 10});
    };
}

// Fertilization, in the coordinates of the pages that show it.
constexpr Point eggCentre{-66, -21};
constexpr Point eggNucleus{-62, -21};

void smallNucleus(Canvas& c, Point centre, double radius, const char* sets) {
    nucleus(c, Path::circle(centre, radius), {.thickness = 1.7, .pores = 7});
    c.text(sets, centre + Point{0, -1}, {std::min(14.0, radius * 1.5), palette::ink});
}

void swimmingSperm(Canvas& c, Point head, double sway) {
    const Path tail =
        Path::curve({{13, 0}, {21, -3 + sway}, {23, -13}, {16 + sway, -23}, {17, -33}, {25 + sway, -41}});
    sperm(c, head, 17, 180, tail.moved(head));
    c.text("n", head + Point{1.3, -1}, {10, palette::ink});
}

/// The sperm enters, loses its tail, and its nucleus swells and joins the egg's.
void fertilization(Canvas& c, int frame) {
    const auto page = c.onPage({-35, -24});
    if (frame <= 2) {
        const auto scope = c.at({frame == 1 ? -32.0 : -39.0, -15}, 0, 1.15);
        swimmingSperm(c, {}, frame == 1 ? 3 : -2);
    } else if (frame <= 4) {
        smallNucleus(c, frame == 3 ? Point{-43, -16} : Point{-46, -18}, frame == 3 ? 7 : 9, "n");
    } else {
        smallNucleus(c, eggNucleus + Point{1, 0}, 14.5, "2n");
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

    album.add("arrow2", {244, 182}, [](Canvas& c) {
        c.fill(Path::polygon({{-80, 22}, {100, -88}, {100, 89}}),
               Paint::linear({-80, 0}, {100, 0}, {white, white, sheer(white, 0.7), sheer(white, 0)}));
    });
    album.add("arrowRight", {54, 36}, [](Canvas& c) { arrow(c, Path::bowed({-20, -12}, {24, 11}, 5), 6); });
    album.add("arrowLeft", {54, 36}, [](Canvas& c) { arrow(c, Path::bowed({20, -12}, {-24, 11}, -5), 6); });
    album.add("arrows", {64, 117}, fork);

    album.add("cell", {219, 221}, animalCell);
    album.add("kernel", {215, 215}, genomeView([](Canvas& c) { unwoundGenome(c, false); }));
    album.add("colourChrom", {215, 215}, genomeView([](Canvas& c) { unwoundGenome(c, true); }));
    album.add("chromosomes", {215, 213.25}, genomeView(kangaroo::nucleusWithChromosomes));
    album.add("kernelhiglight", {292, 221}, nucleusHighlight);
    album.add("dna", {220, 219}, dnaUnderLens);

    album.add("egg", quarter(395, 387), [](Canvas& c) {
        const auto page = c.onPage({-62, -21});
        eggCell(c, eggCentre, 33);
        smallNucleus(c, eggNucleus, 10, "n");
    });
    album.add(
        "sperm", quarter(232, 306),
        [](Canvas& c) {
            swimmingSperm(c, {-2, 8}, 0);
        },
        1.15);
    for (int frame = 1; frame <= 5; ++frame) {
        album.add("sperm" + std::to_string(frame), quarter(341, 353),
                  [frame](Canvas& c) { fertilization(c, frame); });
    }
    album.add("n+n", quarter(548, 70), [](Canvas& c) {
        c.text("n = 8", {-67, 0}, {18, palette::gold, 0});
        c.text("+", {}, {18});
        c.text("n = 8", {67, 0}, {18, palette::gold, 1});
    });
});

} // namespace
} // namespace sporivex::art
