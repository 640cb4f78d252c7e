// The six kingdoms on one tree. A question asks which are prokaryotes, so all six are framed alike.

#include "kit/signs.h"
#include "studio/album.h"

#include <array>

namespace sporivex::art {
namespace {

// Paints one picture: six labelled discs, each holding a figure, set over a leafy tree. The table
// of rows drives the discs, while the tree and its foliage have coordinates of their own in the
// same space, so moving a disc moves nothing behind it. The layers go down from back to front,
// ground, foliage, trunk and limbs, then discs, and that order is what keeps the names and figures
// uncovered.
struct Kingdom {
    std::string_view name;
    std::string_view figure;
    Point centre;
    Color sky;
    Size figureSize{72, 72};
    Point figureOffset;
};

// A row that stops at its sky keeps the 72 by 72 figure, as wide as the disc of radius 36, and no
// offset; only the kangaroo sets both.
constexpr std::array<Kingdom, 6> kingdoms{{{"Plants", "sunflower", {-62, -52}, hex(0xBFE4F7)},
                                           {"Animals", "kangaroo", {7, -88}, hex(0xFBE3B5), {64, 52}, {-2, -2}},
                                           {"Fungi", "toadstools", {87, -58}, hex(0xD5EBC0)},
                                           {"Protists", "paramecium", {7, 22}, hex(0xB5DDF0)},
                                           {"Bacteria", "bacteria", {-70, 68}, hex(0xF6DCE6)},
                                           {"Archaea", "archaea", {88, 61}, hex(0xDCD6F5)}}};

void leaf(Canvas& c, Point stalk, double degrees, double scale, Color color) {
    const auto placed = c.at(stalk, degrees, scale);
    c.shape(Path::svg("M0,0 C3,-5 10,-5 16,0 C10,5 3,5 0,0 Z"),
            Paint::linear({0, -4}, {0, 4}, {lighter(color, 0.14), darker(color, 0.1)}), darker(color, 0.4), 0.5);
    c.stroke(Path::line({1, 0}, {12, 0}), sheer(darker(color, 0.4), 0.6), 0.5);
}

/// Boughs of leaves, each dark below and lit on top.
void crown(Canvas& c) {
    Random random(9);
    for (const Point bough :
         {Point{-36, -92}, {52, -94}, {-92, -66}, {114, -72}, {-100, -38}, {122, -42}, {-24, -44}, {42, -46}}) {
        c.fill(Path::oval(bough, {48, 38}), hex(0x1B5140));
        // Three rings per bough, painted from the outside in: the reach shrinks from 21 to 14.5 to
        // 8 while the leaves grow lighter and rise by up to 3, so the lit ones lie on top.
        for (const double light : {0.0, 0.5, 1.0}) {
            for (int i = 0; i < 15; ++i) {
                // Fifteen steps of 24 degrees close the circle, and the jitter of 10 either way
                // still leaves neighbours at least 4 degrees apart.
                const double way = 24 * i + random.between(-10, 10);
                const Point reach = polar(random.between(0.6, 1) * (21 - 13 * light), way);
                leaf(c, bough + Point{reach.x, reach.y * 0.75 - 3 * light}, way + random.between(-30, 30),
                     random.between(0.8, 1), mix(hex(0x24704C), hex(0x62B05E), light));
            }
        }
    }
}

void ground(Canvas& c) {
    const Color grass = hex(0x3E8F58);
    c.fill(Path::oval({8, 116}, {230, 26}),
           Paint::radial({8, 116}, {230, 26}, {grass, sheer(grass, 0.6), sheer(grass, 0)}));
}

void tree(Canvas& c) {
    constexpr Color bark = hex(0x9A7650);
    const std::array<std::pair<std::string_view, double>, 5> limbs{
        {{"M8,116 C6,84 9,50 7,10 C6,-20 8,-50 7,-80", 17},
         {"M6,114 C4,92 -20,84 -60,72", 11},
         {"M9,108 C12,84 40,78 80,66", 11},
         {"M7,-4 C2,-30 -20,-36 -55,-48", 9},
         {"M7,-8 C14,-34 45,-36 80,-54", 9}}};
    std::vector<Path> outlines{Path::svg("M-16,117 C-4,114 0,108 0,96 L16,96 C16,108 20,114 32,117 Z")};
    for (const auto& limb : limbs) {
        // Tapers each limb to 0.35 of its starting width: the trunk goes from 17 to 5.95.
        outlines.push_back(Path::svg(limb.first).tube([&limb](double t) { return limb.second * (1 - 0.65 * t); }));
    }
    // Every edge is stroked before any fill, so the fills hide the edges where limbs join and the
    // tree keeps one outline.
    for (const Path& outline : outlines) c.stroke(outline, darker(bark), 1.6);
    for (const Path& outline : outlines)
        c.fill(outline, Paint::linear({-10, 0}, {30, 0}, {lighter(bark, 0.12), bark}));
    for (const auto& limb : limbs) {
        // Both offsets stay under 0.175, half of the 0.35 left at the tip, so the grain keeps
        // within the bark.
        for (const double side : {-0.16, 0.14}) {
            c.dashed(Path::svg(limb.first).offset(side * limb.second), sheer(darker(bark), 0.5), 0.6,
                     11 + 20 * side, 5);
        }
    }
}

void medallion(Canvas& c, const Kingdom& kingdom) {
    const auto placed = c.at(kingdom.centre);
    const Path disc = Path::circle({}, 36);
    c.shadow(disc);
    c.fill(disc, Paint::lit(disc.bounds(), white, kingdom.sky));
    {
        // The clip lasts only for this block; the rim and the name, which overhangs the disc's
        // lower edge, must be drawn after it ends or they would be cut.
        const auto inside = c.clippedTo(disc);
        c.figure(kingdom.figure, Rect::around(kingdom.figureOffset, kingdom.figureSize));
    }
    c.stroke(disc, palette::gold, 1.8);
    pill(c, kingdom.name, {0, 34}, 10.5);
}

const Album sixKingdoms("class/img_3_1/", [](Album& album) {
    album.add("3groups", {367, 318}, [](Canvas& c) {
        ground(c);
        crown(c);
        tree(c);
        for (const Kingdom& kingdom : kingdoms) medallion(c, kingdom);
    });
});

} // namespace
} // namespace sporivex::art
