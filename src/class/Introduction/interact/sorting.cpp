// Building a karyotype and sorting out its parts.

#include "class/chapters.h"
#include "page/interaction_page.h"

#include <array>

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
                          .placed = crossFade(piece, straightened[pieces.size()])});
    }
    page->opening(sequence(tween(wound, {.y = _CY - 65}), hide(wound), show({nucleus, loose})));
    page->dragToSlots(pieces, hold(1500ms), {.glideHome = 200ms});

    return {std::move(page),
            "\nDrag each chromosome to the slot of its shade.\nThe longest go far left; X and Y far right.",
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

    return {std::move(page), "Drag each label into the blank above the chromosomes that it names.", "0.2.4"};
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
