// Charts of chromosomes.

#include "pictures/chromosomes/figures.h"
#include "pictures/chromosomes/kangaroo_genome.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

using kangaroo::From;
using kangaroo::Kind;

struct Chart {
    double longest;
    double width;
    /// From the middle of a pair to each partner.
    double spread;

    Path spine(const Kind& kind, Point top, From parent) const {
        // The mother's X stands first, as in "XY"; in every other pair the father's copy does.
        const bool isAllosome = &kind == &kangaroo::x || &kind == &kangaroo::y;
        const bool standsFirst = (parent == From::father) != isAllosome;
        return kangaroo::hanging(kind, top + Point{standsFirst ? -spread : spread, 0}, longest);
    }
    void one(Canvas& c, const Kind& kind, Point top, From parent) const {
        chromatid(c, spine(kind, top, parent), kangaroo::styleOf(kind, parent, width));
    }
    void pair(Canvas& c, const Kind& mothers, const Kind& fathers, Point top) const {
        one(c, mothers, top, From::mother);
        one(c, fathers, top, From::father);
    }
    Path outline(const Kind& kind, Point top, From parent) const {
        return chromatidOutline(spine(kind, top, parent), kangaroo::styleOf(kind, parent, width + 1));
    }
    /// One parent's chromosome of a pair lit up, and the other's in the shade, each drawn whole and opaque on a
    /// ground as dark as the shade over the stage, which reaches as far round them as a highlight's glow does and
    /// fades at its edge. Laid over the chart they look as a highlight and a sheer shade would, but nothing under
    /// them shows through, such as the other parent's highlights as one set gives way to the other.
    void light(Canvas& c, const Kind& mothers, const Kind& fathers, Point top, From parent) const {
        const bool isMothers = parent == From::mother;
        const Kind& litKind = isMothers ? mothers : fathers;
        const Kind& shadedKind = isMothers ? fathers : mothers;
        const From shadedParent = isMothers ? From::father : From::mother;
        const Path lit = outline(litKind, top, parent);
        const Path shaded = outline(shadedKind, top, shadedParent);
        constexpr Color ground = mix(palette::stageEdge, palette::stageMiddle, 0.25);
        for (const Path* each : {&lit, &shaded}) {
            c.fill(*each, ground);
            c.stroke(*each, ground, 5);
            for (int step = 1; step <= 4; ++step) c.stroke(*each, sheer(ground, 0.25), 5 + step * 1.0);
        }
        one(c, shadedKind, top, shadedParent);
        c.fill(shaded, sheer(palette::stageEdge, 0.62));
        one(c, litKind, top, parent);
        highlight(c, lit);
    }
};

void kangarooKaryotype(Canvas& c) {
    constexpr Chart chart{168, 14.5, 10.5};
    constexpr std::array columns{-202.0, -155.0, -110.0, -65.0, -18.0, 32.0, 79.0};
    for (std::size_t i = 0; i < columns.size(); ++i)
        chart.pair(c, kangaroo::kinds[i], kangaroo::kinds[i], {columns[i], -94});
    for (const double x : {148, 196}) card(c, {x - 21.5, -95.5, x + 21.5, -17}, 7);
    chart.pair(c, kangaroo::x, kangaroo::x, {148, -94});
    chart.pair(c, kangaroo::x, kangaroo::y, {196, -94});
    c.text("XX", {146, -26}, {12});
    pill(c, "or", {172, -26}, 10.5, palette::gold);
    c.text("XY", {198, -26}, {12});
    kangarooFigure(c, Rect::around({162, 38}, {114, 92}), Sex::male, Facing::left);
    pill(c, "Kangaroo\n16 chromosomes", {64, 68}, 11);
}

/// The autosomes' chart, and the allosomes' beside it, which pages show at the same scale. Its longest is as long
/// as lets the X, at its own length beside chromosome 1, hang from the same top as the autosomes within the
/// allosomes' picture, so that the X is as long beside chromosome 1 here as in every other chart of this topic.
constexpr double smallChartLongest = 102;
constexpr Chart smallChart{smallChartLongest, 13, 9};

Point autosomeTop(std::size_t index) { return {-174 + 46.0 * static_cast<double>(index), -59}; }

void autosomes(Canvas& c) {
    for (std::size_t i = 0; i < kangaroo::autosomePairs; ++i) {
        const Kind& kind = kangaroo::kinds[i];
        c.text(kind.name, autosomeTop(i) + Point{0, -8.5}, {11.5, palette::mist});
        smallChart.pair(c, kind, kind, autosomeTop(i));
    }
}

Drawing autosomesFrom(From parent) {
    return [parent](Canvas& c) {
        const auto sameTopEdge = c.at({0, -25.75});
        for (std::size_t i = 0; i < kangaroo::autosomePairs; ++i)
            smallChart.light(c, kangaroo::kinds[i], kangaroo::kinds[i], autosomeTop(i), parent);
    };
}

/// The name of the parent whose set is lit, in a picture of the lit set's size, so that it lies where it would in
/// that picture, but can be shown and hidden on its own: when the lit set changes slowly from one parent's to the
/// other's, the name changes at once, with the set that is lit at full strength.
Drawing parentOfTheSet(From parent) {
    return [parent](Canvas& c) {
        const auto sameTopEdge = c.at({0, -25.75});
        const bool isFather = parent == From::father;
        sexLabel(c, isFather ? Sex::male : Sex::female, isFather ? "From the father" : "From the mother",
                 {112, isFather ? 58.0 : 86.0}, 15);
    };
}

constexpr Chart allosomeChart{smallChartLongest, 11, 8.5};
constexpr Point allosomeTop{0, -10};

/// Another species: its likeness on the left, and its chromosomes in rows on a card.
struct Species {
    const char* figure;
    Rect figureBox;
    const char* caption;
    Rect chart;
    /// The length of each pair, and the place of its centromere.
    std::vector<std::pair<double, double>> pairs;
    /// The Y, where the last pair is XY.
    double yLength = 0;
    std::size_t perRow;
    /// Where the chromosomes of each row start, below the top of the card.
    std::vector<double> rowTops;
    double width;
};

void karyotypeOf(Canvas& c, const Species& species) {
    c.figure(species.figure, species.figureBox);
    pill(c, species.caption, {species.figureBox.centre().x, species.chart.bottom - 15}, 11);
    card(c, species.chart);

    const double step = (species.chart.width() - 8) / static_cast<double>(species.perRow);
    for (std::size_t i = 0; i < species.pairs.size(); ++i) {
        const auto [length, centromere] = species.pairs[i];
        const Point top{species.chart.left + 4 + step * (static_cast<double>(i % species.perRow) + 0.5),
                        species.chart.top + species.rowTops.at(i / species.perRow)};
        const bool isXy = species.yLength > 0 && i + 1 == species.pairs.size();
        const Kind& hue = isXy ? kangaroo::x : kangaroo::kinds[i % kangaroo::autosomePairs];
        const Banding banding{centromere, static_cast<unsigned>(i + 20), 2 + static_cast<int>(length / 10)};
        c.text(isXy ? "X Y" : std::to_string(i + 1), top + Point{0, -7},
               {10, isXy ? palette::gold : palette::mist});
        for (const double side : {-1.0, 1.0}) {
            const Point start = top + Point{side * species.width * 0.64, 0};
            const bool isY = isXy && side > 0;
            const double own = isY ? species.yLength : length;
            const Color color = isY ? kangaroo::y.light : (side < 0) != isXy ? hue.light : hue.dark;
            chromatid(c, Path::line(start, start + Point{0, own}),
                      {.color = color, .width = std::min(species.width, 3 + own * 0.22), .banding = banding});
        }
    }
}

/// From lengths in millions of base pairs.
std::vector<std::pair<double, double>> scaled(std::vector<std::pair<double, double>> pairs,
                                              double unitsPerMillion) {
    for (auto& pair : pairs) pair.first *= unitsPerMillion;
    return pairs;
}

void riceKaryotype(Canvas& c) {
    const auto pairs = scaled({{43, .39},
                               {37, .38},
                               {36, .5},
                               {35, .28},
                               {31, .41},
                               {31, .49},
                               {30, .41},
                               {28, .45},
                               {27, .16},
                               {24, .35},
                               {24, .42},
                               {23, .43}},
                              1.8);
    karyotypeOf(c, {.figure = "rice",
                    .figureBox = {-195, -98, -63, 70},
                    .caption = "Rice\n24 chromosomes",
                    .chart = {-56, -96, 195, 98},
                    .pairs = pairs,
                    .perRow = 6,
                    .rowTops = {20, 126},
                    .width = 12});
}

void humanKaryotype(Canvas& c) {
    const auto pairs =
        scaled({{248, .49}, {242, .39}, {198, .46}, {190, .26}, {182, .27}, {171, .35}, {159, .38}, {145, .31},
                {138, .31}, {134, .3},  {135, .4},  {133, .27}, {114, .17}, {107, .17}, {102, .19}, {90, .41},
                {83, .3},   {80, .24},  {59, .45},  {64, .44},  {50, .26},  {54, .28},  {156, .39}},
               0.36);
    karyotypeOf(c, {.figure = "student",
                    .figureBox = {-222, -94, -122, 66},
                    .caption = "Human\n46 chromosomes",
                    .chart = {-117, -95, 222, 95},
                    .pairs = pairs,
                    .yLength = 21,
                    .perRow = 12,
                    .rowTops = {18, 127},
                    .width = 9});
}

void horseKaryotype(Canvas& c) {
    // Thirteen pairs with two arms, then eighteen with the centromere near one end, then X and Y.
    const auto pairs =
        scaled({{188, .38}, {121, .4}, {121, .32}, {109, .28}, {97, .44}, {87, .34}, {100, .45}, {97, .33},
                {86, .36},  {85, .35}, {62, .42},  {46, .4},   {48, .38}, {95, .14}, {93, .14},  {89, .14},
                {81, .15},  {82, .15}, {63, .18},  {65, .18},  {59, .2},  {51, .2},  {55, .2},   {48, .22},
                {44, .22},  {45, .22}, {43, .22},  {47, .22},  {40, .24}, {38, .24}, {36, .24},  {128, .38}},
               0.37);
    karyotypeOf(c, {.figure = "horse",
                    .figureBox = {-231, -78, -71, 70},
                    .caption = "Horse\n64 chromosomes",
                    .chart = {-66, -103, 230, 104},
                    .pairs = pairs,
                    .yLength = 16,
                    .perRow = 11,
                    .rowTops = {17, 102, 154},
                    .width = 8});
}

/// Chromosome 1 close up, with two genes near its top.
Drawing chromosomeOne(From parent) {
    return [parent](Canvas& c) {
        ChromatidStyle style = kangaroo::styleOf(kangaroo::kinds[0], parent, 19);
        style.stretches = {{0.004, 0.034, palette::gold}, {0.05, 0.08, hex(0x4BE0C8)}};
        chromatid(c, Path::line({0, -80.5}, {0, 80}), style);
    };
}

const Album karyotypes("class/img_0_1/", [](Album& album) {
    album.add("kangaroo", {440, 192}, kangarooKaryotype);
    album.add("rice", {392, 199}, riceKaryotype);
    album.add("human", {447, 193}, humanKaryotype);
    album.add("horse", {464, 210}, horseKaryotype);

    album.add("autosomes", {409, 148.5}, autosomes);
    album.add("xx", {39, 46}, [](Canvas& c) { smallChart.pair(c, kangaroo::x, kangaroo::x, {0, -21}); });
    album.add("xy", {37, 47}, [](Canvas& c) { smallChart.pair(c, kangaroo::x, kangaroo::y, {0, -21}); });
    album.add("male-copy", {409, 200}, autosomesFrom(From::father));
    album.add("female-copy", {409, 200}, autosomesFrom(From::mother));
    album.add("fromFatherName", {409, 200}, parentOfTheSet(From::father));
    album.add("fromMotherName", {409, 200}, parentOfTheSet(From::mother));
    const Size allosomeBox = quarter(153, 207);
    album.add("allosomes", allosomeBox, [](Canvas& c) {
        c.text("X", {-8.5, -18.5}, {11.5, palette::mist});
        c.text("Y", {8.5, -18.5}, {11.5, palette::mist});
        allosomeChart.pair(c, kangaroo::x, kangaroo::y, allosomeTop);
    });
    album.add("allosomesMale", allosomeBox,
              [](Canvas& c) { allosomeChart.light(c, kangaroo::x, kangaroo::y, allosomeTop, From::father); });
    album.add("allosomesFemale", allosomeBox,
              [](Canvas& c) { allosomeChart.light(c, kangaroo::x, kangaroo::y, allosomeTop, From::mother); });

    album.add("chromosomeSilhpouette", {56.7, 173.5},
              [](Canvas& c) { c.fill(Path::box(c.box(), 10), sheer(palette::panel, 0.45)); });
    album.add("Lociboy", {20.7, 162}, chromosomeOne(From::father));
    album.add("Locigirl", {20.7, 162}, chromosomeOne(From::mother));
});

} // namespace
} // namespace sporivex::art
