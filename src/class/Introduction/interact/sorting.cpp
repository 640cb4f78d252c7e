// Building a karyotype and sorting out its parts.

#include "class/chapters.h"
#include "page/interaction_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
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

/// Whether a loose chromosome already lies straight along one side of its picture.
bool liesStraight(const std::vector<Point>& spine) {
    const Point along = spine.back() - spine.front();
    double bend = 0;
    for (const Point p : spine) {
        const Point off = p - spine.front();
        bend = std::max(bend, std::abs(off.x * along.y - off.y * along.x) / std::hypot(along.x, along.y));
    }
    return bend < 1.5 && (std::abs(along.y) > 4 * std::abs(along.x) || std::abs(along.x) > 4 * std::abs(along.y));
}

Point turned(Point p, double radians) {
    return {p.x * std::cos(radians) - p.y * std::sin(radians), p.x * std::sin(radians) + p.y * std::cos(radians)};
}

/// A placed chromosome turns upright, its centromere end at the top, and takes the length of its straightened
/// picture, its centromere gliding straight onto that one's, so that the two read as one chromosome
/// straightening out in its slot while the one fades into the other.
Script settle(Node& piece, std::size_t index, const Chromosome& one) {
    const std::vector<Point>& spine = looseSpines.at(index);
    // Two of each autosome, then one X and one Y.
    const std::size_t autosomes = 2 * (kindShapes.size() - 2);
    const auto [length, share] = kindShapes.at(index < autosomes ? index / 2 : index - autosomes / 2);
    std::vector<double> lengths{0};
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const Point step = spine[i] - spine[i - 1];
        lengths.push_back(lengths.back() + std::hypot(step.x, step.y));
    }
    // The loose centromere, from the picture's centre.
    Point centromere = spine.back();
    const double reach = share * lengths.back();
    for (std::size_t i = 1; i < spine.size(); ++i) {
        if (lengths[i] < reach) continue;
        const double t = (reach - lengths[i - 1]) / (lengths[i] - lengths[i - 1]);
        centromere = spine[i - 1] + (spine[i] - spine[i - 1]) * t;
        break;
    }
    const double straightLength = length * longestStraightened;
    const Point target{one.place.x, _CY + stripFloor - (1 - share) * straightLength};
    const Point along = spine.back() - spine.front();
    const double turn = std::atan2(along.x, along.y);
    const double scale = straightLength / lengths.back();
    // A chromosome that already lies straight along one side of its picture also takes the straightened one's
    // width, so that it comes to lie exactly on it and no narrower outline shows inside the wider one as they
    // cross-fade. A bent one keeps its shape, and gives way to the straightened one as it fades.
    const bool alongX = std::abs(along.x) > 4 * std::abs(along.y);
    const double across = liesStraight(spine) ? straightWidth / looseWidth : scale;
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

/// A placed chromosome fades into its straightened picture over half a second, as two fades begun together; but
/// while it settles it stays all but whole and the straightened one all but unseen, so that the two are never
/// seen as two chromosomes side by side. One that lies straight then fades with the one lying on the other. A bent
/// one crosses its straightened picture at the centromere, and the two would read as one chromosome of two
/// chromatids: it all but fades out first, while the straightened one still shows only faintly, which then fades
/// in.
Script placing(Node& piece, const Nodes& straightened, const Script& glide, bool straight) {
    constexpr double whileSettling = 0.04;
    constexpr Millis fade = 500ms;
    if (straight)
        return together(
            glide,
            sequence(fadeTo(piece, 1 - whileSettling).over(settling), fadeOut(piece).over(fade - settling)),
            sequence(fadeTo(straightened, whileSettling).over(settling),
                     fadeIn(straightened).over(fade - settling)));
    // The hand-over is quick, so that the slot is never left nearly empty: the bent one all but goes, then the
    // straightened one comes in at once as the last of the bent one goes; both then hold for the rest of the fade.
    constexpr Millis givingWay = 30ms;
    constexpr Millis takingOver = 60ms;
    constexpr double whileGivingWay = 0.12;
    constexpr double leftOfBent = 0.15;
    const Millis rest = fade - settling - givingWay - takingOver;
    return together(glide,
                    sequence(fadeTo(piece, 1 - whileSettling).over(settling),
                             fadeTo(piece, leftOfBent).over(givingWay),
                             fadeOut(piece).over(takingOver),
                             hold(rest)),
                    sequence(fadeTo(straightened, whileSettling).over(settling),
                             fadeTo(straightened, whileGivingWay).over(givingWay),
                             fadeIn(straightened).over(takingOver),
                             hold(rest)));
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

/// The strip of slots; answers the straightened chromosomes in it, each with the overlay that it shows with.
std::vector<Nodes> karyotypeStrip(Layer& strip) {
    strip.row("chromosmesslots", {1667, 427}, at(0, 75));
    std::vector<Nodes> straightened;
    for (std::size_t i = 0; i < chromosomes.size(); ++i) {
        const Chromosome& one = chromosomes.at(i);
        const Size size{53, one.straightHeight};
        Nodes member = strip.row(one.straight, size, one.place);
        // The second of each pair came from the mother, and so did the X that follows them; the Y is the father's.
        const bool isPaired = i < 2 * (darkShades.size() - 1);
        if (isPaired ? i % 2 == 1 : one.straight == std::string_view("chX")) {
            member[0].tinted(darkShades.at(isPaired ? i / 2 : darkShades.size() - 1));
            // The tint would darken the centromere too: it is laid over again, untinted.
            member.add(strip.row(std::string(one.straight) + "Centromere", size, one.place));
        }
        straightened.push_back(member);
    }
    return straightened;
}

Activity c_0_2_3() {
    auto page = InteractionPage::make(folder);
    const std::vector<Nodes> straightened = karyotypeStrip(page->layer());
    for (const Nodes& member : straightened) member.hidden();
    auto& wound = page->row("class/img_0_1/chromosomes", {860, 853}, at(0, -32));
    auto& nucleus = page->row("nucleus", {803.2, 803.2}, at(0, -68)).scaled(1.02).hidden();
    auto& loose = page->layer({.alpha = 0});

    std::vector<Piece> pieces;
    for (const Chromosome& one : chromosomes) {
        auto& piece = loose.row(one.loose, one.looseSize, one.start);
        pieces.push_back({.parts = piece,
                          .slot = Slot::around(at(one.slotX, 76), {20, 60}),
                          .placed = placing(piece,
                                            straightened[pieces.size()],
                                            settle(piece, pieces.size(), one),
                                            liesStraight(looseSpines.at(pieces.size())))});
    }
    page->opening(sequence(tween(wound, {.y = _CY - 65}), hide(wound), show({nucleus, loose})));
    // Once the last chromosome has left it, the empty nucleus fades with it, and the finished karyotype stands
    // alone, as the next page opens on it.
    page->dragToSlots(pieces, together(hold(1500ms), fadeOut(nucleus).over(500ms)), {.glideHome = 200ms});

    return {std::move(page),
            // One line, below the strip, so that the whole karyotype shows above it.
            "\n\nDrag each chromosome to its matching slot.",
            "0.2.3"};
}

Activity c_0_2_4() {
    auto page = InteractionPage::make(folder);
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
