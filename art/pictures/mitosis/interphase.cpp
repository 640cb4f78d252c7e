// The mite, the names of the parts of its cell, and the cells that have stopped dividing.

#include "kit/signs.h"
#include "pictures/shared/cell.h"
#include "pictures/shared/mitosis_genome.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

/// She stands upright, between the nucleus that flies out and the stage chart.
void miteOnLeaf(Canvas& c) {
    const auto page = c.onPage({120, -16});
    c.figure("bean_leaf", Rect::around({120, -37}, {450, 240}));
    {
        // Smaller about the ring, which stays on the same spot of her body, so that the tips of her right legs
        // keep a margin of about ten units from the stage chart, which stands at the same place on every screen.
        const auto upright = c.at({120.5, -46.5}, 90, 0.72);
        c.figure("mite", Rect::around({}, {174, 145}));
    }
    // Where the cell comes from, and where the activity takes its tap: at the middle of the place that
    // takes it, so that a tap anywhere on the ring counts.
    const Path ring = Path::circle({140, -40}, 9.5);
    c.stroke(ring, palette::ink, 4);
    c.stroke(ring, white, 2.4);
    pill(c, "Spider mite", {116, 54}, 11);
}

/// Low in its box, so that the cell and the mite both stay in view, with a beam back to the cell's own nucleus.
void miteNucleus(Canvas& c) {
    constexpr Point centre{-8, 32};
    const Path outline = Path::circle(centre, 66);
    const Path beam = Path::polygon({{-103, -58}, centre + polar(66, -66), centre + polar(66, 152), {-103, -24}});
    c.fill(beam,
           Paint::linear({-103, -41}, {-50, 2}, {sheer(palette::envelope, 0), sheer(palette::envelope, 0.6)}));
    c.shadow(outline.offset(-2), 3);
    nucleus(c, outline, {.thickness = 4, .pores = 14});
    {
        const auto inside = c.at(centre, 0, 0.66);
        const std::vector<std::pair<mite::Chromosome, Points>> threads{
            {mite::darkPurple, {{-30, -76}, {-58, -54}, {-52, -24}, {-76, 2}, {-68, 36}, {-48, 48}}},
            {mite::purple, {{4, -80}, {-16, -50}, {-6, -22}, {-30, 4}, {-20, 36}, {-32, 72}}},
            {mite::darkPink, {{34, -74}, {24, -48}, {50, -40}, {72, -36}, {76, -4}}},
            {mite::pink, {{4, 22}, {10, 52}, {8, 74}, {38, 72}, {62, 48}}}};
        for (const auto& [chromosome, course] : threads)
            chromatin(c, Path::curve(course), chromosome.chromatin(1.3));
        nucleolus(c, {38, 8}, 17);
    }
    pill(c, "Nucleus", centre + Point{-64, 59}, 11);
}

Path slimPill(std::string_view words, Point centre, double size) {
    return Path::capsule(centre, {Canvas::textWidth(words, {size, palette::ink}) + size * 0.82, 12.2});
}

/// The words of a label, for a box too tight for the usual pill.
void slimWords(Canvas& c, std::string_view words, Point centre, double size = 10) {
    c.shape(slimPill(words, centre, size), white, sheer(palette::ink, 0.45), 0.5);
    c.text(words, centre - Point{0, 0.3}, {size, palette::ink});
}

void slimLabel(Canvas& c, std::string_view words, Point centre, Point part, double size = 10) {
    leader(c, centre, part);
    slimWords(c, words, centre, size);
}

constexpr double cellScale = 0.8;

/// All three places are on the page: of the picture, of its words, and of the part they name.
Drawing naming(Point picture, const char* words, Point centre, Point part, double size = 10) {
    return [=](Canvas& c) {
        const auto page = c.onPage(picture, cellScale);
        slimLabel(c, words, centre, part, size);
    };
}

// The nucleus's label stands in a box that reaches down only to the top of the envelope, which is named too:
// its leader is a picture of its own, under the label, that goes on to a point plainly inside the nucleus.
constexpr Point nucleusLabelPicture{-102, -108};
constexpr Point nucleusWords{-77, -109.5};
constexpr Point nucleusLeaderPicture{-52, -98};
constexpr Size nucleusLeaderBox{44, 28};

void nucleusLabel(Canvas& c) {
    const auto page = c.onPage(nucleusLabelPicture, cellScale);
    slimWords(c, "Nucleus", nucleusWords);
}

void nucleusLeader(Canvas& c) {
    const auto page = c.onPage(nucleusLeaderPicture);
    leader(c, nucleusWords, {-38, -91});
    // Nothing under the words, which fade in over it.
    c.erase(slimPill("Nucleus", nucleusWords, 10));
}

void chromosomesLabel(Canvas& c) {
    const auto page = c.onPage({-35, 32}, cellScale);
    brace(c, {-91, 1.2}, {-14, 1.2}, 7, palette::ink, 1.1);
    slimLabel(c, "Chromosomes", {-52.5, 57.4}, {-52.5, 8.4});
}

/// From each organ down to its cells.
void zoomBeams(Canvas& c) {
    for (const auto& [x, spread] : {std::pair(-74.0, 63.0), std::pair(74.0, 52.0)}) {
        c.fill(Path::polygon({{x, -54}, {x + spread, 55}, {x - spread, 55}}),
               Paint::linear({0, -54}, {0, 55}, {sheer(white, 0.5), sheer(white, 0.26), sheer(white, 0)}));
    }
}

Drawing organ(const char* figure) {
    return [=](Canvas& c) { c.figure(figure, c.box(1)); };
}

Drawing namedCells(const char* figure, const char* words) {
    return [=](Canvas& c) {
        const Rect box = c.box();
        c.figure(figure, {box.left, box.top, box.right, box.bottom - 15});
        pill(c, words, {0, box.bottom - 7.6}, 10);
    };
}

const Album interphase("class/img_1_1/", [](Album& album) {
    album.add("mite", {456, 288}, miteOnLeaf);
    album.add("nucleus", {207, 207}, miteNucleus);

    album.add("molecularmembrane", quarter(401, 106),
              naming({-123, 27}, "Nuclear envelope", {-123.2, 31}, {-85.4, 18.8}, 9));
    album.add("chromosomes", quarter(629, 318), chromosomesLabel);
    album.add("cellularmembrane", quarter(634, 108),
              naming({107, -112}, "Cell membrane", {131, -116}, {79.5, -120}));
    album.add("nucleus2", quarter(664, 71), nucleusLabel);
    album.add("nucleusLeader", nucleusLeaderBox, nucleusLeader);

    album.add("golgiLabel", quarter(294, 305), naming({120, 22}, "Golgi body", {120, 45}, {96, -6.1}));
    album.add("mitochondriumLabel", quarter(752, 71),
              naming({-80, -105}, "Mitochondrion", {-116, -105.6}, {-9, -109.5}));
    album.add("proteinLabel", quarter(362, 66), naming({110, -108}, "Protein", {124.5, -108}, {76.3, -103.9}));
    album.add("rerLabel", quarter(127, 209), naming({30, 47}, "RER", {30, 61}, {21, 28.4}, 9.2));
    album.add("SERLabel", quarter(526, 64), naming({120, -72}, "SER", {158, -72}, {69.8, -68.2}));

    album.add("greyBkg", {278, 110}, zoomBeams);
    album.add("brain", {120, 120}, organ("brain"));
    album.add("heart", {120, 120}, organ("heart"));
    album.add("neurone", {115, 70}, namedCells("neuron", "Nerve cell"));
    album.add("heartCell", {81, 65}, namedCells("heart_muscle", "Heart muscle"));
});

} // namespace
} // namespace sporivex::art
