// A donor, a recipient, and all that passes between them.

#include "kit/bacterium.h"
#include "kit/signs.h"
#include "studio/album.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

namespace sporivex::art {
namespace {

constexpr double closeUp = 1.2;
constexpr Color donorColor = hex(0xF7DE3B);
constexpr Color recipientColor = hex(0x58A6E8);
constexpr double ringRadius = 11;
/// Where a cell's plasmid rests.
constexpr Point restingPlace{-39, 20};

/// Protein knobs set in the outer face of the membrane, all the way round; among them, those by which another
/// cell learns whether this one carries the plasmid.
void surfaceProteins(Canvas& c, const Rod& rod, Color color) {
    constexpr int count = 16;
    const Path surface = rod.outline(rod.capsule + rod.wall);
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        Point inward = surface.normal(t);
        if (rod.depthOf(surface.at(t) + inward) < rod.depthOf(surface.at(t))) inward = -inward;
        proteinGlobule(c, surface.at(t) - inward * 0.8, 3.1, color, 37.0 * i);
    }
}

/// The lower half and the facing ends stay clear for the plasmid and the enzymes. The cell is shorter than its
/// box: its facing end fills the box, so that two cells meet, and its far end keeps clear of the box's edge,
/// so that the cell stays whole on the screen when the two have parted.
void partner(Canvas& c, Color color, double nucleoidX, std::optional<Color> markers = {}) {
    constexpr double shortening = 14;
    const Point shift{nucleoidX < 0 ? shortening / 2 : -shortening / 2, 0};
    const auto shifted = c.at(shift);
    const Rod rod{.size = {176 - shortening, 86}, .capsule = 5.4, .wall = 2, .membrane = 2.4, .color = color};
    const Point nucleoidCentre{nucleoidX, -12.5};
    openRod(c, rod);
    if (markers) surfaceProteins(c, rod, *markers);
    ribosomes(c, rod, 200, 1.1, [&](Point place) {
        const bool isInWay = length(place + shift - restingPlace) < 20 || place.x * nucleoidX < -480;
        return !isInWay && !Path::oval(nucleoidCentre, {98, 40}, 2.6).contains(place);
    });
    nucleoid(c, nucleoidCentre, {94, 37}, 1.55);
}

void donor(Canvas& c) { partner(c, donorColor, -14); }
/// A recipient's surface proteins are pale; a cell that has the plasmid shows it with proteins that the plasmid
/// codes for, in the plasmid's own red.
void recipient(Canvas& c) { partner(c, recipientColor, 14, hex(0xB9C4E4)); }
void carrier(Canvas& c) { partner(c, recipientColor, 14, hex(0xD93A6E)); }

Drawing withPlasmid(const Drawing& cell) {
    return [cell](Canvas& c) {
        cell(c);
        plasmid(c, restingPlace, ringRadius);
    };
}

/// A tube wound from a helix of protein beads.
void pilus(Canvas& c) {
    c.fill(Path::capsule({}, {63, 8}), darker(donorColor, 0.5));
    for (int turn = 0; turn < 18; ++turn) {
        for (const double y : {-3.2, 3.2, 0.0}) {
            const Path bead = Path::circle({-29.3 + 3.45 * turn - y * 0.3, y}, 2);
            const Color color = y > 0 ? darker(donorColor, 0.15) : donorColor;
            c.shape(bead, Paint::lit(bead.bounds(), lighter(color, 0.6), color), darker(donorColor, 0.45), 0.35);
        }
    }
}

/// How far the channel has closed when it parts in two.
constexpr double pinching = 0.34;

/// Cytoplasm that runs through both envelopes, lined with membrane that joins each cell's own. As `closing` rises
/// the neck pinches in between the two walls and parts; then each half draws back into its own cell, the wall
/// showing again behind it, until the cell's membrane is whole. Once it has parted, `half` draws only the
/// donor's half or only the recipient's, so that each can go with its own cell.
enum class Half : std::uint8_t { both, donor, recipient };
void channel(Canvas& c, double closing = 0, Half only = Half::both) {
    // A neck of cytoplasm through both walls. Its membranes curve out at each end into the cells' own membranes,
    // which cross the neck's line this far to either side of its middle, so that the two cells read as joined and
    // not as a rod laid across them. Solid, so that no wall shows through it.
    // The neck is nearly as wide as the picture, so that a strand passing through lies inside it, clear of
    // both membranes and of the walls beyond them.
    constexpr double donorSide = -8.1;
    constexpr double recipientSide = 7.2;
    constexpr double half = 9.1;
    constexpr double mouthHalf = 10;
    // How far the cytoplasm reaches either way of the neck's line, over the cells' own membranes.
    constexpr double reachOfFill = 9.8;
    const Color fluid = mix(palette::cytoplasmLight, palette::cytoplasmShade, 0.4);
    const auto edge = [&](double side) {
        const double y = side * half;
        const double mouth = side * mouthHalf;
        const double bend = side * (half + (mouthHalf - half) * 0.4);
        std::ostringstream svg;
        svg << 'M' << donorSide << ',' << mouth << " C" << donorSide << ',' << bend << ' ' << donorSide + 1.6 << ','
            << y << ' ' << donorSide + 3.6 << ',' << y << " L" << recipientSide - 3.2 << ',' << y << " C"
            << recipientSide - 1.2 << ',' << y << ' ' << recipientSide << ',' << bend << ' ' << recipientSide << ','
            << mouth;
        return Path::svg(svg.str());
    };
    // Between the two edges, and over the cells' own membranes where the neck opens into each.
    const auto inside = [&](double side) {
        Points points;
        const Path line = edge(side);
        for (int i = 0; i <= 60; ++i) {
            const Point p = line.at(i / 60.0);
            if (std::abs(p.y) <= reachOfFill) points.push_back(p);
        }
        return points;
    };
    Points outline{{donorSide - 1.9, -reachOfFill}};
    for (const Point p : inside(-1)) outline.push_back(p);
    outline.push_back({recipientSide + 1.9, -reachOfFill});
    outline.push_back({recipientSide + 1.9, reachOfFill});
    const Points lower = inside(1);
    outline.insert(outline.end(), lower.rbegin(), lower.rend());
    outline.push_back({donorSide - 1.9, reachOfFill});

    // Where the neck pinches, halfway between the two membranes, and how far either way it narrows. It narrows
    // to a thin waist, never to a point; then it parts into two halves, each ending in a round tip inside its own
    // cell's wall, and each half draws back until it lies flat in its cell's membrane.
    const double waist = (donorSide + recipientSide) / 2;
    const double reach = (recipientSide - donorSide) / 2;
    constexpr double narrowest = 0.78;
    const double pinched = std::min(closing / pinching, 1.0) * narrowest;
    const bool isParted = closing >= pinching;
    const double back = std::clamp((closing - pinching) / (1 - pinching), 0.0, 1.0);
    if (back >= 1) return;
    const auto narrowed = [&](Point p) {
        const double from = std::clamp((p.x - waist) / reach, -1.0, 1.0);
        const double narrowing = std::pow(std::cos(from * std::numbers::pi / 2), 2);
        return Point{p.x, p.y * (1 - pinched * narrowing)};
    };

    // Darker at each end, as each cell's cytoplasm is beside its membrane.
    const Color byMembrane = hex(0xF2DBBE);
    const Paint fill = Paint::linear({donorSide - 1.9, 0}, {recipientSide + 1.9, 0},
                                     {byMembrane, fluid, fluid, fluid, byMembrane});
    const auto along = [&](double side) {
        Points points;
        const Path line = edge(side);
        for (int i = 0; i <= 120; ++i) points.push_back(narrowed(line.at(i / 120.0)));
        return points;
    };

    if (!isParted) {
        Points shaped;
        for (const Point p : outline) shaped.push_back(narrowed(p));
        c.fill(Path::polygon(shaped), fill);
        for (const double side : {-1.0, 1.0}) c.rope(Path::polyline(along(side)), palette::membrane, 1.7);
        return;
    }

    // Each half: its membrane runs from the upper mouth to a round tip and back to the lower mouth.
    for (const bool isDonorHalf : {true, false}) {
        if (only == (isDonorHalf ? Half::recipient : Half::donor)) continue;
        const double cut = isDonorHalf ? waist - 2.5 : waist + 2.5;
        const double home = isDonorHalf ? donorSide : recipientSide;
        const auto isOnThisSide = [&](Point p) { return isDonorHalf ? p.x <= cut : p.x >= cut; };
        const auto drawnBack = [&](Point p) { return Point{home + (p.x - home) * (1 - back), p.y * (1 - back)}; };
        const double tipHalf = std::abs(narrowed({cut, half}).y);
        Points upper;
        for (const Point p : along(-1)) {
            if (isOnThisSide(p)) upper.push_back(p);
        }
        Points lower;
        for (const Point p : along(1)) {
            if (isOnThisSide(p)) lower.push_back(p);
        }
        if (!isDonorHalf) {
            std::reverse(upper.begin(), upper.end());
            std::reverse(lower.begin(), lower.end());
        }
        // Round the tip: half an ellipse from the upper edge to the lower, bulging toward the other cell.
        Points membrane = upper;
        const double outward = isDonorHalf ? 1 : -1;
        for (int i = 0; i <= 24; ++i) {
            const double angle = -std::numbers::pi / 2 + std::numbers::pi * i / 24;
            membrane.push_back({cut + outward * 1.5 * std::cos(angle), tipHalf * std::sin(angle)});
        }
        membrane.insert(membrane.end(), lower.rbegin(), lower.rend());

        const double edgeX = isDonorHalf ? donorSide - 1.9 : recipientSide + 1.9;
        Points body{{edgeX, -reachOfFill}};
        for (const Point p : membrane) {
            if (std::abs(p.y) <= reachOfFill) body.push_back(p);
        }
        body.push_back({edgeX, reachOfFill});
        for (Point& p : body) p = drawnBack(p);
        for (Point& p : membrane) p = drawnBack(p);
        c.fill(Path::polygon(body), fill);
        c.rope(Path::polyline(membrane), palette::membrane, 1.7);
    }
}

/// How many pictures lie between the open channel and the closed one.
constexpr int channelClosingSteps = 8;

/// Three proteins, with a cleft between them that faces the channel.
void relaxosome(Canvas& c) {
    constexpr Color green = hex(0x2FB34F);
    proteinGlobule(c, {-2, 0}, 3.3, darker(green, 0.1));
    proteinGlobule(c, {1.9, -2}, 2.9, green, 40);
    proteinGlobule(c, {1.9, 2}, 2.9, green, 100);
}

/// Shaped like a hand that closes around the strand.
void polymerase(Canvas& c) {
    const Path hand =
        Path::svg("M-3.9,-2.6 C-2.6,-6.2 4.1,-5.8 4.1,0 C4.1,5.8 -2.6,6.2 -3.9,2.6 C-3.6,1 -2,2.2 -0.6,1.6 "
                  "C1,0.8 1,-0.8 -0.6,-1.6 C-2,-2.2 -3.6,-1 -3.9,-2.6 Z");
    c.shape(hand, Paint::lit(hand.bounds(), hex(0x2F7BE0)), darker(palette::blue), 0.55);
}

/// The enzymes are too small to carry names of their own, so a key under the cells names them: each drawn
/// larger than in the cells, before its name.
void enzymeKey(Canvas& c) {
    constexpr Lettering name{9, palette::ink, 0};
    constexpr double icon = 13;
    constexpr double gap = 9;
    const double first = Canvas::textWidth("Relaxosome", name);
    const double second = Canvas::textWidth("DNA polymerase", name);
    const double half = (icon + first + gap + icon + second) / 2;
    c.shape(Path::box({-half - 6, -8.5, half + 6, 8.5}, 8.5), white, sheer(palette::ink, 0.45), 0.5);
    const auto entry = [&](double x, std::string_view text, const Drawing& enzyme) {
        {
            const auto scope = c.at({x + 5, 0}, 0, 1.15);
            enzyme(c);
        }
        c.text(text, {x + icon, 0}, name);
    };
    entry(-half, "Relaxosome", relaxosome);
    entry(-half + icon + first + gap, "DNA polymerase", polymerase);
}

/// A ring to mark where the donor's plasmid is to be nicked.
void nickingSpot(Canvas& c, Point centre) {
    const Path spot = Path::circle(centre, 14);
    c.fill(spot, sheer(white, 0.7));
    c.dashed(spot, palette::goldEdge, 0.8, 2.4, 2.49);
}

/// The donor once the cells have met, with the spot where its plasmid is to be nicked.
void donorAtWork(Canvas& c) {
    donor(c);
    nickingSpot(c, {55, 2});
}

void keptStrand(Canvas& c) { plasmid(c, {}, ringRadius, {.outerTo = 0}); }

/// Where the outer strand is cut: at the right of the ring, in the grip of the relaxosome beside it, where the
/// cut end leaves for the channel; and how much of the ring the cut strand still goes round.
constexpr double nickAngle = 8;
constexpr double nickedArc = 312;

/// The outer strand unwinds from the ring as its cut end travels to the right.
void peeling(Canvas& c, double progress) {
    const Point centre{-25 - progress, 0};
    plasmid(c, centre, ringRadius, {.outerFrom = nickAngle, .outerTo = nickAngle + nickedArc * (1 - progress)});
    looseStrand(c, Path::line({-15.3, 1.44}, {std::lerp(-3, 35.3, progress), 1.44}), ringRadius);
}

/// From the nicked ring, `share` of the way to the first frame of the peeling: the cut end starts to come away.
void leavingTheNick(Canvas& c, double share) {
    const Point centre{-25, 0};
    plasmid(c, centre, ringRadius, {.outerFrom = nickAngle, .outerTo = nickAngle + nickedArc});
    looseStrand(c, Path::line({-15.3, 1.44}, {std::lerp(-15.3, -3, share), 1.44}), ringRadius);
}

/// How many pictures lie between each two frames of the peeling, from the nicked ring on.
constexpr int peelSteps = 2;

const Album conjugation("class/img_3_1/", [](Album& album) {
    const auto add = [&](const std::string& name, Size size, const Drawing& drawing) {
        album.add(name, size, drawing, closeUp);
    };
    constexpr Size cellSize{177, 87};
    add("left", cellSize, donorAtWork);
    add("yellowP", cellSize, withPlasmid(donor));
    add("blue", cellSize, recipient);
    add("blueP", cellSize, withPlasmid(carrier));
    // The donor without its plasmid, to lay over the one that has it while a page brings the plasmid to its
    // resting place from elsewhere.
    add("yellowEmpty", cellSize, donor);
    add("nickingSpot", {31, 31}, [](Canvas& c) { nickingSpot(c, {}); });
    add("pile", {65, 20}, pilus);
    add("pile2", {35, 20}, [](Canvas& c) { channel(c); });
    // The channel closing, by even steps, for a page to show in turn over it.
    // Once it has parted, each half in a picture of its own, to go with its cell.
    for (int step = 1; step <= channelClosingSteps; ++step) {
        const double closing = step / (channelClosingSteps + 1.0);
        const std::string name = "pile2 closing " + std::to_string(step);
        if (closing < pinching) {
            add(name, {35, 20}, [closing](Canvas& c) { channel(c, closing); });
        } else {
            add(name + " donor", {35, 20}, [closing](Canvas& c) { channel(c, closing, Half::donor); });
            add(name + " recipient", {35, 20}, [closing](Canvas& c) { channel(c, closing, Half::recipient); });
        }
    }
    add("complex", {11, 10}, relaxosome);
    add("polymerase", {9, 11}, polymerase);

    const auto wholePlasmid = [](Canvas& c) { plasmid(c, {}, ringRadius); };
    add("plasmide2", {33, 31}, wholePlasmid);
    add("enzymeKey", {172, 20}, enzymeKey);
    // The whole plasmid with its outer strand cut, just above the relaxosome that holds it on the right.
    add("nicked", {33, 31},
        [](Canvas& c) { plasmid(c, {}, ringRadius, {.outerFrom = nickAngle, .outerTo = nickAngle + nickedArc}); });
    add("RNA4", {33, 32}, wholePlasmid);
    // The new plasmid's mask, used at a quarter of this size.
    album.add("RNA3", {132, 128}, [](Canvas& c) { c.fill(Path::oval({}, c.size()), white); });

    for (int i = 0; i < 7; ++i) {
        add(std::string("18-") + static_cast<char>('a' + i), {84, 32}, [i](Canvas& c) { peeling(c, i / 6.0); });
    }
    // Between each two frames, so that a page can show them in turn instead of fading one frame into the next,
    // which would show the strand both wound round the ring and running out of it.
    for (int frame = 0; frame < 7; ++frame) {
        for (int step = 1; step <= peelSteps; ++step) {
            const double share = step / (peelSteps + 1.0);
            add("peel " + std::to_string(frame * peelSteps + step), {84, 32}, [frame, share](Canvas& c) {
                if (frame == 0) {
                    leavingTheNick(c, share);
                } else {
                    peeling(c, (frame - 1 + share) / 6.0);
                }
            });
        }
    }
    add("RNA1", {20, 20}, keptStrand);
    // The strand lies along the top of its box, so that where it ends, low in the channel, it is still inside the
    // neck. The strand in the last frame of the peeling lies on the same line.
    add("RNA2", {53, 5}, [](Canvas& c) { looseStrand(c, Path::line({-25.3, -1.56}, {25.3, -1.56}), ringRadius); });
    // Both strands, a quarter more in each frame, clockwise from the polymerase at the top.
    for (int quarters = 1; quarters <= 4; ++quarters) {
        const double to = 90.0 * (quarters - 1);
        add("18-" + std::to_string(quarters), {27, 26}, [to](Canvas& c) {
            plasmid(c, {}, ringRadius, {.innerFrom = -90, .innerTo = to, .outerFrom = -90, .outerTo = to});
        });
    }
});

} // namespace
} // namespace sporivex::art
