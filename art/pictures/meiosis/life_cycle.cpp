// Living things and their gametes.

#include "kit/cell.h"
#include "kit/signs.h"
#include "pictures/chromosomes/figures.h"
#include "pictures/meiosis/genome.h"
#include "studio/album.h"

#include <array>
#include <cmath>

namespace sporivex::art {
namespace {

constexpr Color pollenYellow = hex(0xF6D55C);
constexpr Color bark = hex(0x8A5A30);
constexpr Color leaf = hex(0x4FA35C);

/// A scene in a round frame, with its name.
Drawing medallion(const char* name, const Drawing& scene) {
    return [=](Canvas& c) {
        const Path frame = Path::circle({0, -3}, 62);
        {
            const auto inside = c.clippedTo(frame);
            const auto centred = c.at({0, -3});
            scene(c);
        }
        c.stroke(frame, white, 2.4);
        pill(c, name, {0, 58});
    };
}

Drawing scenery(const char* figure) {
    return [=](Canvas& c) { c.figure(figure, Rect::around({}, {124, 124})); };
}

void miteOnLeaf(Canvas& c) {
    c.fill(Path::box(c.box()), Paint::lit(c.box(), hex(0x4F9F52), hex(0x1F5C36)));
    const Path midrib = Path::bowed({-66, 40}, {66, -30}, 8);
    const Color vein = hex(0xC8E8A0, 0.3);
    c.stroke(midrib, vein, 3.4);
    for (const double t : {0.05, 0.27, 0.49, 0.71}) {
        c.stroke(Path::bowed(midrib.at(t), midrib.at(t) + Point{14, -76}, 7), vein, 1.4);
        c.stroke(Path::bowed(midrib.at(t), midrib.at(t) + Point{72, 34}, -7), vein, 1.4);
    }
    const auto climbing = c.at({-1, -3}, 50);
    c.figure("mite", Rect::around({}, {105, 88}));
}

/// A gamete's or a cone's name on a white pill under it, as every label has; a pill of two lines stands a little
/// higher, so that all end on one line, where the mite's sperm has its own two-line pill.
void caption(Canvas& c, std::string_view words, double x) {
    constexpr double size = 9;
    constexpr double bottom = 38;
    const bool isTwoLines = words.find('\n') != std::string_view::npos;
    const double half = (size * 1.45 + (isTwoLines ? size * 1.12 : 0)) / 2;
    pill(c, words, {x, bottom - half}, size);
}

void ovum(Canvas& c, Point centre, double radius) {
    eggCell(c, centre, radius);
    nucleus(c, Path::circle(centre, radius * 0.36), {.thickness = radius * 0.06, .pores = 8});
    nucleolus(c, centre + Point{radius * 0.1, radius * 0.08}, radius * 0.1);
}

/// Laid over the egg's picture where it stands for the zygote, in the same box: the same cell, drawn again within
/// its membrane, now with two nuclei, the egg's and the smaller one that the sperm brought, about to become one.
/// Outside the membrane it adds nothing, so the egg beneath shows unchanged there.
constexpr Point zygoteCentre{0, 2};
constexpr double zygoteRadius = 29;

void zygote(Canvas& c) {
    constexpr Point centre = zygoteCentre;
    constexpr double radius = zygoteRadius;
    {
        const auto inside = c.clippedTo(Path::circle(centre, radius * 0.95));
        eggCell(c, centre, radius);
    }
    const EnvelopeStyle envelope{.thickness = radius * 0.05, .pores = 7};
    nucleus(c, Path::circle(centre + Point{-6.8, 1.2}, radius * 0.31), envelope);
    nucleus(c, Path::circle(centre + Point{8.6, -1.6}, radius * 0.24), {.thickness = radius * 0.045, .pores = 6});
    nucleolus(c, centre + Point{-7.4, 2.2}, radius * 0.08);
    nucleolus(c, centre + Point{9, -1}, radius * 0.065);
}

/// The zygote's name, in a wider box about the grown zygote's middle, its leader ending on the membrane. It is a
/// picture apart so that it shows at its full size once the cell has grown, rather than growing out of a point.
void zygoteName(Canvas& c) { label(c, "Zygote", {66, -25}, {zygoteCentre + polar(zygoteRadius * 1.15, -36)}, 10); }

/// Its tail is three times as long as its head.
void swimmer(Canvas& c, Point head, double length, double degrees) {
    const Path tail = Path::trace([](double t) {
        return Point{-0.85 - 2.3 * t, polar(0.36 * std::sqrt(t), 520 * t).y};
    });
    sperm(c, head, length, degrees, tail.transformed(Affine::placement(head, degrees, {length, length})));
}

void eggAndSperm(Canvas& c) {
    ovum(c, {-25, -8}, 26);
    swimmer(c, {17, -30}, 11.5, 168);
    swimmer(c, {19, -14}, 10.5, 184);
    swimmer(c, {16, 2}, 11.5, 196);
    caption(c, "Egg", -25);
    caption(c, "Sperm", 32);
}

/// Laid over the mite's egg and sperm, which share their picture with the people's: her haploid mates make their
/// sperm by mitosis, so the sperm's caption says so on a pill that hides the plain one beneath. It stands a little
/// higher than the plain caption, clear of the narration, with the sperm drawn high enough to leave it room.
void spermByMitosis(Canvas& c) { pill(c, "Sperm\nby mitosis", {28, 26.8}, 9); }

void needles(Canvas& c, Point base, double degrees, double length) {
    for (int i = -5; i <= 5; ++i) {
        const Point tip = base + polar(length * (1 - 0.025 * std::abs(i)), degrees + 9 * i);
        c.stroke(Path::bowed(base, tip, -0.25 * i), i % 2 == 0 ? leaf : lighter(leaf, 0.3), 0.9);
    }
}

/// Hangs from its stalk; each row of woody scales overlaps the row below it.
void seedCone(Canvas& c, Point stalk, double degrees) {
    const auto scope = c.at(stalk, degrees);
    const Path scale = Path::svg("M-4,-5 L4,-5 L5.6,2 Q3,5.4 0,6 Q-3,5.4 -5.6,2 Z");
    const Path shield = Path::svg("M-5.6,2 Q0,-1 5.6,2 Q3,5.4 0,6 Q-3,5.4 -5.6,2 Z");
    constexpr std::array scalesInRow{2, 3, 4, 5, 4, 5, 4, 3, 2, 1};
    constexpr std::array halfWidths{4.0, 10.0, 13.5, 17.0, 14.0, 15.5, 11.0, 8.0, 3.6, 0.0};
    for (std::size_t row = scalesInRow.size(); row-- > 0;) {
        const int count = scalesInRow.at(row);
        for (int i = 0; i < count; ++i) {
            // From the sides inward, so that the middle scales lie on top.
            const int column = i % 2 == 0 ? i / 2 : count - 1 - i / 2;
            const double across = count == 1 ? 0 : 2.0 * column / (count - 1) - 1;
            const double x = across * halfWidths.at(row);
            const auto placed = c.at({x, 5 + 4.9 * static_cast<double>(row) - x * x / 90}, -x * 2.4, 0.92);
            c.shape(scale, Paint::downward(scale.bounds(), darker(bark, 0.5), bark), darker(bark, 0.6), 0.5);
            c.shape(shield, Paint::downward(shield.bounds(), hex(0xE2B67C), hex(0xB57C44)), darker(bark, 0.5), 0.5);
            c.fill(Path::circle({0, 3.4}, 0.7), darker(bark));
        }
    }
}

void pollenCone(Canvas& c, Point base, double degrees) {
    const auto scope = c.at(base, degrees);
    const Path outline = Path::oval({9, 0}, {17, 7.6}, 2.3);
    c.shape(outline, Paint::lit(outline.bounds(), hex(0xF0B93C)), hex(0x9A6A14), 0.6);
    const auto inside = c.clippedTo(outline);
    for (int row = 1; row <= 6; ++row) {
        for (const double y : {-2.6, 0.0, 2.6})
            c.stroke(Path::arc({2.3 * row, y + 1.3 * (row % 2)}, 1.3, -80, 80), hex(0xA8761A), 0.4);
    }
}

void pineCones(Canvas& c) {
    // Raised a little, to leave the pills below them room.
    const auto raised = c.at({0, -5});
    needles(c, {-24, -37}, 30, 25);
    needles(c, {-32, -37}, 150, 23);
    c.rope(Path::bowed({-38, -38}, {-18, -37}, -1), bark, 3.2);
    c.rope(Path::line({-28, -38}, {-28, -30}), bark, 3);
    seedCone(c, {-28, -31}, 2);

    needles(c, {27, -14}, -88, 26);
    c.rope(Path::bowed({25, 23}, {27, -14}, 1), bark, 3.6);
    for (const double y : {-7.0, 2.0, 11.0, 19.0}) {
        pollenCone(c, {25, y}, -138 - y);
        pollenCone(c, {28, y}, -42 + y);
    }
    for (const double y : {-2.0, 9.0, 20.0}) pollenCone(c, {26.5, y}, -92 + y / 3);
    Random random(5);
    for (int i = 0; i < 22; ++i)
        c.fill(Path::circle(random.within({45, -26, 54, 14}), random.between(0.4, 0.8)), pollenYellow);

    const auto back = c.at({0, 5});
    caption(c, "Seed\ncone", -28);
    caption(c, "Pollen\ncones", 27.5);
}

/// They leave the middle free for the captions, and the corners below for their gametes.
// The parents of most animals are both diploid. This mite's males are not, so a kangaroo couple stands for them.
void diploidParents(Canvas& c) {
    kangarooFigure(c, Rect::around({-146, 0}, {96, 76}), Sex::female, Facing::right);
    kangarooFigure(c, Rect::around({146, 0}, {96, 76}), Sex::male, Facing::left);
    sexLabel(c, Sex::female, "Female", {-148, -45}, 10);
    sexLabel(c, Sex::male, "Male", {152, -45}, 10);
}

void band(Canvas& c) { c.fill(Path::box(c.box(0.5), 12), white); }

// What the haploid cells become, in screen coordinates.

/// The long and the short chromosome of one of the four cells.
using Share = std::array<meiosis::Chromatid, 2>;

/// In reading order, as the cells stand in their square.
constexpr std::array<Share, 4> shares{{{recombinant(meiosis::pink), recombinant(meiosis::orange)},
                                       {recombinant(meiosis::blue), recombinant(meiosis::purple)},
                                       {pure(meiosis::pink), pure(meiosis::orange)},
                                       {pure(meiosis::blue), pure(meiosis::purple)}}};

/// Side by side, the long one `length` long; stout, so that their colours show at any size.
void chromosomesOf(Canvas& c, const Share& share, Point centre, double length, double degrees = 0) {
    const auto scope = c.at(centre, degrees, length / 30);
    double x = 4.6;
    for (const meiosis::Chromatid& which : share) {
        const double half = 15 * which.of.pair.length;
        chromatid(c, Path::line({x, -half}, {x, half}), styleOf(which, 7));
        x = -x;
    }
}

void haploidCell(Canvas& c, const Share& share, Point centre, double radius) {
    cellBody(c, Path::circle(centre, radius), 1, radius * 0.09);
    nucleus(c, Path::circle(centre, radius * 0.76), {.thickness = radius * 0.06, .pores = 8});
    chromosomesOf(c, share, centre, radius * 1.15);
}

void spore(Canvas& c, Point centre) {
    const Path outline = Path::circle(centre, 10);
    cellBody(c, outline, 1, 1.4);
    c.rope(outline.offset(-1), leaf, 2.4);
    nucleus(c, Path::circle(centre, 4.8), {.thickness = 1, .pores = 6});
    nucleolus(c, centre + Point{1, 0.8}, 1.4);
}

/// The centre of one of four things in a square, in reading order.
Point corner(Point middle, double reach, std::size_t index) {
    return middle + Point{index % 2 == 0 ? -reach : reach, index < 2 ? -reach : reach};
}

/// A pine's: two air sacs carry it on the wind.
void pollenGrain(Canvas& c, Point centre) {
    const auto scope = c.at(centre);
    for (const double side : {-1.0, 1.0}) {
        const Path sac = Path::circle({side * 19, 11}, 14);
        c.shape(sac, Paint::lit(sac.bounds(), lighter(pollenYellow, 0.3)), darker(pollenYellow));
        const auto inside = c.clippedTo(sac);
        for (int i = 0; i < 36; ++i) {
            const Point cell = sac.bounds().centre() + polar(2.6 * std::sqrt(i), 137.5 * i);
            c.stroke(Path::circle(cell, 2.1), sheer(darker(pollenYellow), 0.4), 0.4);
        }
    }
    const Path body = Path::oval({0, -5}, {46, 38});
    cytoplasm(c, body);
    c.rope(body, pollenYellow, 3.6);
    for (const double x : {-8.0, 8.0}) {
        cellBody(c, Path::circle({x, -5}, 6.8), 1, 1.3);
        vesicle(c, {x, -5}, 3.8, palette::envelope);
    }
}

/// In section: the egg lies just within the opening of its coat.
void ovule(Canvas& c, Point centre) {
    const auto scope = c.at(centre);
    const Path coat =
        Path::svg("M2.5,-35 C8,-40 26,-18 26,4 C26,20 16,29 6,31 L7,37 L-7,37 L-6,31 C-16,29 -26,20 -26,4 "
                  "C-26,-18 -8,-40 -2.5,-35 L-2,-24 L2,-24 Z");
    c.shape(coat, Paint::lit(coat.bounds(), leaf), darker(leaf));
    const Path tissue =
        Path::blob({{0, -26}, {14, -14}, {19, 6}, {11, 21}, {0, 24}, {-11, 21}, {-19, 6}, {-14, -14}});
    c.shape(tissue, hex(0xE4F2C8), darker(leaf, 0.1));
    {
        const auto inside = c.clippedTo(tissue);
        for (int i = 0; i < 70; ++i)
            c.stroke(Path::circle(polar(3.3 * std::sqrt(i), 137.5 * i), 2.7), sheer(leaf, 0.45), 0.4);
    }
    cellBody(c, Path::oval({0, -9}, {20, 24}), 1, 1.8);
    vesicle(c, {0, -9}, 4.6, palette::envelope);
}

// Eggs and sperm come from two different meioses, one in a female and one in a male, so each card has two
// halves: the four haploid cells of one meiosis on the left of each half, and what they become on its right.
constexpr double femaleX = 143;
constexpr double middleX = 219;
constexpr double maleX = 295;

/// The four cells that a male's meiosis makes, alike and small, in a square.
void fourHaploidCells(Canvas& c, Point middle) {
    for (std::size_t i = 0; i < shares.size(); ++i) haploidCell(c, shares.at(i), corner(middle, 11.5, i), 10.5);
}

void halves(Canvas& c, double top, double bottom) {
    c.stroke(Path::line({middleX, top}, {middleX, bottom}), sheer(palette::mist, 0.5), 1);
}

void animalGametes(Canvas& c) {
    card(c, {67, 4, 371, 152});
    c.text("Animals", {middleX, 16}, {13, palette::gold});
    sexLabel(c, Sex::female, "Female", {femaleX - 40, 16}, 10);
    sexLabel(c, Sex::male, "Male", {maleX + 44, 16}, 10);
    halves(c, 30, 148);

    // Her two divisions are unequal: one meiosis makes one large cell, which matures into the egg, and three
    // small polar bodies, never four cells alike. The polar bodies are drawn once, beside the cell they came
    // with: the arrow leads from the large cell alone to the egg it becomes, so that no one counts six.
    for (std::size_t i = 1; i < shares.size(); ++i)
        haploidCell(c, shares.at(i), {78, 78 + (static_cast<double>(i) - 2) * 15.5}, 7);
    haploidCell(c, shares[0], {101, 78}, 13);
    arrow(c, Path::line({118, 78}, {132, 78}), 5.5);
    constexpr Point egg{173, 78};
    eggCell(c, egg, 26);
    nucleus(c, Path::circle(egg, 15.5), {.thickness = 1.4, .pores = 8});
    chromosomesOf(c, shares[0], egg, 23.5);

    fourHaploidCells(c, {244, 78});
    arrow(c, Path::line({269, 78}, {284, 78}), 5.5);
    for (std::size_t i = 0; i < shares.size(); ++i) {
        const auto place = static_cast<double>(i);
        const Point head{346, 42 + place * 24};
        const Path tail = Path::trace([&](double t) {
            return head + Point{-25 - 34 * t, polar(5.5 * std::sqrt(t), 90 * place + 500 * t).y};
        });
        sperm(c, head, 29, 0, tail);
        chromosomesOf(c, shares.at(i), head - Point{2.2, 0}, 17, 90);
    }
    c.text("Egg, 3 polar bodies", {femaleX, 142}, {10});
    c.text("4 sperm", {maleX, 142}, {10});
}

void plantGametes(Canvas& c) {
    card(c, {67, 156, 371, 244});
    c.text("Plants", {middleX, 167}, {13, palette::gold});
    halves(c, 178, 240);
    for (const double x : {91.0, 243.0}) {
        for (std::size_t i = 0; i < 4; ++i) spore(c, corner({x, 203}, 11, i));
        arrow(c, Path::line({x + 25, 204}, {x + 47, 204}), 5.5);
        c.text("mitosis", {x + 40, 190}, {10, palette::mist});
    }
    {
        const auto smaller = c.at({172, 196}, 0, 0.8);
        ovule(c, {});
    }
    {
        const auto smaller = c.at({328, 199}, 0, 0.8);
        pollenGrain(c, {});
    }
    c.text("Spores, egg in an ovule", {femaleX, 235}, {10});
    c.text("Spores, sperm in pollen", {maleX, 235}, {10});
}

void gametes(Canvas& c) {
    const auto page = c.onPage({219, 135});
    animalGametes(c);
    plantGametes(c);
}

/// Stands in the middle of the square of four cells. Its leaders are the page's, since they follow the cells
/// while those move into the square.
void haploidLabel(Canvas& c) { pill(c, "Haploid cells\nn = 2", {}, 13); }

const Album lifeCycle("class/img_2_1/", [](Album& album) {
    album.add("people", {135, 135}, medallion("People", scenery("family")));
    album.add("pine", {135, 135}, medallion("Pine tree", scenery("pine")));
    album.add("mite", {135, 135}, medallion("Spider mite", miteOnLeaf));
    album.add("sperm_egg", {116, 88}, eggAndSperm);
    album.add("sperm_by_mitosis", {116, 96}, spermByMitosis);
    album.add("cones", {112, 102}, pineCones);

    album.add("mites", {415, 108}, diploidParents);
    album.add("ovum", {90, 88}, [](Canvas& c) { ovum(c, {0, 2}, 29); });
    album.add("zygote", {90, 88}, zygote);
    album.add("zygote_name", {200, 88}, zygoteName);
    album.add("sperm", {51, 67}, [](Canvas& c) { swimmer(c, {-12, -14}, 16.5, -130); });
    album.add("bar1", {303, 39}, band);
    album.add("bar2", {318, 39}, band);
    album.add("bar3", {146, 30}, band);

    album.add("haploidCells", quarter(441, 381), haploidLabel);
    album.add("gametes", quarter(1234.8, 1090.8), gametes);
});

} // namespace
} // namespace sporivex::art
