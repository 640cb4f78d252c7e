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
/// Where the donor's plasmid is nicked, once the cells have met, and how far from it the ring that marks it lies.
constexpr Point nickingPlace{55, 2};
constexpr double nickingSpotRadius = 14;

/// Protein knobs set in the outer face of the membrane, all the way round; among them, those by which another
/// cell learns whether this one carries the plasmid. The end that faces a partner is on the left unless
/// `facesRight`.
void surfaceProteins(Canvas& c, const Rod& rod, Color color, bool facesRight = false) {
    constexpr int count = 16;
    const Path surface = rod.outline(rod.capsule + rod.wall);
    for (int i = 0; i < count; ++i) {
        const double t = (i + 0.5) / count;
        Point inward = surface.normal(t);
        if (rod.depthOf(surface.at(t) + inward) < rod.depthOf(surface.at(t))) inward = -inward;
        // None where the channel to a partner leaves the facing end, so that its membrane never runs over one.
        const Point place = surface.at(t) - inward * 0.8;
        const double towardPartner = facesRight ? place.x : -place.x;
        if (towardPartner > rod.size.width / 2 - 12 && place.y > -8 && place.y < 20) continue;
        proteinGlobule(c, place, 3.1, color, 37.0 * i);
    }
}

/// The lower half and the facing ends stay clear for the plasmid and the enzymes. The cell is shorter than its
/// box: its facing end fills the box, so that two cells meet, and its far end keeps clear of the box's edge,
/// so that the cell stays whole on the screen when the two have parted.
constexpr double shortening = 14;
Point partnerShift(double nucleoidX) { return {nucleoidX < 0 ? shortening / 2 : -shortening / 2, 0}; }
Rod partnerRod(Color color) {
    return {.size = {176 - shortening, 86}, .capsule = 5.4, .wall = 2, .membrane = 2.4, .color = color};
}

void partner(Canvas& c, Color color, double nucleoidX, std::optional<Color> markers = {}) {
    const Point shift = partnerShift(nucleoidX);
    const auto shifted = c.at(shift);
    const Rod rod = partnerRod(color);
    const Point nucleoidCentre{nucleoidX, -12.5};
    openRod(c, rod);
    if (markers) surfaceProteins(c, rod, *markers, nucleoidX < 0);
    ribosomes(c, rod, 200, 1.1, [&](Point place) {
        // The donor keeps the place where its plasmid is nicked clear, so that its ring marks an empty place.
        const bool isAtNick = nucleoidX < 0 && length(place + shift - nickingPlace) < nickingSpotRadius + 2.5;
        const bool isInWay = length(place + shift - restingPlace) < 20 || place.x * nucleoidX < -480 || isAtNick;
        return !isInWay && !Path::oval(nucleoidCentre, {98, 40}, 2.6).contains(place);
    });
    nucleoid(c, nucleoidCentre, {94, 37}, 1.55);
}

/// A recipient's surface proteins are pale; a cell that has the plasmid, the donor as well as a recipient that has
/// been given it, shows it with proteins that the plasmid codes for, in the plasmid's own red.
constexpr Color paleMarkers = hex(0xB9C4E4);
constexpr Color plasmidMarkers = hex(0xD93A6E);
void donor(Canvas& c) { partner(c, donorColor, -14, plasmidMarkers); }
void recipient(Canvas& c) { partner(c, recipientColor, 14, paleMarkers); }
void carrier(Canvas& c) { partner(c, recipientColor, 14, plasmidMarkers); }
/// The red proteins alone, each exactly over a pale one of the recipient: laid over it, they turn it into a carrier
/// once it has been given the plasmid.
void carrierMarkers(Canvas& c) {
    const auto shifted = c.at(partnerShift(14));
    surfaceProteins(c, partnerRod(recipientColor), plasmidMarkers);
}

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

/// The channel between two cells that touch: cytoplasm that runs from one cell into the other through both walls,
/// lined with membrane that is each cell's own membrane bent out into the neck. It is drawn in halves, each with
/// the mouth of its own cell, so that each half can go with its cell while the cells draw apart; as it closes the
/// neck pinches in to a thin waist, parts, and each half draws back into its cell until the membrane lies flat.
namespace channel {

// With the channel's middle as origin and the cells touching: each facing end is a half circle about these
// centres, and the middle of its membrane lies at this radius (the cells' envelope, outside in: capsule 5.4, wall
// 2, membrane 2.4).
constexpr Point donorEnd{-42, 0};
constexpr Point recipientEnd{41, 0};
constexpr double membraneMiddle = 43 - 8.6;
constexpr double membraneWidth = 2.4;
// The neck's middle line lies low, so that the strands passing through, which lie low in the channel, lie inside
// it.
constexpr double neckY = 3.6;
/// From the middle line to the middle of each of the neck's membranes: open, and at its thinnest, just before it
/// parts.
constexpr double openHalf = 8.2;
constexpr double thinnestHalf = 1.8;
/// How far beyond the neck's line each membrane leaves its cell's own, how far into the neck the bend runs, and
/// how far along the cell's membrane each picture starts, lying on it, so that the two are one line.
constexpr double leaving = 2;
constexpr double bend = 2.4;
constexpr double lyingOn = 1.3;

/// The box of a picture of the channel, or of one of its halves.
constexpr Size box{44, 36};

enum class Cell : std::uint8_t { donor, recipient };

Point endOf(Cell cell) { return cell == Cell::donor ? donorEnd : recipientEnd; }
/// Which way the neck leaves the cell.
double facing(Cell cell) { return cell == Cell::donor ? 1 : -1; }

/// The point of the cell's membrane middle at height `y`, on its facing side.
Point onMembrane(Cell cell, double y) {
    const Point end = endOf(cell);
    return {end.x + facing(cell) * std::sqrt(membraneMiddle * membraneMiddle - y * y), y};
}

/// Where the neck's narrowing ends, in the middle between the two cells.
double waistX() {
    const double donorMouth = onMembrane(Cell::donor, neckY).x;
    const double recipientMouth = onMembrane(Cell::recipient, neckY).x;
    return (donorMouth + recipientMouth) / 2;
}

/// The middle line of one of the neck's membranes (`side` -1 the upper, 1 the lower), from where it lies on the
/// cell's own membrane to the waist, where it is `waistHalf` from the neck's middle line.
Points side(Cell cell, double sideOf, double waistHalf) {
    const double f = facing(cell);
    const double leaveY = neckY + sideOf * (openHalf + leaving);
    const double startY = leaveY + sideOf * lyingOn;
    Points points;
    for (int i = 0; i <= 8; ++i) points.push_back(onMembrane(cell, std::lerp(startY, leaveY, i / 8.0)));
    const Point leave = points.back();
    const Point toward = leave - points[points.size() - 2];
    const Point way = toward * (1 / length(toward));
    const Point neck{leave.x + f * bend, neckY + sideOf * openHalf};
    const Point first = leave + way * 1.3;
    const Point second = neck - Point{f * 1.3, 0};
    for (int i = 1; i <= 16; ++i) {
        const double t = i / 16.0;
        const double u = 1 - t;
        points.push_back(leave * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) +
                         neck * (t * t * t));
    }
    const double waist = waistX();
    for (int i = 1; i <= 24; ++i) {
        const double t = i / 24.0;
        const double narrowing = std::pow(std::sin(t * std::numbers::pi / 2), 2);
        points.push_back({std::lerp(neck.x, waist, t), neckY + sideOf * std::lerp(openHalf, waistHalf, narrowing)});
    }
    return points;
}

/// The cell's membrane middle from where the upper side starts to where the lower one does, `inward` nearer the
/// cell's middle.
Points mouth(Cell cell, double inward = 0) {
    const double top = neckY - (openHalf + leaving + lyingOn);
    const double bottom = neckY + openHalf + leaving + lyingOn;
    const Point end = endOf(cell);
    Points points;
    for (int i = 0; i <= 30; ++i) {
        const Point p = onMembrane(cell, std::lerp(top, bottom, i / 30.0));
        const Point out = p - end;
        points.push_back(p - out * (inward / length(out)));
    }
    return points;
}

/// A membrane drawn as each cell draws its own: a band with an edge on both sides and a row of lipid heads along
/// each face.
void membrane(Canvas& c, const Path& middle, bool hasHeads = true) {
    c.stroke(middle, palette::membraneEdge, membraneWidth + 0.4, Ends::cut);
    c.stroke(middle, hex(0xF6BE92), membraneWidth - 0.4, Ends::cut);
    if (!hasHeads) return;
    for (const double face : {-0.672, 0.672}) {
        c.dashed(middle.offset(face), hex(0xDB7433), membraneWidth * 0.38, 0.01, membraneWidth * 0.42);
    }
}

/// Cytoplasm within `outline`, darker beside the membranes `lining`, as each cell's is beside its own.
void cytoplasm(Canvas& c, const Path& outline, const std::vector<Path>& lining) {
    c.fill(outline, mix(palette::cytoplasmLight, palette::cytoplasmShade, 0.3));
    const auto inside = c.clippedTo(outline);
    for (const Path& line : lining) c.glow(line, sheer(palette::membraneEdge, 0.3), 5);
}

Points reversed(Points points) {
    std::reverse(points.begin(), points.end());
    return points;
}

/// The cell's half of the channel, joined to the other half at the waist, narrowed to `waistHalf` there.
void joinedHalf(Canvas& c, Cell cell, double waistHalf) {
    const Points upper = side(cell, -1, waistHalf);
    const Points lower = side(cell, 1, waistHalf);
    // Across the mouth the cell's own membrane lies under the neck's cytoplasm: cover it, and the wall in the
    // neck, and run on a little past the waist, under the other half, so that no seam shows between them.
    Points outline = upper;
    const Point past{facing(cell) * 0.3, 0};
    // Only the cytoplasm runs on, not over the other half's membranes.
    const Point inside{0, membraneWidth / 2 + 0.2};
    outline.push_back(upper.back() + inside);
    outline.push_back(upper.back() + past + inside);
    outline.push_back(lower.back() + past - inside);
    outline.push_back(lower.back() - inside);
    const Points back = reversed(lower);
    outline.insert(outline.end(), back.begin(), back.end());
    const Points inner = reversed(mouth(cell, membraneWidth / 2 + 0.6));
    outline.insert(outline.end(), inner.begin(), inner.end());
    cytoplasm(c, Path::polygon(outline), {Path::polyline(upper), Path::polyline(lower)});
    membrane(c, Path::polyline(upper));
    membrane(c, Path::polyline(lower));
}

/// How far either way of the waist the stretch of neck between the two halves reaches, drawn at its longest: far
/// enough to fill the gap between their waists while they are still joined, however far the cells are pulled
/// apart. A page narrows it to the gap. It lies under both halves, and as narrow as their waists, so that wherever
/// they lie over it they hide it. The rows of heads along its membranes are drawn unbroken, as they would crowd
/// into lines as it is narrowed.
constexpr double betweenReach = 32;

void neckBetween(Canvas& c, double waistHalf) {
    const Points upper{{-betweenReach, neckY - waistHalf}, {betweenReach, neckY - waistHalf}};
    const Points lower{{-betweenReach, neckY + waistHalf}, {betweenReach, neckY + waistHalf}};
    cytoplasm(c, Path::polygon({upper[0], upper[1], lower[1], lower[0]}),
              {Path::polyline(upper), Path::polyline(lower)});
    for (const Points& side : {upper, lower}) {
        const Path middle = Path::polyline(side);
        membrane(c, middle, false);
        // The heads' rows as the unbroken lines that they blur into, in their tone.
        for (const double face : {-0.672, 0.672}) c.stroke(middle.offset(face), hex(0xDB7433), 0.62, Ends::cut);
    }
}

/// Evenly spaced along the line through `points`, `count` + 1 of them.
Points evenly(const Points& points, int count) {
    const Path line = Path::polyline(points);
    Points spaced;
    for (int i = 0; i <= count; ++i) spaced.push_back(line.at(i / static_cast<double>(count)));
    return spaced;
}

/// The cell's half once the channel has parted, drawn back `back` of the way into the cell: at 0 a broad, round
/// dome that reaches to just short of the waist and swells smoothly out of the cell's membrane, at 1 flat on the
/// cell's own membrane.
void partedHalf(Canvas& c, Cell cell, double back) {
    const double f = facing(cell);
    // The dome's top stops short of the waist, so that the two halves' membranes stay clear of each other even
    // where the cells still touch.
    const double mouthX = onMembrane(cell, neckY).x;
    const double reach = f * (waistX() - f * 1.6 - mouthX) * (1 - back);
    // Its foot spreads over the whole of the mouth, so that it leaves the membrane without a shoulder.
    const double foot = openHalf + leaving + lyingOn;
    constexpr int count = 160;
    const Points flat = evenly(mouth(cell), count);
    Points line;
    for (const Point p : flat) {
        const double across = std::clamp((p.y - neckY) / foot, -1.0, 1.0);
        const double fourth = across * across * across * across;
        line.push_back(p + Point{f * reach * std::pow(1 - fourth, 3.0), 0});
    }
    Points outline = line;
    const Points inner = reversed(mouth(cell, membraneWidth / 2 + 0.6));
    outline.insert(outline.end(), inner.begin(), inner.end());
    cytoplasm(c, Path::polygon(outline), {Path::polyline(line)});
    membrane(c, Path::polyline(line));
}

/// The channel open, both halves in one picture, its membranes one line from cell to cell.
void open(Canvas& c) {
    const Points donorUpper = side(Cell::donor, -1, openHalf);
    const Points donorLower = side(Cell::donor, 1, openHalf);
    const Points recipientUpper = side(Cell::recipient, -1, openHalf);
    const Points recipientLower = side(Cell::recipient, 1, openHalf);
    Points upper = donorUpper;
    const Points upperBack = reversed(recipientUpper);
    upper.insert(upper.end(), upperBack.begin(), upperBack.end());
    Points lower = donorLower;
    const Points lowerBack = reversed(recipientLower);
    lower.insert(lower.end(), lowerBack.begin(), lowerBack.end());
    Points outline = upper;
    const Points recipientMouth = mouth(Cell::recipient, membraneWidth / 2 + 0.6);
    outline.insert(outline.end(), recipientMouth.begin(), recipientMouth.end());
    const Points lowerReturn = reversed(lower);
    outline.insert(outline.end(), lowerReturn.begin(), lowerReturn.end());
    const Points donorMouth = reversed(mouth(Cell::donor, membraneWidth / 2 + 0.6));
    outline.insert(outline.end(), donorMouth.begin(), donorMouth.end());
    cytoplasm(c, Path::polygon(outline), {Path::polyline(upper), Path::polyline(lower)});
    membrane(c, Path::polyline(upper));
    membrane(c, Path::polyline(lower));
}

/// How many pictures of the closing channel there are while it is still joined, and once it has parted.
constexpr int joinedSteps = 5;
constexpr int partedSteps = 6;

} // namespace channel

/// Three proteins, with a cleft between them that faces the channel.
constexpr Color relaxosomeGreen = hex(0x2FB34F);

void relaxosome(Canvas& c) {
    proteinGlobule(c, {-2, 0}, 3.3, darker(relaxosomeGreen, 0.1));
    proteinGlobule(c, {1.9, -2}, 2.9, relaxosomeGreen, 40);
    proteinGlobule(c, {1.9, 2}, 2.9, relaxosomeGreen, 100);
}

/// The relaxosome's own nicking enzyme, which stays bound to the cut end of the strand and goes with it into the
/// recipient: one of the relaxosome's globules, in its green.
void relaxase(Canvas& c) { proteinGlobule(c, {}, 2.6, relaxosomeGreen, 40); }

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

/// A dashed ring round the place where the donor's plasmid is to be nicked: only a mark, with nothing inside it,
/// so that it never reads as a sac or a compartment in the cell, which a bacterium does not have.
void nickingSpot(Canvas& c, Point centre) {
    const Path spot = Path::circle(centre, nickingSpotRadius);
    c.dashed(spot, palette::goldEdge, 1.1, 2.4, 2.49);
}

/// The donor once the cells have met, with the spot where its plasmid is to be nicked.
void donorAtWork(Canvas& c) {
    donor(c);
    nickingSpot(c, nickingPlace);
}

void keptStrand(Canvas& c) { plasmid(c, {}, ringRadius, {.outerTo = 0}); }

/// Where the outer strand is cut: at the right of the ring, in the grip of the relaxosome beside it, where the
/// cut end leaves for the channel. The strand's other end lies this far on round the ring, clockwise, so that the
/// nick shows as a plain break in the strand below the relaxosome, clear of it and of the polymerase at the top.
constexpr double nickAngle = 8;
constexpr double nickGap = 48;

/// The nicked ring, its outer strand wound off `peeled` of the way: what is left runs round from its far end to
/// the cut end, where it leaves the ring at the relaxosome, so that the strand that leaves stays joined to what is
/// left of it, and the far end travels round as the ring turns.
PlasmidStrands nicked(double peeled = 0) {
    return {.innerFrom = nickAngle,
            .innerTo = nickAngle + 360,
            .outerFrom = std::lerp(nickAngle + nickGap, nickAngle + 360, peeled),
            .outerTo = nickAngle + 360};
}

/// The strand that leaves ends under the enzyme that holds its cut end: the enzyme stands this far short of where
/// the strand would reach, the pages' `relaxaseOnPeeling` and `relaxaseOnPassed`, and the strand stops one base's
/// spacing short of that, a little past the enzyme's middle.
constexpr double enzymeShortOfTheEnd = 4.8;
double tipPastEnzyme() { return enzymeShortOfTheEnd - looseStrandBaseSpacing(2 * 25.3, ringRadius); }

/// The outer strand unwinds from the ring as its cut end travels to the right.
void peeling(Canvas& c, double progress) {
    const Point centre{-25 - progress, 0};
    plasmid(c, centre, ringRadius, nicked(progress));
    const double enzyme = std::lerp(-3, 35.3, progress) - enzymeShortOfTheEnd;
    looseStrand(c, Path::line({-15.3, 1.44}, {enzyme + tipPastEnzyme(), 1.44}), ringRadius);
}

/// From the nicked ring, `share` of the way to the first frame of the peeling: the cut end starts to come away,
/// under the enzyme that rides it out of the relaxosome.
void leavingTheNick(Canvas& c, double share) {
    const Point centre{-25, 0};
    plasmid(c, centre, ringRadius, nicked());
    const double enzyme = std::lerp(-10.4, -3 - enzymeShortOfTheEnd, share);
    looseStrand(c, Path::line({-15.3, 1.44}, {enzyme + tipPastEnzyme(), 1.44}), ringRadius);
}

/// The passed strand's trailing end, which still runs from the nick in the donor's ring through the channel to
/// where the straight strand begins, so that the strand reads as one strand leaving the plasmid, and not as a
/// loose rod. In page units, from the middle of its box.
namespace trailing {

constexpr Point boxCentre{12, -14};
constexpr Size box{62, 14};
/// Where the cut end leaves the ring, as the last frame of the peeling has it.
constexpr Point nick{-15.3, -16.56};
constexpr double radius = 11;

/// Half the length of the line along which the straight strand lies, whose left end the last frame of the
/// peeling has at the nick.
constexpr double straightHalf = 25.3;
double spacing() { return looseStrandBaseSpacing(2 * straightHalf, radius); }
/// The straight strand itself begins four bases on along that line, so that once it has slid into place it lies
/// wholly inside the recipient, clear of the channel: the trailing end runs all the way from the nick to it. Once
/// the end lets go of the donor's ring it is gone from the channel, and the strand waits in the recipient.
double straightStart() { return -straightHalf + 4 * spacing(); }
/// It ends under the enzyme on its cut end.
double straightEnd() { return straightHalf - enzymeShortOfTheEnd + tipPastEnzyme(); }
/// How far the trailing end runs on under the straight strand, whose start is cut square over it, so that the
/// two meet without a seam or a gap.
constexpr double runOn = 2;

/// The trailing end while the straight strand, which began at the nick, has slid on by `slid`; its part from
/// `from` (0 at the nick) on. It comes level with the straight strand before it meets it, and runs on under it
/// along the same line; its bases keep in step with the straight strand's, and none lies under it, so that no
/// stretch shows doubled.
void strandEnd(Canvas& c, Point slid, double from = 0) {
    const auto placed = c.at(-boxCentre);
    const Point end = nick + slid + Point{straightStart() + straightHalf, 0};
    // The bend from the nick's level to the straight strand's takes the first part; the rest lies level.
    const Point bendEnd = mix(nick, end, 0.8) + Point{0, end.y - mix(nick, end, 0.8).y};
    const double reach = length(bendEnd - nick) * 0.45;
    const Point first = nick + Point{reach, 0};
    const Point second = bendEnd - Point{reach, 0};
    Points points;
    for (int i = 0; i <= 40; ++i) {
        const double t = std::lerp(from, 1.0, i / 40.0);
        const double u = 1 - t;
        points.push_back(nick * (u * u * u) + first * (3 * u * u * t) + second * (3 * u * t * t) +
                         bendEnd * (t * t * t));
    }
    points.push_back(end);
    const Path course = Path::polyline(points);
    if (course.length() < 0.8) return;
    std::vector<double> basesAt;
    for (double back = spacing() / 2; back < course.length() - spacing() * 0.3; back += spacing())
        basesAt.push_back(1 - back / course.length());
    points.push_back(end + Point{runOn, 0});
    const Path ranOn = Path::polyline(points);
    for (double& t : basesAt) t *= course.length() / ranOn.length();
    looseStrand(c, ranOn, radius, basesAt);
}

/// How many pictures the trailing end has while the strand slides into the recipient, and while it lets go of the
/// donor's ring and follows the strand in.
constexpr int slidingSteps = 10;
constexpr int followingSteps = 6;
/// How many pictures it has on an activity while it lets go of the donor's ring and draws out of the channel after
/// it, into the strand that waits in the recipient.
constexpr int lettingGoSteps = 6;
/// How far the strand slides on a lesson and on an activity, and how far the straight strand goes on while the
/// trailing end follows it in.
constexpr Point lessonSlide{21, 4};
constexpr Point activitySlide{22, 5};
constexpr double followedFor = 16.5;

} // namespace trailing

/// How many pictures lie between each two frames of the peeling, from the nicked ring on.
constexpr int peelSteps = 2;
/// The steps by which a page leads the new strand's end round the recipient's ring, from the top to where the
/// ring closes, upper left; the same as the page's.
constexpr int ledRoundSteps = 30;
constexpr double ledRoundStep = 315.0 / ledRoundSteps;
/// Where the recipient's new ring stays open until the strand is all in: just short of where the enzyme stops.
constexpr double ringLeftOpenAt = -90 + 315.0 - 3;

const Album conjugation("class/img_3_1/", [](Album& album) {
    const auto add = [&](const std::string& name, Size size, const Drawing& drawing) {
        album.add(name, size, drawing, closeUp);
    };
    constexpr Size cellSize{177, 87};
    add("left", cellSize, donorAtWork);
    add("yellowP", cellSize, withPlasmid(donor));
    add("blue", cellSize, recipient);
    add("blueP", cellSize, withPlasmid(carrier));
    add("blue markers", cellSize, carrierMarkers);
    // The donor without its plasmid, to lay over the one that has it while a page brings the plasmid to its
    // resting place from elsewhere.
    add("yellowEmpty", cellSize, donor);
    add("nickingSpot", {31, 31}, [](Canvas& c) { nickingSpot(c, {}); });
    add("pile", {65, 20}, pilus);
    add("pile2", {35, 20}, channel::open);
    // The same, whole: the open channel's membranes bend into the cells' own above and below its box.
    add("pile2 open", channel::box, channel::open);
    // The channel closing, by steps, for a page to show in turn over it: each half in a picture of its own, to go
    // with its cell, and while the halves are joined the stretch of neck between them.
    for (int step = 1; step <= channel::joinedSteps + channel::partedSteps; ++step) {
        const std::string name = "pile2 closing " + std::to_string(step);
        for (const auto cell : {channel::Cell::donor, channel::Cell::recipient}) {
            const std::string half = name + (cell == channel::Cell::donor ? " donor" : " recipient");
            if (step <= channel::joinedSteps) {
                const double waist = std::lerp(channel::openHalf, channel::thinnestHalf,
                                               step / static_cast<double>(channel::joinedSteps));
                add(half, channel::box, [cell, waist](Canvas& c) { channel::joinedHalf(c, cell, waist); });
            } else {
                const double back = (step - channel::joinedSteps) / (channel::partedSteps + 1.0);
                add(half, channel::box, [cell, back](Canvas& c) { channel::partedHalf(c, cell, back); });
            }
        }
        if (step <= channel::joinedSteps) {
            const double waist = std::lerp(channel::openHalf, channel::thinnestHalf,
                                           step / static_cast<double>(channel::joinedSteps));
            add(name + " neck", {2 * channel::betweenReach, channel::box.height},
                [waist](Canvas& c) { channel::neckBetween(c, waist); });
        }
    }
    add("complex", {11, 10}, relaxosome);
    add("relaxase", {7, 7}, relaxase);
    add("polymerase", {9, 11}, polymerase);

    const auto wholePlasmid = [](Canvas& c) { plasmid(c, {}, ringRadius); };
    add("plasmide2", {33, 31}, wholePlasmid);
    add("enzymeKey", {172, 20}, enzymeKey);
    // The whole plasmid with its outer strand cut, just below the relaxosome that holds it on the right.
    add("nicked", {33, 31}, [](Canvas& c) { plasmid(c, {}, ringRadius, nicked()); });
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
    for (const auto& [stem, slide] : {std::pair{"trailing lesson ", trailing::lessonSlide},
                                      std::pair{"trailing activity ", trailing::activitySlide}}) {
        for (int step = 1; step <= trailing::slidingSteps; ++step) {
            add(std::string(stem) + std::to_string(step), trailing::box, [slide, step](Canvas& c) {
                trailing::strandEnd(c, slide * (step / static_cast<double>(trailing::slidingSteps)));
            });
        }
        for (int step = 1; step <= trailing::followingSteps; ++step) {
            add(std::string(stem) + "following " + std::to_string(step), trailing::box, [slide, step](Canvas& c) {
                const double share = step / (trailing::followingSteps + 1.0);
                const Point followed{trailing::followedFor * step / trailing::followingSteps, 0};
                trailing::strandEnd(c, slide + followed, share);
            });
        }
    }
    for (int step = 1; step <= trailing::lettingGoSteps; ++step) {
        add("trailing activity letting go " + std::to_string(step), trailing::box, [step](Canvas& c) {
            trailing::strandEnd(c, trailing::activitySlide, step / (trailing::lettingGoSteps + 1.0));
        });
    }
    add("RNA1", {20, 20}, keptStrand);
    // The strand lies along the top of its box, so that where it ends, low in the channel, it is still inside the
    // neck. The strand in the last frame of the peeling lies on the same line.
    add("RNA2", {53, 5}, [](Canvas& c) {
        looseStrand(c, Path::line({trailing::straightStart(), -1.56}, {trailing::straightEnd(), -1.56}), ringRadius,
                    Ends::cut);
    });
    // Both strands, a quarter more in each frame, clockwise from the polymerase at the top. A frame fades in
    // whole, so the quarter it adds thins out towards its far end: as it fades, next to nothing shows ahead of
    // the enzyme that leads the strand round, and the next frame fills it in behind. The last frame goes round to
    // the enzyme where it stops, upper left, and leaves the ring open there, under the strand that is still coming
    // in: the ring's last stretch, laid over it, closes it once the strand is all in.
    for (int quarters = 1; quarters <= 4; ++quarters) {
        const double to = 90.0 * (quarters - 1);
        add("18-" + std::to_string(quarters), {27, 26}, [to, quarters](Canvas& c) {
            const PlasmidStrands upTo{.innerFrom = -90, .innerTo = to, .outerFrom = -90, .outerTo = to};
            if (quarters == 4) {
                plasmid(c, {}, ringRadius,
                        {.innerFrom = -90, .innerTo = ringLeftOpenAt, .outerFrom = -90, .outerTo = ringLeftOpenAt});
                return;
            }
            const double from = to - 90;
            const auto wedge = [](double a, double b) {
                constexpr double reach = 2 * ringRadius;
                Points corners{{0, 0}};
                const int sides = 1 + static_cast<int>((b - a) / 15);
                for (int i = 0; i <= sides; ++i) corners.push_back(polar(reach, std::lerp(a, b, 1.0 * i / sides)));
                return Path::polygon(std::move(corners));
            };
            // What was there before, whole; its start reaches back past the top, where the strand's end is round.
            {
                auto clip = c.clippedTo(wedge(-90 - 30, from));
                plasmid(c, {}, ringRadius, upTo);
            }
            constexpr int slices = 18;
            for (int i = 0; i < slices; ++i) {
                const double a = from + 90.0 * i / slices;
                const double b = i + 1 == slices ? to + 30 : from + 90.0 * (i + 1) / slices;
                const double share = (i + 0.5) / slices;
                auto clip = c.clippedTo(wedge(a, b));
                auto thinned = c.sheet(std::pow(1 - share, 3));
                plasmid(c, {}, ringRadius, upTo);
            }
        });
    }
    // The ring's last stretch, from under the enzyme to the top: the whole ring cut to it, so that laid over the
    // last frame it lies exactly on it and the two read as one closed ring.
    add("18-4 closing", {27, 26}, [](Canvas& c) {
        const auto clip = c.clippedTo(Path::polygon({{0, 0},
                                                     polar(2 * ringRadius, ringLeftOpenAt),
                                                     polar(2 * ringRadius, 240),
                                                     polar(2 * ringRadius, 260),
                                                     polar(2 * ringRadius, 276)}));
        plasmid(c, {}, ringRadius);
    });
    // The new ring as far as the enzyme that leads its strand round has brought it, step by step as the enzyme
    // moves: the strand's end lies under the enzyme, from a little ahead of its middle as a step starts to a little
    // behind it. The page takes its steps, each `ledRoundStep` degrees on from the top, and shows these over the
    // frames above. With the last step the end lies under the enzyme where it stops, and the ring is still open.
    for (int step = 1; step <= ledRoundSteps; ++step) {
        const double to = -90 + ledRoundStep * step - 3;
        add("led round " + std::to_string(step), {27, 26}, [to](Canvas& c) {
            plasmid(c, {}, ringRadius, {.innerFrom = -90, .innerTo = to, .outerFrom = -90, .outerTo = to});
        });
    }
});

} // namespace
} // namespace sporivex::art
