// The six kingdoms on one tree. A question asks which are prokaryotes, so all six are framed alike.

#include "kit/signs.h"
#include "studio/album.h"

#include <array>

namespace sporivex::art {
namespace {

struct Kingdom {
    std::string_view name;
    std::string_view figure;
    Point centre;
    Size figureSize{72, 72};
    Point figureOffset;
};

constexpr std::array<Kingdom, 6> kingdoms{{{"Plants", "sunflower", {-62, -52}},
                                           {"Animals", "kangaroo", {7, -88}, {64, 52}, {-2, -2}},
                                           {"Fungi", "toadstools", {87, -58}},
                                           {"Protists", "paramecium", {7, 22}},
                                           {"Bacteria", "bacteria", {-70, 68}},
                                           {"Archaea", "archaea", {88, 61}}}};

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
        outlines.push_back(Path::svg(limb.first).tube([&limb](double t) { return limb.second * (1 - 0.65 * t); }));
    }
    for (const Path& outline : outlines) c.stroke(outline, darker(bark), 1.6);
    for (const Path& outline : outlines)
        c.fill(outline, Paint::linear({-10, 0}, {30, 0}, {lighter(bark, 0.12), bark}));
}

void medallion(Canvas& c, const Kingdom& kingdom) {
    const auto placed = c.at(kingdom.centre);
    const Path disc = Path::circle({}, 36);
    c.shadow(disc);
    c.fill(disc, Paint::lit(disc.bounds(), hex(0xF7FBFF), hex(0xC9E2F2)));
    {
        const auto inside = c.clippedTo(disc);
        c.figure(kingdom.figure, Rect::around(kingdom.figureOffset, kingdom.figureSize));
    }
    c.stroke(disc, palette::gold, 1.8);
    pill(c, kingdom.name, {0, 34}, 10.5);
}

const Album sixKingdoms("class/img_3_1/", [](Album& album) {
    album.add("3groups", {367, 318}, [](Canvas& c) {
        tree(c);
        for (const Kingdom& kingdom : kingdoms) medallion(c, kingdom);
    });
});

} // namespace
} // namespace sporivex::art
