// Building a karyotype and sorting out its parts.

#include "class/Introduction/loose_chromosomes.h"
#include "class/chapters.h"
#include "page/interaction_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

namespace sporivex::introduction {
namespace {

constexpr std::string_view folder = "class/img_0_2/";

/// One chromosome: loose in the nucleus, and straightened in its slot of the strip.
struct Chromosome {
    const char* loose;
    Size looseSize;
    Point start;
    double slotX;
    const char* straight;
    double straightHeight;
    Point place;
};

constexpr std::array<Chromosome, 16> chromosomes{{
    {"chb1a", {322.15, 256.7}, at(47, -1), -199, "ch1", 410, at(-200, 78)},
    {"chb1b", {289.85, 294.1}, at(8, -105), -179, "ch1", 410, at(-180, 78)},
    {"chb2a", {304.3, 189.55}, at(-46, -138), -149, "ch2", 355, at(-150, 84)},
    {"chb2b", {253.3, 260.1}, at(30, -32), -129, "ch2", 355, at(-130, 84)},
    {"chb3a", {238.85, 146.2}, at(-35, 10), -99, "ch3", 292, at(-100, 90)},
    {"chb3b", {147.9, 239.7}, at(67, -119), -79, "ch3", 292, at(-80, 90)},
    {"chb4a", {187.85, 200.6}, at(-9, -35), -47, "ch4", 286, at(-47, 92)},
    {"chb4b", {100.3, 255}, at(-85, -50), -27, "ch4", 286, at(-27, 92)},
    {"chb5a", {123.25, 235.45}, at(34, -120), 5, "ch5", 262, at(5, 95)},
    {"chb5b", {241.4, 89.25}, at(-26, -64), 25, "ch5", 262, at(25, 95)},
    {"chb6a", {47.6, 198.9}, at(-46, -28), 55, "ch6", 219, at(55, 100)},
    {"chb6b", {164.05, 151.3}, at(-49, -116), 75, "ch6", 219, at(75, 100)},
    {"chb7a", {108.8, 124.1}, at(77, -51), 105, "ch7", 156, at(105, 108)},
    {"chb7b", {137.7, 51.85}, at(-29, -99), 125, "ch7", 156, at(125, 108)},
    {"chbX", {102, 121.55}, at(39, -11), 179, "chX", 140, at(179, 109)},
    {"chbY", {48.45, 62.05}, at(58, -116), 200, "chY", 67, at(199, 118)},
}};

/// The line along each loose chromosome, through the points that its drawing's curve goes through, from its
/// picture's centre, in the order of the table above; it starts at the end nearer the centromere.
const std::array<std::vector<Point>, 16> looseSpines{{
    {{-38, 24}, {-6, 15}, {19, -3}, {35, -30}},
    {{-6, -35}, {-9, -9}, {-3, 13}, {12, 26}, {35, 30}},
    {{-27, 22}, {-13, 10}, {6, -2}, {37, -12}},
    {{-10, 30}, {-9, 4}, {-1, -15}, {14, -24}, {29, -23}},
    {{-27, -13}, {-11, 0}, {8, 8}, {29, 7}},
    {{-17, -17}, {-3, -5}, {9, 10}, {13, 29}},
    {{-21, 19}, {-5, 13}, {5, -3}, {19, -19}},
    {{-1, -30}, {-4, -10}, {-1, 10}, {7, 29}},
    {{-10, -26}, {-6, -7}, {4, 9}, {8, 27}},
    {{-28, 4}, {-10, -3}, {9, -2}, {27, 3}},
    {{0.5, -23}, {-0.5, 0}, {0.5, 23}},
    {{-16, 17}, {-8, 3}, {4, -6}, {19, -10}},
    {{-10, -12}, {2, -3}, {8, 13}},
    {{-16, 0.5}, {0, -0.5}, {16, 0.5}},
    {{-7, 13}, {-1, -1}, {9, -12}},
    {{-0.7, -7}, {0.7, 7}},
}};

/// Each kind's length beside the longest, and how far along it from the top its centromere lies, as the strip's
/// pictures draw them: autosomes 1 to 7, X, Y.
constexpr std::array<std::pair<double, double>, 9> kindShapes{{{1, 0.36},
                                                               {0.87, 0.44},
                                                               {0.73, 0.3},
                                                               {0.68, 0.48},
                                                               {0.62, 0.26},
                                                               {0.53, 0.4},
                                                               {0.39, 0.34},
                                                               {0.34, 0.42},
                                                               {0.17, 0.36}}};
/// How long the longest straightened chromosome is, and how far below the middle of the screen they all end, as
/// the strip's pictures draw them.
constexpr double longestStraightened = 82;
constexpr double stripFloor = 125.8;
/// How wide a loose chromosome and a straightened one are drawn.
constexpr double looseWidth = 9;
constexpr double straightWidth = 11;

/// How long a placed chromosome takes to settle onto its straightened picture; its fade runs on after it.
constexpr Millis settling = 200ms;

Point turned(Point p, double radians) {
    return {p.x * std::cos(radians) - p.y * std::sin(radians), p.x * std::sin(radians) + p.y * std::cos(radians)};
}

/// Where a loose chromosome's centromere lies, from its picture's centre, and which point of its spine comes next
/// past it.
struct Centromere {
    Point place;
    std::size_t next;
};

/// How long a loose chromosome's spine runs.
double lengthOf(const std::vector<Point>& spine) {
    double length = 0;
    for (std::size_t i = 1; i < spine.size(); ++i)
        length += std::hypot(spine[i].x - spine[i - 1].x, spine[i].y - spine[i - 1].y);
    return length;
}

Centromere centromereOf(const std::vector<Point>& spine, double share) {
    double reach = share * lengthOf(spine);
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const Point step = spine[i] - spine[i - 1];
        const double length = std::hypot(step.x, step.y);
        if (length >= reach) return {spine[i - 1] + step * (reach / length), i};
        reach -= length;
    }
    return {spine.back(), spine.size() - 1};
}

/// The length beside the longest, and the share of it above the centromere, of the chromosome of the table's row.
std::pair<double, double> shapeOf(std::size_t index) {
    // Two of each autosome, then one X and one Y.
    const std::size_t autosomes = 2 * (kindShapes.size() - 2);
    return kindShapes.at(index < autosomes ? index / 2 : index - autosomes / 2);
}

/// Where the straightened chromosome's centromere lies, and how long it is drawn.
std::pair<Point, double> straightenedCentromere(std::size_t index, const Chromosome& one) {
    const auto [length, share] = shapeOf(index);
    const double straightLength = length * longestStraightened;
    return {{one.place.x, _CY + stripFloor - (1 - share) * straightLength}, straightLength};
}

/// A placed chromosome that already lies straight turns upright, its centromere end at the top, and takes the
/// length and width of its straightened picture, its centromere gliding straight onto that one's, so that it comes
/// to lie exactly on it and no narrower outline shows inside the wider one as they cross-fade.
Script settle(Node& piece, std::size_t index, const Chromosome& one) {
    const std::vector<Point>& spine = looseSpines.at(index);
    const Point centromere = centromereOf(spine, shapeOf(index).second).place;
    const auto [target, straightLength] = straightenedCentromere(index, one);
    const Point along = spine.back() - spine.front();
    const double turn = std::atan2(along.x, along.y);
    const double scale = straightLength / lengthOf(spine);
    const bool alongX = std::abs(along.x) > 4 * std::abs(along.y);
    const double across = straightWidth / looseWidth;
    const Point endScale = alongX ? Point{scale, across} : Point{across, scale};
    // From where it would lie dropped right on its slot: a real drop is near, and the first step makes up the rest.
    const Point from = at(one.slotX, 76) + centromere;
    constexpr int steps = 4;
    Scripts path;
    for (int k = 1; k <= steps; ++k) {
        const double progress = static_cast<double>(k) / steps;
        const Point size{1 + (endScale.x - 1) * progress, 1 + (endScale.y - 1) * progress};
        const Point place = from + (target - from) * progress -
                            turned({centromere.x * size.x, centromere.y * size.y}, turn * progress);
        path.push_back(tween(piece,
                             {.x = place.x,
                              .y = place.y,
                              .xScale = size.x,
                              .yScale = size.y,
                              .rotation = turn * progress * 180 / std::numbers::pi})
                           .over(settling / steps));
    }
    return sequence(std::move(path));
}

/// A straightened chromosome is drawn in the light shade of its kind; this takes it to the dark one, so
/// that each pair shows one of each, as its slots and the loose chromosomes do. Autosomes 1 to 7, then X.
constexpr std::array<Color, 8> darkShades{{{0.626, 0.494, 0.849},
                                           {0.859, 0.304, 0.540},
                                           {0.301, 0.591, 0.880},
                                           {0.910, 0.615, 0.182},
                                           {0.129, 0.659, 0.660},
                                           {0.814, 0.358, 0.269},
                                           {0.474, 0.669, 0.259},
                                           {0.674, 0.722, 0.776}}};

/// The dark shade that the strip tints a chromosome of the table's row to, if it is the mother's member of a pair
/// or her X.
std::optional<Color> darkShadeOf(std::size_t index) {
    const bool isPaired = index < 2 * (darkShades.size() - 1);
    if (isPaired ? index % 2 == 1 : chromosomes.at(index).straight == std::string_view("chX"))
        return darkShades.at(isPaired ? index / 2 : darkShades.size() - 1);
    return std::nullopt;
}

/// The two arms of a bent chromosome, each drawn by a copy of its picture that a mask keeps to its own side of
/// the centromere.
struct Arm {
    /// Turns the picture about the centromere.
    Layer& turner;
    Node& picture;
    /// The same arm as its bends ease out, step by step, laid in the same place and shown in turn over it.
    Nodes straightening;
};

/// How many pictures of each loose chromosome show it straightening, and how much wider and higher they are drawn
/// than it, about the same centre.
constexpr int straighteningSteps = 9;
constexpr double straighteningMargin = 60;
struct Arms {
    Arm upper;
    Arm lower;
    /// The centromere, laid over both arms and turned with the upper one, so that it shows whole between them.
    Arm centromere;
};

Arms armsOf(Layer& layer, const Chromosome& one, std::size_t index) {
    const std::vector<Point>& spine = looseSpines.at(index);
    const Centromere centromere = centromereOf(spine, shapeOf(index).second);
    // The spine crosses the cut once, at the centromere: across it, if it runs more across than down there.
    const Point there = spine[centromere.next] - spine[centromere.next - 1];
    const bool cutsAcross = std::abs(there.x) > std::abs(there.y);
    const double upperSide =
        cutsAcross ? spine.front().x - centromere.place.x : spine.front().y - centromere.place.y;
    // Each keeps a sliver of the other's side, so that no seam shows between them at the centromere.
    constexpr double sliver = 0.5;
    const double half = G_mask256_256.size.width / 2;
    const auto keptTo = [&](Node& arm, double side) -> Node& {
        const double edge = (cutsAcross ? centromere.place.x : centromere.place.y) - std::copysign(sliver, side);
        const double middle = edge - std::copysign(half, side);
        arm.masked(G_mask256_256, cutsAcross ? Point{middle, 0} : Point{0, middle});
        arm.maskFeather = sliver;
        return arm;
    };
    constexpr double margin = 4 * straighteningMargin;
    const Size stepSize{one.looseSize.width + margin, one.looseSize.height + margin};
    const auto stepName = [&](int step) {
        return std::string(one.loose) + " straightening " + std::to_string(step);
    };
    // The mother's member comes to its dark shade by steps, as its pictures come to the light one, so that the
    // last lies on the tinted straightened picture without a change.
    const std::optional<Color> shade = darkShadeOf(index);
    const auto arm = [&](double side, std::string_view own) -> Arm {
        auto& turner = layer.layer();
        auto& picture = keptTo(turner.row(one.loose, one.looseSize, one.start).hidden(), side);
        Nodes straightening;
        for (int step = 1; step <= straighteningSteps; ++step) {
            // Each arm's own picture, in which the other runs on straight from the centromere.
            auto& between =
                keptTo(turner.row(stepName(step) + std::string(own), stepSize, one.start).hidden(), side);
            if (shade) {
                const double share = static_cast<double>(step) / straighteningSteps;
                between.tinted({std::lerp(1.0, shade->red, share),
                                std::lerp(1.0, shade->green, share),
                                std::lerp(1.0, shade->blue, share)});
            }
            straightening.add(between);
        }
        return {turner, picture, straightening};
    };
    Arm upper = arm(upperSide, " upper");
    Arm lower = arm(-upperSide, " lower");
    auto& turner = layer.layer();
    auto& bead = turner.row(stepName(0) + " centromere", stepSize, one.start).hidden();
    Nodes beads;
    for (int step = 1; step <= straighteningSteps; ++step)
        beads.add(turner.row(stepName(step) + " centromere", stepSize, one.start).hidden());
    return {upper, lower, {turner, bead, beads}};
}

/// A bent chromosome straightens in its slot: it bends at its centromere, which glides onto the straightened
/// one's, while its upper arm swings up and its lower arm down about it, until they lie along the straightened
/// picture, each taking its share of that one's length. The arms never swing through each other, and each swings
/// the way that keeps it out from under the back key and off the strip's floor, the shorter way where both do.
/// One that lies with its short arm below its centromere turns right round in the plane as it straightens, whole
/// and at its full width all the way, and may lie across a neighbour's slot for a moment on the way.
Script straighten(const Node& piece, const Arms& arms, std::size_t index, const Chromosome& one) {
    const std::vector<Point>& spine = looseSpines.at(index);
    const Centromere centromere = centromereOf(spine, shapeOf(index).second);
    // Plain names, not a structured binding: the lambdas below capture them.
    const auto straightened = straightenedCentromere(index, one);
    const Point target = straightened.first;
    const double scale = straightened.second / lengthOf(spine);
    const Point from = at(one.slotX, 76) + centromere.place;
    // What the settling arms keep clear of, widened by half a chromosome's width.
    constexpr double body = looseWidth / 2;
    const Rect key = Rect::around({_LFT + 24.5, _BTM - 36}, {39 + 2 * body, 70 + 2 * body});
    const double floor = _CY + stripFloor;

    struct Swing {
        const Arm& arm;
        std::vector<Point> points;
        double goal;
    };
    std::vector<Point> upperPoints{centromere.place};
    for (std::size_t i = centromere.next; i-- > 0;) upperPoints.push_back(spine[i]);
    std::vector<Point> lowerPoints{centromere.place};
    lowerPoints.insert(
        lowerPoints.end(), spine.begin() + static_cast<std::ptrdiff_t>(centromere.next), spine.end());
    const std::array<Swing, 2> swings{{{arms.upper, upperPoints, 0}, {arms.lower, lowerPoints, std::numbers::pi}}};

    constexpr int samples = 12;
    constexpr int steps = 10;
    // Where a point of an arm lies, `progress` of the way through a swing that turns it by `turn`.
    const auto swung = [&](Point p, double turn, double progress) {
        const Point pivot = from + (target - from) * progress;
        const double size = 1 + (scale - 1) * progress;
        return pivot + turned((p - centromere.place) * size, turn * progress);
    };
    struct Way {
        double turn;
        int strays;
    };
    struct Ways {
        std::array<Way, 2> ways;
        double now;
    };
    std::vector<Ways> ways;
    for (const Swing& swing : swings) {
        // A bent arm is aimed along the line from the centromere through its middle, so that it lies as much on
        // one side of the straightened picture as on the other.
        Point middle{};
        double length = 0;
        for (std::size_t i = 1; i < swing.points.size(); ++i) {
            const Point step = swing.points[i] - swing.points[i - 1];
            const double piece = std::hypot(step.x, step.y);
            middle = middle + (swing.points[i - 1] + step * 0.5) * piece;
            length += piece;
        }
        // Clockwise from straight up, as the screen turns.
        const Point seen = swung(middle * (1 / length), 0, 1) - target;
        const double now = std::atan2(seen.x, -seen.y);
        const double shorter = std::remainder(swing.goal - now, 2 * std::numbers::pi);
        const auto strays = [&](double turn) {
            int count = 0;
            for (int k = 1; k <= samples; ++k) {
                const double progress = static_cast<double>(k) / samples;
                for (std::size_t i = 1; i < swing.points.size(); ++i) {
                    for (const double t : {0.5, 1.0}) {
                        const Point p = swing.points[i - 1] + (swing.points[i] - swing.points[i - 1]) * t;
                        const Point q = swung(p, turn, progress);
                        if (key.contains(q) || q.y > floor + body) ++count;
                    }
                }
            }
            return count;
        };
        // Beside the back key an arm that curves towards it leans away, just enough that once straightened none
        // of it lies under the key beyond where its straightened picture does.
        const auto leansUnder = [&](double turn) {
            int count = 0;
            for (std::size_t i = 1; i < swing.points.size(); ++i) {
                for (const double t : {0.25, 0.5, 0.75, 1.0}) {
                    const Point p = swing.points[i - 1] + (swing.points[i] - swing.points[i - 1]) * t;
                    const Point q = swung(p, turn, 1);
                    if (key.contains(q) && q.x < target.x - 1) ++count;
                }
            }
            return count;
        };
        double lean = 0;
        for (int k = 1; k <= 30 && leansUnder(shorter + lean) > 0; ++k)
            lean = (k % 2 == 1 ? 1 : -1) * 0.015 * ((k + 1) / 2);
        const double longer = shorter + lean - std::copysign(2 * std::numbers::pi, shorter);
        ways.push_back(Ways{{Way{shorter + lean, strays(shorter + lean)}, Way{longer, strays(longer)}}, now});
    }

    // The two arms never swing through each other: the upper one keeps to the same side of the lower one
    // throughout. Of the ways that do, the one that strays least, and then the one that turns least.
    std::array<double, 2> turns{ways[0].ways[0].turn, ways[1].ways[0].turn};
    int best = std::numeric_limits<int>::max();
    double least = std::numeric_limits<double>::max();
    for (const Way& upper : ways[0].ways) {
        for (const Way& lower : ways[1].ways) {
            const double apart = std::fmod(ways[0].now - ways[1].now + 4 * std::numbers::pi, 2 * std::numbers::pi);
            const double apartAtEnd = apart + upper.turn - lower.turn;
            if (apartAtEnd <= 0 || apartAtEnd >= 2 * std::numbers::pi) continue;
            const int stray = upper.strays + lower.strays;
            const double turned = std::abs(upper.turn) + std::abs(lower.turn);
            if (stray < best || (stray == best && turned < least)) {
                best = stray;
                least = turned;
                turns = {upper.turn, lower.turn};
            }
        }
    }

    // Each arm's turner lies at the centromere; the picture in it lies shifted back, so that at first it lies
    // where the loose chromosome did.
    constexpr double degrees = 180 / std::numbers::pi;
    const Script startAt = call([&piece, arms, place = centromere.place] {
        for (const Arm* arm : {&arms.upper, &arms.lower, &arms.centromere}) {
            const Point pivot = piece.position + place;
            arm->turner.posed({.x = pivot.x, .y = pivot.y, .xScale = 1, .yScale = 1, .rotation = 0});
            const Pose pose{.x = -place.x, .y = -place.y, .xScale = 1, .yScale = 1, .rotation = 0};
            Pose shown = pose;
            shown.alpha = 1;
            arm->picture.posed(shown);
            arm->straightening.posed(pose);
        }
    });
    Scripts moves;
    // The centromere turns with the upper arm.
    for (const auto& [arm, which] :
         {std::pair<const Arm*, std::size_t>{&arms.upper, 0}, {&arms.lower, 1}, {&arms.centromere, 0}}) {
        const double turn = turns.at(which);
        const Nodes drawn = Nodes{arm->picture, arm->straightening};
        Scripts path;
        for (int k = 1; k <= steps; ++k) {
            const double progress = static_cast<double>(k) / steps;
            const double size = 1 + (scale - 1) * progress;
            const Point pivot = from + (target - from) * progress;
            const Point inside = centromere.place * -size;
            // As it turns, the arm unbends a step at a time, each picture as far on as the turn is when it shows,
            // so that the arm comes to lie along the straightened picture and gives way to it without a jump.
            const auto shown = static_cast<std::size_t>(k - 1);
            path.push_back(
                together(shown == 0 ? show(drawn[0]) : sequence(show(drawn[shown]), hide(drawn[shown - 1])),
                         tween(arm->turner, {.x = pivot.x, .y = pivot.y, .rotation = turn * progress * degrees})
                             .over(settling / steps),
                         tween(drawn, {.x = inside.x, .y = inside.y, .xScale = size, .yScale = size})
                             .over(settling / steps)));
        }
        moves.push_back(sequence(std::move(path)));
    }
    return sequence(startAt, together(std::move(moves)));
}

/// A placed chromosome fades into its straightened picture over half a second. One that lies straight settles
/// onto the straightened one while the two are begun together, the straightened one all but unseen until it
/// has: they lie on each other, so the fade shows no second chromosome. A bent one gives way at once to its two
/// arms, which straighten into the slot and only then give way to the straightened picture that they lie along:
/// the slot never holds a bent chromosome and a straight one at once.
Script placing(Node& piece, const Nodes& straightened, std::size_t index, const Chromosome& one, const Arms* arms) {
    constexpr double whileSettling = 0.04;
    constexpr Millis fade = 500ms;
    if (!arms)
        return together(
            settle(piece, index, one),
            sequence(fadeTo(piece, 1 - whileSettling).over(settling), fadeOut(piece).over(fade - settling)),
            sequence(fadeTo(straightened, whileSettling).over(settling),
                     fadeIn(straightened).over(fade - settling)));
    const Nodes arm{arms->upper.picture,
                    arms->upper.straightening,
                    arms->lower.picture,
                    arms->lower.straightening,
                    arms->centromere.picture,
                    arms->centromere.straightening};
    // Faded into the straight picture, the arms would show beside it as a second, fainter outline; once they have
    // straightened onto it, they give way to it in one step.
    return together(
        sequence(hide(piece), hold(fade)),
        sequence(straighten(piece, *arms, index, one), hide(arm), show(straightened), hold(fade - settling)));
}

/// The strip of slots; answers the straightened chromosomes in it, each with the overlay that it shows with.
std::vector<Nodes> karyotypeStrip(Layer& strip) {
    strip.row("chromosmesslots", {1667, 427}, at(0, 75));
    std::vector<Nodes> straightened;
    for (std::size_t i = 0; i < chromosomes.size(); ++i) {
        const Chromosome& one = chromosomes.at(i);
        const Size size{53, one.straightHeight};
        Nodes member = strip.row(one.straight, size, one.place);
        // The second of each pair came from the mother, and so did the X that follows them; the Y is the father's.
        if (const auto shade = darkShadeOf(i)) {
            member[0].tinted(*shade);
            // The tint would darken the centromere too: it is laid over again, untinted.
            member.add(strip.row(std::string(one.straight) + "Centromere", size, one.place));
        }
        straightened.push_back(member);
    }
    return straightened;
}

Activity c_0_2_3() {
    // The first slot runs under the back key: the key lets it show through, and the chromosome placed in it.
    auto page = InteractionPage::make(folder, {.seeThroughKeys = true});
    const std::vector<Nodes> straightened = karyotypeStrip(page->layer());
    for (const Nodes& member : straightened) member.hidden();
    auto& wound = page->row("class/img_0_1/chromosomes", {860, 853}, at(0, -32));
    auto& nucleus = page->row("nucleus", {803.2, 803.2}, at(0, -68)).scaled(1.02).hidden();
    auto& loose = page->layer({.alpha = 0});
    // Above the pieces, the arms of the bent chromosomes as they straighten in their slots.
    auto& straightening = page->layer();

    std::vector<Piece> pieces;
    for (const Chromosome& one : chromosomes) {
        const std::size_t index = pieces.size();
        auto& piece = loose.row(one.loose, one.looseSize, one.start);
        std::optional<Arms> bends;
        if (!liesStraight(looseSpines.at(index))) bends.emplace(armsOf(straightening, one, index));
        pieces.push_back({.parts = piece,
                          .slot = Slot::around(at(one.slotX, 76), {20, 60}),
                          .placed = placing(piece, straightened[index], index, one, bends ? &*bends : nullptr)});
    }
    page->opening(sequence(tween(wound, {.y = _CY - 65}), hide(wound), show({nucleus, loose})));
    // Once the last chromosome has left it, the empty nucleus fades with it, and the finished karyotype stands
    // alone, as the next page opens on it.
    page->dragToSlots(pieces, together(hold(1500ms), fadeOut(nucleus).over(500ms)), {.glideHome = 200ms});

    return {std::move(page),
            // One line, below the strip, so that the whole karyotype shows above it.
            "\n\nBuild a karyotype: drag each chromosome to its slot.",
            "0.2.3"};
}

Activity c_0_2_4() {
    // Opening on the karyotype where the page before left it, under the back key, with the key as it was there.
    auto page = InteractionPage::make(folder, {.seeThroughKeys = true});
    auto& karyotype = page->layer();
    karyotypeStrip(karyotype);
    const Nodes blanks =
        page->table({{"titleSlot", {409, 114}, at(185, -50)}, {"titleSlot", {409, 114}, at(-60, -50)}});
    const Nodes labels =
        page->table({{"alleosomes", {412, 120}, at(60, -50)}, {"autosomes", {412, 120}, at(60, -90)}});

    const auto into = [](const Node& blank) { return Slot::around(blank.position, {40, 20}).snapping({1, 2}); };
    page->opening(tween(karyotype, {.y = -47}));
    page->dragToSlots(
        {{labels[0], into(blanks[0])}, {labels[1], into(blanks[1])}}, hold(1500ms), {.glideHome = 200ms});

    // One line, below the strip, as on the page before: the karyotype opens where that page left it, and rises
    // clear of the narration only once the page has begun.
    return {std::move(page), "\n\nDrag each label into the blank above its chromosomes.", "0.2.4"};
}

/// The last two pages fade in, a little above centre.
std::unique_ptr<InteractionPage> stackPage() {
    auto page = InteractionPage::make(folder, {.offset = {0, -10}, .alpha = 0});
    page->opening(fadeIn(*page).over(300ms));
    return page;
}

Nodes pile(Layer& page, int copies, std::string_view picture, Size size, Point place, std::string_view kind) {
    Nodes stack;
    for (int i = 0; i < copies; ++i) stack.add(page.picture(picture, size, place).named(kind));
    return stack;
}

Activity c_0_2_5() {
    auto page = stackPage();
    page->picture("boy", {156, 121}, at(-105, -60));
    page->picture("girl", {156, 121}, at(115, -60));
    page->picture("chromoseomesSLot", {62, 72}, at(-110, 50));
    page->picture("chromoseomesSLot", {62, 72}, at(110, 50));
    page->picture("stackTray", {84, 88}, at(0, 45));
    const TextStyle grey{.font = Font::system, .size = 14, .color = Color::grey(0.502)};
    page->add<Text>("X", grey, at(-18, 76));
    page->add<Text>("Y", grey, at(18, 76));
    const Nodes xs = pile(*page, 5, "X", {21, 60}, at(-18, 38), "x");
    const Nodes ys = pile(*page, 3, "Y", {21, 27}, at(18, 56), "y");

    const auto slot = [](double x, double y) { return Slot::around(at(x, y), {20, 40}).snapping(); };
    page->dragCopiesToSlots({{xs, {slot(-126, 52), slot(126, 52), slot(94, 52)}}, {ys, {slot(-94, 68)}}},
                            hold(1500ms));

    return {std::move(page),
            "Give the boy and the girl their allosomes. Under each of them, drag an X into the left box, then "
            "an X or a Y into the right box.",
            "0.2.5"};
}

Activity c_0_2_6() {
    auto page = stackPage();
    page->picture("cells", {397, 194}, at(-35, -20));
    const Nodes haploid = pile(*page, 4, "n", {63, 63}, at(200, -20), "n");
    const Nodes diploid = pile(*page, 3, "2n", {63, 63}, at(200, 50), "2n");

    const auto slot = [](double x) { return Slot::around(at(x, 38), {30, 30}).snapping(); };
    page->dragCopiesToSlots({{haploid, {slot(101), slot(-35)}}, {diploid, {slot(-170)}}}, hold(1500ms));

    return {std::move(page),
            "Which cells are diploid (2n), and which are haploid (n)? Count the sets of chromosomes, then drag "
            "a label into the ring under each cell.",
            "0.2.6"};
}

} // namespace

Chapter sortingActivities() { return {PAGE(c_0_2_3), PAGE(c_0_2_4), PAGE(c_0_2_5), PAGE(c_0_2_6)}; }

} // namespace sporivex::introduction
