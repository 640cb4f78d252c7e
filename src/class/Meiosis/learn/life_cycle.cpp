// Why meiosis is needed, and where in a spider mite it happens.

#include "class/Meiosis/scenes/setting.h"
#include "class/chapters.h"
#include "page/page.h"

namespace sporivex::meiosis {
namespace {

constexpr Size eggSize{90, 88};
constexpr Point middle = at(0, -30);

struct Parents {
    Node& mites;
    Node& egg;
    Node& sperm;
};

/// A female and a male mite, and the gamete of each at height `gametesY`.
Parents parents(Layer& page, double gametesY) {
    return {page.picture("mites", {415, 108}, at(0, -55)),
            page.picture("ovum", eggSize, at(-154, gametesY)),
            page.picture("sperm", {51, 67}, at(154, gametesY))};
}

Node& wholeMite(Layer& page) { return page.picture("spiderClosed", {414, 181}, middle); }

struct Anatomy {
    Node& whole;
    Node& opened;
    Node& highlight;
    Nodes labels;
};

Anatomy miteAnatomy(Layer& page) {
    return {wholeMite(page),
            page.picture("spider", {438, 179}, at(9, -30)),
            page.picture("highlight", {119, 72}, at(106, -36)),
            {page.picture("receptacle", {78, 24}, at(20, 9)),
             page.picture("oviduct", {42, 39}, at(73, 18)),
             page.picture("ovary", {31, 61}, at(116, 5)),
             page.picture("reproductive-system", {142, 45}, at(56, 59))}};
}

// Three living things grow in, and their gametes rise to meet them.
Lesson c_2_1_01() {
    auto page = LearnPage::make(folder);
    const Nodes organisms{page->picture("pine", {135, 135}, at(0, -72)),
                          page->picture("people", {135, 135}, at(-140, -72)),
                          page->picture("mite", {135, 135}, at(140, -72))};
    organisms.posed({.xScale = 0.1, .yScale = 0.1, .alpha = 0.5});
    const Nodes gametes{page->picture("cones", {112, 102}, at(0, 250)),
                        page->picture("sperm_egg", {116, 88}, at(-140, 250)),
                        page->picture("sperm_egg", {116, 88}, at(140, 250)),
                        // The mite's sperm are not made by meiosis: this says so over its column's caption.
                        page->picture("sperm_by_mitosis", {116, 96}, at(140, 250))};
    // The gametes rise out of a soft edge along the top of the narration, which stays put while they rise, so
    // that they never pass under the words.
    const double edge = _BTM - 74;
    const double maskHalf = G_mask512_128.size.height / 2;
    const auto maskAt = [&](double y) { return edge + maskHalf - y; };
    for (Node& gamete : gametes) gamete.masked(G_mask512_128, {0, maskAt(_CY + 250)});

    page->script(together(scaleTo(organisms, 1).fadeIn().over(1s),
                          tween(gametes, {.y = _CY + 44, .maskY = maskAt(_CY + 44)}).over(1s)));

    return {std::move(page),
            "Meiosis, a cell division, makes people's eggs and sperm, the spores that become a pine's pollen, "
            "and this mite's eggs; her haploid mates make their sperm by mitosis.",
            "2.1.1"};
}

// An egg drops in below the female, then a sperm below the male.
Lesson c_2_1_02() {
    auto page = LearnPage::make(folder);
    const Parents pair = parents(*page, -250);
    pair.mites.hidden();

    page->script(sequence(fadeIn(pair.mites).over(400ms),
                          tween(pair.egg, {.y = _CY + 40}).over(400ms),
                          tween(pair.sperm, {.y = _CY + 40}).over(400ms)));

    return {std::move(page),
            "Gametes are sex cells, eggs from the female and sperm from the male, and the nucleus of each one "
            "holds just one set of chromosomes.",
            "2.1.2"};
}

// A band sweeps across the parents and one across their gametes; then the zygote appears.
Lesson c_2_1_03() {
    auto page = LearnPage::make(folder);
    auto& parentsBand = page->picture("bar1", {303, 39}, at(0, -99)).faded(0.25).masked(G_mask512_128);
    auto& gametesBand = page->picture("bar2", {318, 39}, at(0, -20)).faded(0.25).masked(G_mask512_128);
    const Parents pair = parents(*page, 40);
    auto& diploid = page->caption("diploid (2n)", 20, at(0, -100), black).hidden();
    auto& haploid = page->caption("haploid (n)", 20, at(0, -22), black).hidden();
    // The zygote's label lies on a band, in black, as the other two do; a little less tall than theirs, so that
    // it stays clear of the narration on a wide screen. It runs in behind the cell.
    auto& zygoteBand = page->picture("bar3", {146, 30}, at(31, 68)).hidden();
    auto& zygote = page->picture("ovum", eggSize, at(-42, 46)).scaled(0.01).hidden();
    // The zygote is drawn as the egg is: this shows it as a new cell holding the nuclei of both gametes. Its name
    // comes in at full size with its "diploid (2n)", once the cell has grown.
    auto& newCell = page->picture("zygote", eggSize, at(-42, 46)).scaled(0.01).hidden();
    auto& zygoteName = page->picture("zygote_name", {200, 88}, at(-42, 46)).hidden();
    auto& diploidAgain = page->caption("diploid (2n)", 20, at(44, 68), Color::grey(0.8)).hidden();
    auto& diploidOnBand = page->caption("diploid (2n)", 20, at(44, 68), black).hidden();

    const Pose uncovered{.maskX = _CX + 180};
    page->script(sequence(together(tween(pair.mites, {.y = _CY - 90}).over(400ms),
                                   tween({pair.egg, pair.sperm}, {.y = _CY - 20}).over(400ms)),
                          stagger(250ms, tween({parentsBand, gametesBand}, uncovered).over(750ms)),
                          stagger(250ms, fadeIn({diploid, haploid}).over(250ms)),
                          show({zygote, newCell}),
                          scaleTo({zygote, newCell}, 1).after(300ms),
                          together(fadeIn({diploidAgain, diploidOnBand, zygoteName}).over(250ms),
                                   fadeTo(zygoteBand, 0.25).over(250ms))));

    return {std::move(page),
            "In most animals, like the kangaroo, both parents are diploid (2n), with two sets of chromosomes, and "
            "their gametes are haploid (n), with one. At fertilization an egg and a sperm fuse into one new "
            "diploid cell, the zygote, which grows into a new animal.",
            "2.1.3",
            smallFont};
}

Lesson c_2_1_04() {
    auto page = LearnPage::make(folder);
    wholeMite(*page);

    page->script(hold(2s));

    return {std::move(page),
            "Nearly all of this female mite is made of somatic cells, or body cells, which are diploid and divide "
            "only by mitosis.",
            "2.1.4"};
}

// The mite opens, her ovary lights up, and the parts are named one by one.
Lesson c_2_1_04_2() {
    auto page = LearnPage::make(folder);
    const Anatomy mite = miteAnatomy(*page);
    Nodes{mite.opened, mite.highlight, mite.labels}.hidden();

    page->script(sequence(crossFade(mite.whole, mite.opened, {.out = 1s, .in = 1s}),
                          fadeIn(mite.highlight).after(500ms),
                          fadeOut(mite.highlight),
                          stagger(500ms, fadeIn(mite.labels))));

    return {std::move(page),
            "Only germ cells, like those in her ovary, go through meiosis. It turns one diploid germ cell into "
            "four haploid cells, which can become gametes.",
            "2.1.4-2"};
}

// One germ cell comes out of the ovary and fills the view.
Lesson c_2_1_04_3() {
    auto page = LearnPage::make(folder);
    const Anatomy mite = miteAnatomy(*page);
    auto& germCell = page->picture("egg", eggSize, at(108, -44)).scaled(0.4).hidden();
    // Faint, the labels that the germ cell leaves uncovered would read as broken words round it: late in
    // their fade, once they are pale, each is also covered from its middle out, so that it is wholly gone
    // by the end. Covered from the start, each bright pill would show a dark hole in its middle.
    Scripts coverings;
    for (Node& label : mite.labels) {
        constexpr double feather = 10;
        label.masked(G_mask256_256, {}, 0).maskFeather = feather;
        const Rect box = label.bounds();
        const double across = box.width() + 2 * feather + 4;
        const double down = box.height() + 2 * feather + 4;
        coverings.emplace_back(
            tween(label, {.maskScaleX = across / 256, .maskScaleY = down / 256}).after(600ms).over(400ms));
    }

    page->script(together(together(std::move(coverings)),
                          fadeTo({mite.whole, mite.opened, mite.highlight, mite.labels}, 0.1).over(1s),
                          moveTo(germCell, middle).scaleTo(2.25).fadeIn().over(1s)));

    return {std::move(page),
            "We will follow one germ cell through meiosis, which is easy to do in this mite because her cells have "
            "only four chromosomes (2n = 4).",
            "2.1.4-3"};
}

} // namespace

Chapter lifeCycleLessons() {
    return {PAGE(c_2_1_01), PAGE(c_2_1_02), PAGE(c_2_1_03), PAGE(c_2_1_04), PAGE(c_2_1_04_2), PAGE(c_2_1_04_3)};
}

} // namespace sporivex::meiosis
