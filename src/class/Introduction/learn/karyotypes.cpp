// Counting chromosomes, charting them, and telling allosomes from autosomes.

#include "class/chapters.h"

namespace sporivex::introduction {
namespace {

constexpr std::string_view folder = "class/img_0_1/";

// The five counting pages share this builder and differ only in picture, size, place and text. The
// caller takes ownership of the finished page and moves it into its Lesson.
std::unique_ptr<LearnPage> onePicture(std::string_view name, Size size, Point centre) {
    auto page = LearnPage::make(folder, {.offset = {0, -10}});
    // The picture is hidden before the script refers to it, so the page opens empty and the fade
    // has something to bring in.
    page->script(fadeIn(page->picture(name, size, centre).hidden()).over(1s));
    return page;
}

Lesson c_0_1_5() {
    return {onePicture("kangaroo2", {215, 183}, at(20, -20)),
            "Each species has its own number of chromosomes. Do bigger or more complex organisms have more? "
            "Let's count, starting with the kangaroo.",
            "0.1.5"};
}

Lesson c_0_1_5_2() {
    // The chart has nine columns: seven numbered pairs, then XX and XY. Counting one of the last
    // two gives 7 + 1 = 8 pairs, or 16 chromosomes.
    return {onePicture("kangaroo", {440, 192}, at(0, -8)),
            "A kangaroo's body cell has 16 chromosomes, in 8 pairs. Its last pair is XX or XY. The chart shows "
            "both boxes, so count just one of them.",
            "0.1.5-2"};
}

Lesson c_0_1_5_3() {
    return {onePicture("rice", {392, 199}, at(-6, -20)),
            "A rice plant is far smaller than a kangaroo, yet its cells have more chromosomes: 24, in 12 pairs.",
            "0.1.5-3"};
}

Lesson c_0_1_5_4() {
    return {
        onePicture("human", {447, 193}, at(4, -8)),
        "In your own body cells, such as skin and muscle cells, each nucleus holds 46 chromosomes, in 23 pairs.",
        "0.1.5-4"};
}

Lesson c_0_1_5_5() {
    return {onePicture("horse", {464, 210}, at(0, -25)),
            "A horse has 64 chromosomes, in 32 pairs. That does not make it more complex than you: its DNA just"
            " comes in more pieces.",
            "0.1.5-5"};
}

// The pairs get their numbers, from left to right.
Lesson c_0_1_6() {
    auto page = LearnPage::make(folder);
    // Each label names both members of a pair. The x values follow the columns of the picture,
    // whose spacing is uneven: 47 from pair 1 to pair 2, but 69 from pair 7 to XX. A new picture
    // needs new values.
    const std::initializer_list<std::pair<const char*, double>> columns{{"1     1", -202},
                                                                        {"2     2", -155},
                                                                        {"3     3", -110},
                                                                        {"4     4", -65},
                                                                        {"5     5", -18},
                                                                        {"6     6", 32},
                                                                        {"7     7", 79},
                                                                        {"X     X", 148},
                                                                        {"X     Y", 196}};
    Nodes captions;
    // Captions are added from left to right because the stagger below goes through them in this
    // order. At -106 they sit just above the picture, whose top edge is at -96.
    for (const auto& [text, x] : columns) captions.add(page->caption(text, 12, at(x, -106)).hidden());
    page->picture("kangaroo", {440, 192}, at(0, 0));

    // Nine fades start 400ms apart after a first wait of 400ms, so the last runs from 3.6s to 4s,
    // just when the hold begins. Adding a column means moving the hold too.
    page->script(together(stagger(400ms, fadeIn(captions).after(400ms).over(400ms)), hold().after(4s)));

    return {std::move(page),
            "A chart like this is called a karyotype. It sorts the chromosomes into matching pairs, numbered "
            "roughly from "
            "longest to shortest.",
            "0.1.6"};
}

/// The autosomes, with the two possible allosome pairs after them.
struct Chart {
    // These refer to nodes that belong to the page, so a Chart must not outlive it. The order must
    // match the list in allosomeChart: swapping two entries there would still compile.
    Node& autosomes;
    Node& xx;
    Node& xy;
    Node& allosomeHeading;
    Node& autosomeHeading;
    Node& xxCaption;
    Node& xyCaption;

    // A pair and its caption go together, so that they fade and move as one.
    Nodes female() const { return {xx, xxCaption}; }
    Nodes male() const { return {xy, xyCaption}; }
};

// Only x is set, so a picture at height 40 and its caption at 5 keep their heights and share a
// column. Unlike at(), a pose counts from the edge, hence _CX. The pairs stand at 100 and 170, so
// 133 is about midway.
constexpr Pose betweenThePairs{.x = _CX + 133};

// Both headings start hidden, and only c_0_1_7 fades them in; on the other pages that use this
// chart they stay unseen.
Chart allosomeChart(Layer& page) {
    return {page.picture("autosomes", {409, 148}, at(0, -15)),
            page.picture("xx", {39, 46}, at(100, 40)),
            page.picture("xy", {37, 47}, at(170, 40)),
            page.caption("-- Allosomes --", 16, at(135, 75)).hidden(),
            page.caption("-- Autosomes --", 16, at(0, -105)).hidden(),
            page.caption("X    X", 14, at(100, 5)),
            page.caption("X    Y", 14, at(170, 5))};
}

Lesson c_0_1_7() {
    auto page = LearnPage::make(folder, {.offset = {0, -10}, .alpha = 0});
    const Chart chart = allosomeChart(*page);

    // The whole page starts at alpha 0 and fades in, while the headings wait for fades of their
    // own. Each pulse's last argument equals its heading's delay, 1s and 4s, so a group moves as
    // its name appears.
    page->script(together(fadeIn(*page),
                          pulse({chart.xx, chart.xy}, 0.9, 200ms, 1s),
                          fadeIn(chart.allosomeHeading).after(1s).over(200ms),
                          pulse(chart.autosomes, 0.95, 200ms, 4s),
                          fadeIn(chart.autosomeHeading).after(4s).over(200ms)));

    return {std::move(page),
            "Chromosomes come in two types. The allosomes, or sex chromosomes, are named X and Y and determine the "
            "animal's sex. All the others are autosomes.",
            "0.1.7",
            smallFont};
}

Lesson c_0_1_7_2() {
    auto page = LearnPage::make(folder, {.offset = {0, -10}});
    // Dimmed to 0.2 rather than faded out, the autosomes still show that the allosomes come after
    // them.
    page->script(fadeTo(allosomeChart(*page).autosomes, 0.2).over(1s));

    return {std::move(page),
            "The allosomes get no number. In a karyotype they always stand at the end, after the last pair of "
            "autosomes.",
            "0.1.7-2"};
}

// The XX pair comes back alone.
Lesson c_0_1_7_3() {
    auto page = LearnPage::make(folder, {.offset = {0, -10}});
    const Chart chart = allosomeChart(*page);

    // The XX pair jumps to the middle only once it has faded out, so the move is not seen. Its
    // return at 800ms must come after both steps, or it would reappear in its old place.
    page->script(together(sequence(fadeOut(chart.female()), tween(chart.female(), betweenThePairs).atOnce()),
                          fadeOut(chart.male()),
                          fadeIn(chart.female()).after(800ms)));

    return {std::move(page),
            "A kangaroo with two X chromosomes is female. The same is true in humans and most other mammals.",
            "0.1.7-3"};
}

// The XY pair takes its place.
Lesson c_0_1_7_4() {
    auto page = LearnPage::make(folder, {.offset = {0, -10}});
    const Chart chart = allosomeChart(*page);
    // The page opens as the one before ends, with XX in the middle. XY waits hidden in the same
    // place, so the script needs no movement.
    Nodes{chart.female(), chart.male().hidden()}.posed(betweenThePairs);

    // Both pairs share one spot, so the delay lets XX go before XY comes in.
    page->script(together(fadeOut(chart.female()), fadeIn(chart.male()).after(800ms)));

    return {std::move(page),
            "A kangaroo with one X and one Y chromosome is male. The Y is much shorter than the X.",
            "0.1.7-4"};
}

} // namespace

// The lessons are local to this file and leave it only through this list. Keep the order:
// c_0_1_7_4 starts from the picture that c_0_1_7_3 ends on.
Chapter karyotypesLessons() {
    return {PAGE(c_0_1_5),
            PAGE(c_0_1_5_2),
            PAGE(c_0_1_5_3),
            PAGE(c_0_1_5_4),
            PAGE(c_0_1_5_5),
            PAGE(c_0_1_6),
            PAGE(c_0_1_7),
            PAGE(c_0_1_7_2),
            PAGE(c_0_1_7_3),
            PAGE(c_0_1_7_4)};
}

} // namespace sporivex::introduction
