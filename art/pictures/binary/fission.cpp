// One bacterium, from its coiled nucleoid to its two daughters. Places are measured from the cell's centre.

#include "kit/bacterium.h"
#include "kit/signs.h"
#include "studio/album.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace sporivex::art {
namespace {

constexpr double height = 130;
constexpr double youngLength = 268;
constexpr double grownLength = 398;
constexpr double thread = 2.1;
constexpr double helixWidth = 7;
/// Where the first loop holds on to the membrane, and how much farther along its copy does in the growing cell's
/// first frame, as the activity that drags it there leaves it.
constexpr Point firstAnchor{-47, -49};
constexpr double copyOffset = 28;
/// Where the two anchors have moved to once the cell is fully grown.
constexpr std::array<double, 2> grownAnchorsX{-138, 64};
/// How much smaller the loops are drawn once the cell is fully grown.
constexpr double grownLoopScale = 0.86;
constexpr double plasmidRadius = 9;
constexpr Point youngPlasmid{-96, 14};
constexpr Point grownPlasmid{-115, 28};

/// How far each step of fission has got, from 0 to 1.
struct Progress {
    double growth = 0;
    double stocking = 0;
    double division = 0;
};

Rod rodAt(const Progress& progress) {
    return {.size = {std::lerp(youngLength, grownLength, progress.growth), height},
            .division = progress.division,
            .strewnOver = Size{grownLength, height}};
}

/// The plasmid's copy appears beside it and then crosses the cell, faster at first and slowing as it arrives.
Point copiedPlasmidAt(double stocking) {
    const double way = std::clamp((stocking - 0.2) / 0.8, 0.0, 1.0);
    constexpr std::array<double, 5> xs{-95, -52, -6, 42, 60};
    const double step = way * (xs.size() - 1);
    const auto i = std::min(static_cast<std::size_t>(step), xs.size() - 2);
    return {std::lerp(xs[i], xs[i + 1], step - static_cast<double>(i)), 22 + 6 * way};
}

/// A growing cell is drawn as three pieces of the grown cell: its middle, and its two ends, which stand closer in
/// while the cell is young and slide outward as it grows. A page can lay the same pieces over the pictures of a
/// growing cell and slide them smoothly, so that no fade from one picture to the next shows two cells at once.
enum class Piece : std::uint8_t { middle, leftEnd, rightEnd };
/// Where, in the grown cell, each end meets the middle; the middle reaches a little under each end.
constexpr double seam = 69;
constexpr double middleReach = seam + 2;

double endShift(double growth) { return (grownLength - std::lerp(youngLength, grownLength, growth)) / 2; }

/// The band that the plasmid's copy crosses, which stays the same in every picture but for the copy itself.
constexpr Rect copyWay{-110, 8, 75, 42};

double distanceToSegment(Point place, Point from, Point to) {
    const Point way = to - from;
    const double along = std::clamp(
        ((place.x - from.x) * way.x + (place.y - from.y) * way.y) / (way.x * way.x + way.y * way.y), 0.0, 1.0);
    return length(place - (from + way * along));
}

/// Where a ribosome may lie, measured in the grown cell. None straddles a seam between the pieces, where the
/// ends meet the middle once the cell has grown or while it is young. None lies
/// where the first plasmid passes as the cell grows (measured on the left end, which carries it), nor where the
/// copy first and last rests; and those made while the plasmid is copied keep out of the band that the copy
/// crosses, so that the band is the same in every picture.
bool isOpenForRibosome(Point place, bool isMadeLater) {
    constexpr double clear = plasmidRadius + 4;
    for (const double edge : {seam, seam - endShift(0)}) {
        if (std::abs(std::abs(place.x) - edge) < 3) return false;
    }
    if (distanceToSegment(place, youngPlasmid - Point{endShift(0), 0}, grownPlasmid) < clear) return false;
    for (const double stocking : {0.2, 1.0}) {
        if (length(copiedPlasmidAt(stocking) - place) < clear) return false;
    }
    return !(isMadeLater && copyWay.contains(place));
}

/// The ribosomes of `rod`, whose place on the picture is `shift` from where they are measured. Ribosomes keep out
/// of the `nucleoids`, which are given on the picture.
void ribosomesOf(Canvas& c, const Rod& rod, double stocking, Point shift, const std::vector<Rect>& nucleoids,
                 const std::function<bool(Point)>& isWanted = {}) {
    // Strewn over the grown cell's box, as densely as before over the young cell's.
    const double spread = grownLength / youngLength;
    const int tries = static_cast<int>(spread * (110 + 400 * stocking * stocking));
    const int firstTries = static_cast<int>(spread * 110);
    ribosomes(c, rod, tries, 1.7, [&](Point place, int number) {
        for (const Rect& region : nucleoids) {
            if (Path::oval(region.centre(), region.size(), 2.5).contains(place + shift)) return false;
        }
        return (!isWanted || isWanted(place)) && isOpenForRibosome(place, number >= firstTries);
    });
}

/// The middle's ribosomes that the sliding ends uncover as the cell grows lie farther than this from the centre;
/// a page lays them down whole once an end has passed them, in bands, each `uncoveredBand` wide.
constexpr double stillMiddle = seam - (grownLength - youngLength) / 2;
constexpr double uncoveredBand = 5;
constexpr int uncoveredBands = 13;

bool isUncovered(Point place) { return std::abs(place.x) > stillMiddle && std::abs(place.x) < seam; }

/// One dash of the grown cell's wall along its top or bottom, which the sliding ends pass over.
struct WallDash {
    /// Across the page, its round ends included, and its place in the wall.
    double left;
    double right;
    double y;
    /// How far from the centre its nearer and farther ends lie.
    double inner() const { return std::min(std::abs(left), std::abs(right)); }
    double outer() const { return std::max(std::abs(left), std::abs(right)); }
    bool isOnSide(int side, bool isTop) const { return (left + right) * side > 0 && (y < 0) == isTop; }
    Rect box() const { return {left - 0.3, y - 1.6, right + 0.3, y + 1.6}; }
};

/// The dashes along the straight top and bottom of the grown cell's wall, found as the wall lays them: from the
/// start of its line, a dash and a gap at a time.
const std::vector<WallDash>& straightWallDashes() {
    static const std::vector<WallDash> all = [] {
        const Rod rod = rodAt({1});
        Points line = rod.outline(rod.capsule + rod.wall / 2).contours().front().points;
        line.push_back(line.front());
        const double dash = rod.wall * 0.5;
        const double period = dash + rod.wall * 0.62;
        const double reach = rod.wall * 0.34 / 2;
        const double straightY = height / 2 - rod.capsule - rod.wall / 2 - 0.3;
        std::vector<double> lengths{0};
        for (std::size_t i = 1; i < line.size(); ++i)
            lengths.push_back(lengths.back() + length(line[i] - line[i - 1]));
        const auto pointAt = [&](double at) {
            const auto after = std::ranges::upper_bound(lengths, at) - lengths.begin();
            const auto i = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(after, 1, std::ssize(lengths) - 1));
            const double share = (at - lengths[i - 1]) / std::max(1e-9, lengths[i] - lengths[i - 1]);
            return line[i - 1] + (line[i] - line[i - 1]) * share;
        };
        std::vector<WallDash> dashes;
        std::vector<Point> ends;
        for (double mark = 0; mark + dash <= lengths.back(); mark += period) {
            ends.push_back(pointAt(mark));
            ends.push_back(pointAt(mark + dash));
        }
        for (std::size_t i = 0; i + 1 < ends.size(); i += 2) {
            const Point a = ends[i];
            const Point b = ends[i + 1];
            if (std::abs(a.y) < straightY || std::abs(b.y) < straightY) continue;
            dashes.push_back({std::min(a.x, b.x) - reach, std::max(a.x, b.x) + reach, (a.y + b.y) / 2});
        }
        return dashes;
    }();
    return all;
}

/// The middle leaves out its dashes beyond its still part, and the parts of those that the seams cut; the page lays
/// them down whole as the ends uncover them. A dash that a seam cuts belongs to the end, which draws it whole.
bool isLeftOutOfMiddle(const WallDash& dash) { return dash.outer() > stillMiddle && dash.inner() < seam; }
bool isCutBySeam(const WallDash& dash) { return dash.inner() < seam && dash.outer() > seam; }
bool isLaidLater(const WallDash& dash) { return isLeftOutOfMiddle(dash) && !isCutBySeam(dash); }

void drawDash(Canvas& c, const Rod& rod, const WallDash& dash) {
    const auto within = c.clippedTo(Path::box(dash.box()));
    c.dashed(rod.outline(rod.capsule + rod.wall / 2), palette::goldEdge, rod.wall * 0.34, rod.wall * 0.5,
             rod.wall * 0.62);
}

/// The wall over a dash, painted as the wall is, wiping the dash off.
void wipeDash(Canvas& c, const Rod& rod, const WallDash& dash) {
    const Path wall = rod.outline(rod.capsule);
    const auto within = c.clippedTo(Path::box(dash.box()));
    c.stroke(rod.outline(rod.capsule + rod.wall / 2),
             Paint::downward(wall.bounds(), lighter(palette::gold, 0.25), palette::gold), rod.wall * 0.34 + 0.9);
}

/// How far the sliding ends have to go before `dash` is laid: once it is clear of the end and as far from the end's
/// first dash as the wall's dashes lie from one another.
double edgeForDash(const WallDash& dash) {
    const Rod rod = rodAt({1});
    const double shown = rod.wall * (0.5 + 0.34);
    const double gap = rod.wall * (0.5 + 0.62) - shown;
    const int side = dash.left + dash.right > 0 ? 1 : -1;
    double endsFirst = 2 * grownLength;
    for (const WallDash& other : straightWallDashes()) {
        if (other.isOnSide(side, dash.y < 0) && other.outer() > seam)
            endsFirst = std::min(endsFirst, other.inner());
    }
    const double clear = dash.outer() + 0.2;
    return std::min(seam, std::max(clear, dash.outer() + gap - (endsFirst - seam)));
}

/// The dashes that are laid in one step of the growth, of `wallDashSteps`: a step is as long as the ends take to
/// slide `wallDashStride`.
constexpr int wallDashSteps = 48;
constexpr double wallDashStride = (seam - stillMiddle) / wallDashSteps;

void laidWallDashes(Canvas& c, int step) {
    const Rod rod = rodAt({1});
    const auto dashes = c.sheet(0.45);
    for (const WallDash& dash : straightWallDashes()) {
        if (!isLaidLater(dash)) continue;
        const int due = static_cast<int>(std::ceil((edgeForDash(dash) - stillMiddle) / wallDashStride - 1e-9));
        if (std::max(1, due) == step) drawDash(c, rod, dash);
    }
}

/// A still picture of a growing cell, shown alone, fills the wall that the ends have uncovered with dashes spread
/// evenly between the middle's last dash and each end's first, so that no wider gap shows where the next dash of
/// the slide is still to come; the first and last pictures lay the dashes as the slide does.
void evenUncoveredDashes(Canvas& c, const Rod& rod, double shift) {
    const auto& all = straightWallDashes();
    const WallDash& sample = all[all.size() / 2];
    const double reach = rod.wall * 0.34 / 2;
    const double dashLength = sample.right - sample.left;
    const double period = rod.wall * (0.5 + 0.62);
    const double gap = period - dashLength;
    for (const int side : {-1, 1}) {
        for (const bool isTop : {true, false}) {
            double last = 0;
            double first = 2 * grownLength;
            double y = 0;
            for (const WallDash& dash : all) {
                if (!dash.isOnSide(side, isTop)) continue;
                y = dash.y;
                if (dash.outer() <= stillMiddle) last = std::max(last, dash.outer());
                if (dash.outer() > seam) first = std::min(first, dash.inner());
            }
            const double room = first - shift - last;
            const int count = std::max(0, static_cast<int>(std::lround((room - gap) / period)));
            if (count == 0) continue;
            const double spacing = (room - count * dashLength) / (count + 1);
            for (int i = 0; i < count; ++i) {
                const double from = last + spacing + i * (dashLength + spacing);
                c.stroke(Path::line({side * (from + reach), y}, {side * (from + dashLength - reach), y}),
                         palette::goldEdge, rod.wall * 0.34);
            }
        }
    }
}

/// One piece of the cell, without its plasmids. The middle can be drawn `withoutUncovered` ribosomes, which a page
/// lays down as the ends slide. The middle leaves out the wall dashes that are laid as the ends uncover them, and
/// the ends draw whole the dashes that a seam cuts.
void bodyPiece(Canvas& c, Piece piece, const Progress& progress, const std::vector<Rect>& nucleoids = {},
               bool withoutUncovered = false) {
    const Rod grown = rodAt({1});
    const double shift = piece == Piece::leftEnd    ? endShift(progress.growth)
                         : piece == Piece::rightEnd ? -endShift(progress.growth)
                                                    : 0;
    // The piece is drawn whole on a sheet of its own, and what lies beyond its edges is then wiped off the sheet,
    // so that where it overlaps another piece it lays down exactly what that one has, with no seam.
    const auto sheet = c.sheet();
    {
        const auto moved = c.at({shift, 0});
        openRod(c, grown);
        {
            // An end lays its cut dashes down again whole, below.
            for (const WallDash& dash : straightWallDashes()) {
                if (piece == Piece::middle ? isLeftOutOfMiddle(dash) : isCutBySeam(dash)) wipeDash(c, grown, dash);
            }
        }
        ribosomesOf(c, grown, progress.stocking, {shift, 0}, nucleoids,
                    [withoutUncovered](Point place) { return !withoutUncovered || !isUncovered(place); });
    }
    constexpr double beyond = 2 * grownLength;
    const double innerEdge = piece == Piece::leftEnd ? -seam + shift : seam + shift;
    if (piece != Piece::rightEnd) {
        c.erase(Path::box({piece == Piece::leftEnd ? innerEdge : middleReach, -beyond, beyond, beyond}));
    }
    if (piece != Piece::leftEnd) {
        c.erase(Path::box({-beyond, -beyond, piece == Piece::rightEnd ? innerEdge : -middleReach, beyond}));
    }
    if (piece != Piece::middle) {
        const auto moved = c.at({shift, 0});
        const auto dashes = c.sheet(0.45);
        for (const WallDash& dash : straightWallDashes()) {
            if (isCutBySeam(dash) && dash.isOnSide(piece == Piece::leftEnd ? -1 : 1, dash.y < 0))
                drawDash(c, grown, dash);
        }
    }
}

/// The ribosomes of the grown cell's middle in one band of those that the ends uncover, counted from the centre.
void uncoveredRibosomes(Canvas& c, int band) {
    ribosomesOf(c, rodAt({1}), 0, {}, {}, [band](Point place) {
        return isUncovered(place) && static_cast<int>((std::abs(place.x) - stillMiddle) / uncoveredBand) == band;
    });
}

/// The cell with everything in it but its chromosomes. Ribosomes keep out of the `nucleoids`.
void cellAt(Canvas& c, const Progress& progress, const std::vector<Rect>& nucleoids = {}) {
    if (progress.division > 0) {
        const Rod rod = rodAt(progress);
        openRod(c, rod);
        ribosomesOf(c, rod, progress.stocking, {}, nucleoids);
    } else {
        for (const Piece piece : {Piece::middle, Piece::leftEnd, Piece::rightEnd}) {
            bodyPiece(c, piece, progress, nucleoids);
        }
        const Rod grown = rodAt({1});
        const auto dashes = c.sheet(0.45);
        if (progress.growth <= 0 || progress.growth >= 1) {
            // The wall's dashes that the ends have uncovered, as a page that slides the pieces lays them.
            const double edge = std::lerp(stillMiddle, seam, progress.growth);
            for (const WallDash& dash : straightWallDashes()) {
                if (isLaidLater(dash) && edgeForDash(dash) <= edge + 1e-9) drawDash(c, grown, dash);
            }
        } else {
            evenUncoveredDashes(c, grown, endShift(progress.growth));
        }
    }
    plasmid(c, mix(youngPlasmid, grownPlasmid, progress.growth), plasmidRadius);
    if (progress.stocking > 0) plasmid(c, copiedPlasmidAt(progress.stocking), plasmidRadius);
}

/// The uncoiled chromosome, whose highest bend is at `crest`. As it is `held` to the membrane, the stretch to the
/// right of the crest comes up toward the membrane, so that where a copy hangs from an anchor beside the first
/// one, the first loop passes under that anchor with a plain gap between them, and not under the copy's strands.
Path looseLoop(Point crest, double held = 0) {
    const Point alongMembrane = mix(Point{-16, -20}, Point{-22, -21.5}, held);
    return Path::blob(
        {crest, alongMembrane, {14, -26}, {46, -19}, {66, 2}, {56, 26}, {26, 32}, {-4, 20}, {-38, 22}, {-63, 2}});
}

constexpr Point freeCrest{-46, -25};

Path freeLoop() { return looseLoop(freeCrest); }

/// The loop drawn out to a peak, which is at the origin.
constexpr Point hangingPeak{-44, -37};

Path hangingLoop() { return looseLoop(hangingPeak, 1).moved(-hangingPeak + Point{0, 2}); }

/// How many pictures lie between the free loop, come to the membrane, and the loop hanging from its anchor.
constexpr int hangingSteps = 4;
/// How far the loop is raised in the activity's pictures of it pressed to the membrane: as far as the hanging
/// loop's body hangs, so that from one picture to the next only the crest moves, drawn up to the anchor. The
/// activity has the plain loop slow to just short of this height as it nears the place where letting go attaches
/// it, and shows the pictures in turn across that place; there are as many as it counts, the hanging loop's own the
/// last.
constexpr double pressedFrom = 10;
constexpr int pressedSteps = 12;

/// The protein that holds the loop to the membrane, whose middle lies at `centre`: it sits in the membrane's
/// inner half and below it, clear of the wall, in a teal of its own that neither the capsule nor the DNA uses.
void anchor(Canvas& c, Point centre) { proteinGlobule(c, centre + Point{0, 3.5}, 6, hex(0x1C9C8E)); }

/// How much smaller the copy's loop is drawn while it still lies by the first: so that it hangs within the first
/// loop and crosses it only where it leaves its anchor, instead of running along it, and the two read as two loops
/// rather than one tangle. It is the same loop, scaled about its anchor, and grows to the first loop's size as the
/// two slide apart. The lesson that slides them apart starts the copy at this size too. Only the loop is smaller:
/// its helix is drawn as thick as the first loop's, as it is the same DNA.
constexpr double copyScale = 0.62;

/// How many pictures the copying is drawn in; the last has the loop copied whole.
constexpr int copyingSteps = 20;
constexpr int tappedCopyingSteps = 16;
/// Over how many loop widths the copy comes away from the loop behind each fork where it is copied with a tap: its
/// steps are few, so it leaves the loop at a slant, and never seems to cross it where the loop bends.
constexpr double tappedForkLength = 6;
/// How far through the pictures of the copying the loop has been copied whole; in the rest the copy draws in.
constexpr double copiedBy = 0.6;
/// How many pictures the copy rounds out in while the cell grows, the round one last, and how large they are:
/// taller than the round loop's, for the flatter copy hangs lower below its anchor, at their middle.
constexpr int roundingSteps = 12;
constexpr Size roundingBox{250, 200};
/// How many pictures narrow the copy's casing once it is clear of the first loop; as the lesson has them.
constexpr int clearingSteps = 3;
/// Where the activity has the copy made, from where it hangs once attached beside the first loop.
constexpr Point copyAside{28, 17};

void anchoredLoop(Canvas& c, Point place, const DnaStrands& strands, double scale = 1, bool liesOver = false) {
    {
        const auto placed = c.at(place, 0, scale);
        dnaLoop(c, hangingLoop(), helixWidth, strands, liesOver);
    }
    anchor(c, place);
}

/// While the copy hangs within the first loop, its anchor beside the first one's, it is drawn flatter and lower
/// than the first loop scaled about its anchor: its strands run down from the anchor across the first loop's top,
/// and below that it lies wholly inside the first loop, clear of it all round, so that the two read as two loops
/// and not as one tangle. It rounds out to the first loop's shape as the two slide apart.
constexpr double flatHeight = 0.645;
constexpr double flatDrop = 33;
constexpr double flatLeft = 0.6;
/// How far from its anchor the copy's strands take to come down to where the flattened loop hangs.
constexpr double neckLength = 40;

const Path& theHangingLoop() {
    static const Path loop = hangingLoop();
    return loop;
}

/// Where the copy hanging from `held`, `scale` the first loop's size and `flat` of the way flattened, has the point
/// that lies at `t` round the first loop.
std::function<Point(double)> copyPlace(Point held, double scale, double flat) {
    return [=](double t) {
        const Point q = theHangingLoop().at(t);
        const double share = std::clamp(length(q) / neckLength, 0.0, 1.0);
        // It falls away steeply just below the anchor, so that it leaves the first loop, which runs along the
        // membrane there, under the anchor.
        const double drop = flatDrop * flat * share * (2 - share);
        // What hangs to the left of the anchor is drawn in closer too, so that while the copy still hangs from
        // the first loop's own anchor, its side keeps clear of that loop's side.
        const double across = q.x < 0 ? std::lerp(1.0, flatLeft, flat) : 1.0;
        return held + Point{q.x * across, q.y * std::lerp(1.0, flatHeight, flat) + drop} * scale;
    };
}

/// While the copy waits to be attached in the activity, its anchor not yet on the membrane, it hangs lower, smaller
/// and flatter than it does once attached: its anchor lies clear below the first loop's top strand and the whole
/// copy lies inside the first loop, clear of its strands all round, so that the inner loop is plainly the one to
/// pick up. As it is dragged up, pictures between the two have it rise and grow into the attached copy.
constexpr double waitingDrop = 9;
constexpr Size waitingScale{0.55, 0.4};
/// How many pictures lead from the waiting copy, the first, to the attached one, which is not among them. The
/// first `risingSteps` show it on its way up, before its anchor is on the membrane; all are drawn where the copy
/// waits, so that the page lays each where the copy is seen and it rises smoothly from one to the next, passing
/// over the first loop's top strand. The others are drawn held by its anchor where the attached copy hangs, as
/// the copy takes hold there and grows into its shape.
constexpr int waitingSteps = 14;
constexpr int risingSteps = 10;
/// How far each of the pictures has the copy grown into the attached one's shape: evenly on its way up, to nearly
/// the shape it takes once its anchor is up on the membrane.
double waitingShape(int step) {
    constexpr double risenTo = 0.75;
    if (step < risingSteps) return risenTo * step / (risingSteps - 1);
    return 0.8 + 0.05 * (step - risingSteps);
}

/// How far the page raises the copy, from where it waits to where it hangs once attached; each rising picture is
/// shown over an even share of the way, as its anchor passes the first loop's top strand.
constexpr double copyRise = 17;

/// Where the copy has the point at `t` round the first loop, `toAttached` of the way from waiting below `held` to
/// hanging from `held`, as the attached copy does.
std::function<Point(double)> waitingPlace(Point held, double toAttached) {
    const auto attached = copyPlace(held, copyScale, 1);
    return [=](double t) {
        const Point q = theHangingLoop().at(t);
        const Point waiting = held + Point{q.x * waitingScale.width, waitingDrop + q.y * waitingScale.height};
        return mix(waiting, attached(t), toAttached);
    };
}

/// The copy `toAttached` of the way from waiting to attached, hanging from its anchor, which lies at `held` once
/// attached, and there too while it takes hold (`onMembrane`). Only its loop is drawn smaller while it waits; its
/// helix is as thick as the first loop's all the way, as it is the same DNA. On its way up, the `rising` picture
/// of `risingSteps`, its anchor passes over the first loop's top strand: a pale casing and a shadow round the
/// anchor break that strand off plainly on either side, so that it reads as passing behind the anchor, not into
/// it. The casing stops short of where the membrane lies over all the way that the picture is shown.
void waitingCopy(Canvas& c, Point held, double toAttached, std::optional<int> rising = {}) {
    const Point place = held + Point{0, rising ? waitingDrop * (1 - toAttached) : 0};
    // Waiting, it lies clear below the strand.
    if (rising && *rising > 0) {
        const double membraneAtMost = held.y - copyRise * (1 - (*rising + 1.0) / risingSteps) + 2.5;
        const auto below = c.clippedTo(Path::box({held.x - 20, membraneAtMost, held.x + 20, held.y + 60}));
        const Point globule = place + Point{0, 3.5};
        c.glow(Path::circle(globule + Point{1.2, 2.6}, 6.5), sheer(hex(0x2A1648), 0.75), 3.5);
        c.fill(Path::circle(globule, 8.2), hex(0xFBF5FF));
    }
    loopCopy(c, theHangingLoop().moved(held), helixWidth, waitingPlace(held, toAttached), 1,
             DnaStrands::keepingSecond());
    anchor(c, place);
}

/// The copy hanging from its anchor at `place`, its loop `scale` the first loop's size and its helix `thickness`
/// the first loop's width. Once it has slid clear of the first loop it is drawn as plainly as that one, not
/// `liesOver` it, so that the two daughters' loops look alike.
void anchoredCopy(Canvas& c, Point place, double scale, double flat, double thickness, double liesOver = 1) {
    loopCopy(c, theHangingLoop().moved(place), helixWidth, copyPlace(place, scale, flat), thickness,
             DnaStrands::keepingSecond(), liesOver);
    anchor(c, place);
}

/// How flat the copy is drawn in the growing cell, as `growth` rises: round again by the time the cell is half
/// grown.
double flatWhileGrowing(double growth) { return std::clamp(1 - growth / 0.5, 0.0, 1.0); }
/// How far the cell has grown once the two loops lie clear of each other, and how much further while the copy's
/// casing narrows to a plain loop's.
constexpr double clearOfFirst = 0.6;
constexpr double casingNarrowing = 0.15;
/// How many pictures thin the plain copy's helix once its casing is narrowed, before its own plain picture.
constexpr int plainSteps = 3;

/// How thick the helix of a picture of the copy is drawn, for the first loop's width once the page, which scales
/// the copy from `copyScale` up to `grownLoopScale` and the first loop from its own size down to it as the cell
/// grows, has shown it at `growth`: as thick as the first loop's all the way.
double copyThickness(double growth) {
    return std::lerp(1.0, grownLoopScale, growth) / std::lerp(copyScale, grownLoopScale, growth);
}

void dividingCell(Canvas& c, const Progress& progress) {
    cellAt(c, progress);
    const double scale = std::lerp(1, grownLoopScale, progress.growth);
    const auto along = [&](double from, double to) {
        return Point{std::lerp(from, to, progress.growth), firstAnchor.y};
    };
    // Each loop keeps one strand of the parent loop and has one new one.
    anchoredLoop(c, along(firstAnchor.x, grownAnchorsX[0]), DnaStrands::keepingFirst(), scale);
    // The copy lies within the first loop until they have slid apart.
    anchoredCopy(c, along(firstAnchor.x + copyOffset, grownAnchorsX[1]),
                 std::lerp(copyScale, grownLoopScale, progress.growth), flatWhileGrowing(progress.growth), scale,
                 std::clamp((clearOfFirst + casingNarrowing - progress.growth) / casingNarrowing, 0.0, 1.0));
}

/// The daughters' nucleoids, and the strands of each: each keeps one strand of the parent loop and has one new one.
const std::array daughterRegions{Rect::around({-100, -13}, {122, 58}), Rect::around({100, -13}, {122, 58})};
const std::array daughterStrands{DnaStrands::keepingFirst(), DnaStrands::keepingSecond()};
/// Each daughter's chromosome coils up again, still held to the membrane where its loop was anchored. Its two
/// strands keep their colours, so that the new one can still be told from the old.
void daughters(Canvas& c) {
    cellAt(c, {1, 1, 1}, {daughterRegions.begin(), daughterRegions.end()});
    for (std::size_t i = 0; i < daughterRegions.size(); ++i) {
        const Point held{grownAnchorsX[i], firstAnchor.y};
        nucleoid(c, daughterRegions[i].centre(), daughterRegions[i].size(), thread * 0.9, 1, held,
                 daughterStrands[i], false);
        anchor(c, held);
    }
}

/// How many pictures lie between the daughters' loops and their coiled nucleoids.
constexpr int coilingSteps = 16;

/// One picture between the daughters' loops and their nucleoids, `share` of the way: the two strands thin to a
/// thread, and each loop draws in to its nucleoid's ring as its coils grow out of it, so that one loop is seen in
/// each cell all the way; the ribosomes leave the room that the nucleoids take.
void coilingUp(Canvas& c, double share) {
    constexpr double thinned = 0.375;
    std::vector<Rect> regions;
    for (const Rect& region : daughterRegions)
        regions.push_back(Rect::around(region.centre(), region.size() * share));
    cellAt(c, {1, 1, 1}, regions);
    const double strands = std::max(0.0, 1 - share / thinned);
    for (std::size_t i = 0; i < daughterRegions.size(); ++i) {
        const Point held{grownAnchorsX[i], firstAnchor.y};
        const Path loop = hangingLoop().transformed(Affine::placement(held, 0, {grownLoopScale, grownLoopScale}));
        if (strands > 0) {
            // The two strands narrow into the thread, whole at every step, rather than fading off it.
            dnaLoop(c, loop, std::lerp(thread * 0.9 * 1.6, helixWidth * grownLoopScale, strands),
                    daughterStrands[i]);
        } else {
            openingNucleoid(c, daughterRegions[i].centre(), daughterRegions[i].size(), thread * 0.9, 1, loop,
                            std::min(1.0, (1 - share) / (1 - thinned)), held, daughterStrands[i], 1, false, true);
        }
        anchor(c, held);
    }
}

void hairsAndTails(Canvas& c) {
    pili(c, piliOf(rodAt({}), 11), 1.3);
    flagellum(c, flagellumAlong(Path::curve({{-92, -56}, {-122, -78}, {-172, -84}}), 2, 6), 4);
    flagellum(c, flagellumAlong(Path::curve({{-128, 8}, {-156, 22}, {-168, 72}}), 1.75, 6), 4);
    flagellum(c, flagellumAlong(Path::curve({{-84, 58}, {-110, 84}, {-160, 98}}), 2, 6), 4);
}

/// The point in the middle of the young cell's layer at `depth` nearest to `wanted`, where that layer's leader
/// ends.
Point onLayer(Point wanted, double depth) {
    const Rod rod = rodAt({});
    const Path middle = rod.outline(depth);
    Point best = middle.at(0);
    for (int i = 1; i <= 2000; ++i) {
        const Point candidate = middle.at(i / 2000.0);
        if (length(candidate - wanted) < length(best - wanted)) best = candidate;
    }
    return best;
}

/// The region of the coiled nucleoid, out of which the ribosomes keep.
constexpr Rect nucleoidRegion = Rect::around({4, 0}, {156, 76});

void uncoilingLabels(Canvas& c) {
    label(c, "Cell membrane", {20, -94}, {{34, -49}});
    // On the straight top of the cell, where the wall band runs level and the dot falls in its middle.
    const Rod rod = rodAt({});
    label(c, "Cell wall", {124, -84}, {onLayer({66, -54}, rod.capsule + rod.wall / 2)});
    // The green coat outside the wall.
    label(c, "Capsule", {124, 94}, {onLayer({96, 62}, rod.capsule / 2)});
    label(c, "Plasmid", {-46, 94}, {youngPlasmid + polar(plasmidRadius, 58)});
}

/// The pictures of the uncoiling DNA: the cell, its ribosomes kept out of `nucleoids`, with the DNA that `dna`
/// draws. These pictures are shown 25 units left of the cell's centre.
void uncoilingPicture(Canvas& c, const std::vector<Rect>& nucleoids, const std::function<void()>& dna) {
    const auto page = c.onPage({-25, 0});
    hairsAndTails(c);
    cellAt(c, {}, nucleoids);
    dna();
    uncoilingLabels(c);
}

void uncoiling(Canvas& c, double coiling) {
    if (coiling > 0) {
        uncoilingPicture(c, {nucleoidRegion}, [&] {
            nucleoid(c, nucleoidRegion.centre(), nucleoidRegion.size(), thread, coiling, {}, DnaStrands{}, false);
        });
    } else {
        uncoilingPicture(c, {}, [&] { dnaLoop(c, freeLoop(), helixWidth); });
    }
}

/// How many pictures lie between the coiled nucleoid and the loosened one.
constexpr int looseningSteps = 8;

/// One picture between the coiled nucleoid and the loosened one, `share` of the way.
void loosening(Canvas& c, double share) {
    uncoilingPicture(c, {nucleoidRegion}, [&] {
        looseningNucleoid(c, nucleoidRegion.centre(), nucleoidRegion.size(), thread, share, DnaStrands{});
    });
}

/// How many pictures lie between the loosened nucleoid and the plain loop.
constexpr int openingSteps = 9;

/// One picture between the loosened nucleoid and the plain loop, `share` of the way: the nucleoid's ring moves
/// out onto the loop as its coils draw in, so that one loop is seen all the way; then the thread thickens into
/// the two strands, and the ribosomes come into the room that the nucleoid has left.
void opening(Canvas& c, double share) {
    constexpr double laidOut = 0.5;
    const double strands = std::max(0.0, (share - laidOut) / (1 - laidOut));
    uncoilingPicture(c, {Rect::around(nucleoidRegion.centre(), nucleoidRegion.size() * (1 - share))}, [&] {
        if (strands > 0) {
            // The thread swells into the two strands, whole at every step, rather than a faint helix showing
            // through it.
            dnaLoop(c, freeLoop(), std::lerp(thread * 1.6, helixWidth, strands));
        } else {
            // The coils are gone by the time the ring is halfway out to the loop, so that none is left as a
            // small eye on it.
            openingNucleoid(c, nucleoidRegion.centre(), nucleoidRegion.size(), thread, 0.5, freeLoop(),
                            std::min(1.0, share / laidOut), {}, DnaStrands{}, 0.5);
        }
    });
}

constexpr int neckStagesPerFrame = 4;
constexpr int neckStages = 5 * neckStagesPerFrame;

void addFrames(Album& album, const std::string& run, int count, Progress (*progressAt)(double)) {
    for (int i = 0; i < count; ++i) {
        const Progress progress = progressAt(i / (count - 1.0));
        album.add(run + std::to_string(i + 1), {401, 132}, [progress](Canvas& c) { dividingCell(c, progress); });
    }
}

const Album fission("class/img_3_1/", [](Album& album) {
    album.add("base2", {356, 219}, [](Canvas& c) {
        hairsAndTails(c);
        wholeRod(c, rodAt({}));
    });
    album.add("a", {406, 219}, [](Canvas& c) { uncoiling(c, 1); });
    album.add("b", {406, 219}, [](Canvas& c) { uncoiling(c, 0.5); });
    album.add("c", {406, 219}, [](Canvas& c) { uncoiling(c, 0); });
    for (int step = 1; step <= looseningSteps; ++step) {
        album.add("a to b " + std::to_string(step), {406, 219},
                  [step](Canvas& c) { loosening(c, step / (looseningSteps + 1.0)); });
    }
    for (int step = 1; step <= openingSteps; ++step) {
        album.add("b to c " + std::to_string(step), {406, 219},
                  [step](Canvas& c) { opening(c, step / (openingSteps + 1.0)); });
    }

    // What the cut-open cell carries besides the cell itself, as the plain loop's picture has them, for the next
    // page to lay under and over the bare cell and let fade: the hairs and tails, and the labels.
    album.add("c tails", {406, 219}, [](Canvas& c) {
        const auto page = c.onPage({-25, 0});
        hairsAndTails(c);
    });
    album.add("c labels", {406, 219}, [](Canvas& c) {
        const auto page = c.onPage({-25, 0});
        uncoilingLabels(c);
    });
    album.add("cell0", {272, 134}, [](Canvas& c) { cellAt(c, {}); });
    // What lies inside the cell's membrane, for a page to keep a dragged loop within.
    album.add("cell0 inside", {272, 134},
              [](Canvas& c) { c.fill(rodAt({}).outline(rodAt({}).envelope()), white); });
    album.add("RNA", {171, 90}, [](Canvas& c) { dnaLoop(c, freeLoop(), helixWidth); });
    album.add("RNABinded", {171, 90}, [](Canvas& c) {
        const auto page = c.onPage({0, -8});
        dnaLoop(c, hangingLoop().moved(firstAnchor), helixWidth);
    });
    // The loop's crest drawn up to the anchor by steps, each laid where the hanging loop's picture lies.
    for (int step = 1; step <= hangingSteps; ++step) {
        album.add("RNABinding " + std::to_string(step), {171, 90}, [step](Canvas& c) {
            const auto page = c.onPage({0, -8});
            const double share = step / (hangingSteps + 1.0);
            const Point crest = mix(freeCrest, hangingPeak, share);
            dnaLoop(c, looseLoop(crest, share).moved(-hangingPeak + Point{0, 2} + firstAnchor), helixWidth);
        });
    }
    // The loop dragged up against the membrane in the activity: held there, its crest drawn up by steps to where
    // the anchor will hold it, so that it never runs into the membrane and lies where it attaches when let go. The
    // last step is the hanging loop itself.
    for (int step = 1; step < pressedSteps; ++step) {
        album.add("RNA pressed " + std::to_string(step), {171, 90}, [step](Canvas& c) {
            const auto page = c.onPage({0, -8});
            const double share = step / static_cast<double>(pressedSteps);
            const Point crest = mix(freeCrest, hangingPeak, share);
            const Point touching{0, -pressedFrom};
            dnaLoop(c,
                    looseLoop(crest, share).moved(mix(touching, -hangingPeak + Point{0, 2} + firstAnchor, share)),
                    helixWidth);
        });
    }
    // The first loop once it has been copied: the same loop, its paler strand now a new one.
    album.add("RNABindedCopied", {171, 90}, [](Canvas& c) {
        const auto page = c.onPage({0, -8});
        dnaLoop(c, hangingLoop().moved(firstAnchor), helixWidth, DnaStrands::keepingFirst());
    });
    album.add("binder", {22, 21}, [](Canvas& c) { anchor(c, {}); });
    album.add("RNADaughter", {177, 94}, [](Canvas& c) {
        const auto page = c.onPage({0, -15});
        anchoredCopy(c, firstAnchor, copyScale, 1, 1);
    });
    // The copy waiting inside the first loop in the activity, and on its way to the membrane as it is dragged up.
    for (int step = 0; step < waitingSteps; ++step) {
        album.add("RNADaughter waiting " + std::to_string(step), {177, 94}, [step](Canvas& c) {
            const auto page = c.onPage({0, -15});
            waitingCopy(c, firstAnchor, waitingShape(step),
                        step < risingSteps ? std::optional{step} : std::nullopt);
        });
    }
    // The loop being copied, from its anchor both ways round, laid where the hanging loop's picture lies.
    for (int step = 1; step <= copyingSteps; ++step) {
        album.add("RNACopying " + std::to_string(step), {171, 90}, [step](Canvas& c) {
            const auto page = c.onPage({0, -8});
            copyingLoop(c, hangingLoop().moved(firstAnchor), helixWidth, firstAnchor,
                        copyPlace(firstAnchor, copyScale, 1), 1, step / static_cast<double>(copyingSteps),
                        copiedBy);
            anchor(c, firstAnchor);
        });
    }
    // The same, for the activity that copies the loop with a tap, where the copy ends waiting inside the first
    // loop, its anchor not yet on the membrane; its anchor goes with it.
    for (int step = 1; step <= tappedCopyingSteps; ++step) {
        album.add("RNACopying aside " + std::to_string(step), {171, 90}, [step](Canvas& c) {
            const auto page = c.onPage({0, -8});
            const Point held =
                copyingLoop(c, hangingLoop().moved(firstAnchor), helixWidth, firstAnchor,
                            waitingPlace(firstAnchor + copyAside, 0), 1,
                            step / static_cast<double>(tappedCopyingSteps), copiedBy, tappedForkLength);
            anchor(c, held);
            anchor(c, firstAnchor);
        });
    }

    // What a page slides over the frames of the growing cell, each piece as it is once the cell has grown.
    // The loops are drawn about their anchors, the ring about its centre.
    for (const auto& [name, piece] :
         {std::pair{"growingMiddle", Piece::middle}, std::pair{"growingLeft", Piece::leftEnd},
          std::pair{"growingRight", Piece::rightEnd}}) {
        album.add(name, {401, 132}, [piece](Canvas& c) { bodyPiece(c, piece, {1}, {}, true); });
    }
    for (int step = 1; step <= wallDashSteps; ++step) {
        album.add("wallDashes-" + std::to_string(step), {401, 132}, [step](Canvas& c) { laidWallDashes(c, step); });
    }
    for (int band = 0; band < uncoveredBands; ++band) {
        album.add("uncovered-" + std::to_string(band + 1), {401, 132},
                  [band](Canvas& c) { uncoveredRibosomes(c, band); });
    }
    album.add("firstLoop", {250, 160},
              [](Canvas& c) { dnaLoop(c, hangingLoop(), helixWidth, DnaStrands::keepingFirst()); });
    album.add("secondLoop", {250, 160}, [](Canvas& c) {
        loopCopy(c, theHangingLoop(), helixWidth, copyPlace({}, 1, 0), 1, DnaStrands::keepingSecond(), false);
    });
    // The copy as it rounds out while the cell grows, from as flat as it hangs within the first loop; each is drawn
    // about its anchor at the size that the page scales up, its helix as thick as the first loop's is then.
    // The last is round, still lying over the first loop until the two are clear of each other.
    for (int step = 0; step <= roundingSteps; ++step) {
        album.add("secondLoop " + std::to_string(step), roundingBox, [step](Canvas& c) {
            const double growth = step / (2.0 * roundingSteps);
            loopCopy(c, theHangingLoop(), helixWidth,
                     copyPlace({}, 1, 1 - step / static_cast<double>(roundingSteps)), copyThickness(growth),
                     DnaStrands::keepingSecond());
        });
    }
    // Then, once the two are clear of each other, its casing narrows by steps to a plain loop's.
    for (int step = 1; step <= clearingSteps; ++step) {
        album.add("secondLoop clearing " + std::to_string(step), roundingBox, [step](Canvas& c) {
            const double growth = clearOfFirst + (step - 1) * casingNarrowing / (clearingSteps + 1.0);
            loopCopy(c, theHangingLoop(), helixWidth, copyPlace({}, 1, 0), copyThickness(growth),
                     DnaStrands::keepingSecond(), 1 - step / (clearingSteps + 1.0));
        });
    }
    // And then, a plain loop, its helix thins by steps to the plain loop's own as the two come to one size.
    for (int step = 1; step <= plainSteps; ++step) {
        album.add("secondLoop plain " + std::to_string(step), roundingBox, [step](Canvas& c) {
            const double narrowed = clearOfFirst + casingNarrowing * clearingSteps / (clearingSteps + 1.0);
            const double growth = std::lerp(narrowed, 1.0, (step - 1) / static_cast<double>(plainSteps));
            loopCopy(c, theHangingLoop(), helixWidth, copyPlace({}, 1, 0), copyThickness(growth),
                     DnaStrands::keepingSecond(), 0);
        });
    }
    album.add("ring", {24, 24}, [](Canvas& c) { plasmid(c, {}, plasmidRadius); });
    // The band that the plasmid's copy crosses, as every frame of its crossing has it but for the copy.
    album.add("copyWay", {401, 132}, [](Canvas& c) {
        // Drawn whole and then wiped beyond the band, so that its edges lie on the frames without a seam.
        const auto sheet = c.sheet();
        dividingCell(c, {1});
        constexpr double beyond = 2 * grownLength;
        c.erase(Path::box({-beyond, -beyond, beyond, copyWay.top}));
        c.erase(Path::box({-beyond, copyWay.bottom, beyond, beyond}));
        c.erase(Path::box({-beyond, copyWay.top, copyWay.left, copyWay.bottom}));
        c.erase(Path::box({copyWay.right, copyWay.top, beyond, copyWay.bottom}));
    });

    addFrames(album, "9-", 7, [](double t) { return Progress{t}; });
    addFrames(album, "10-", 6, [](double t) { return Progress{1, t}; });
    addFrames(album, "11-", 6, [](double t) { return Progress{1, 1, t}; });
    // The right daughter's loop alone, as every frame of the new wall draws it, for a page to lay over what it
    // shows over those frames, so that the loop stays on top.
    album.add("11 right loop", {401, 132}, [](Canvas& c) {
        anchoredCopy(c, {grownAnchorsX[1], firstAnchor.y}, grownLoopScale, 0, grownLoopScale, 0);
    });
    // Between each two frames of the new wall, three more stages of the middle alone, which a page can step
    // through over the frames so that the neck closes smoothly instead of showing two necks while they fade.
    // They are as wide as the part that changes, and odd like the frames, so that their edges fall on the same
    // pixels of the same picture.
    for (int stage = 1; stage < neckStages; ++stage) {
        if (stage % neckStagesPerFrame == 0) continue;
        album.add("neck-" + std::to_string(stage), {161, 132}, [stage](Canvas& c) {
            dividingCell(c, {1, 1, stage / static_cast<double>(neckStages)});
        });
    }
    album.add("coiled", {401, 132}, daughters);
    for (int step = 1; step <= coilingSteps; ++step) {
        album.add("coiling " + std::to_string(step), {401, 132},
                  [step](Canvas& c) { coilingUp(c, step / (coilingSteps + 1.0)); });
    }
});

} // namespace
} // namespace sporivex::art
