/*
 * Lays out pictures for two cells side by side and for the four daughters they become, in offsets
 * passed through `at`. The tables of rows are the shared source: `daughterCell` picks its two
 * threads from the same rows that `addChromatin` lays out, so a daughter's chromatin keeps its
 * place from one scene to the next. Poles count from 0 at the far left to 3 at the far right, and
 * `threadsOfPoles` ties them to the order of those rows.
 */
#include "class/Meiosis/scenes/four_nuclei.h"

namespace sporivex::meiosis::parting {
namespace {

// Each lies midway between the bodies of its two daughters: -178 and -82 give -130, 30 and 126
// give 78.
constexpr std::array<double, 2> cellMiddles{-130, 78};
constexpr int lastEnvelopeStage = 5;

Node& addEnvelope(Layer& page, int stage, double cellMiddle) {
    return page.row("nucleusMembrane" + std::to_string(stage), {568.8, 259.2}, at(cellMiddle, -28));
}

// The order matters, since `threadsOfPoles` picks rows by index: pole 0 takes 5 and 6, the threads
// at -180 and -168.
ImageTable chromatinRows() {
    return {{"chromatin1", {42.25, 198.5}, at(40, -28)},
            {"chromatin2", {25, 189.75}, at(-92, -27)},
            {"chromatin3", {24.75, 182.75}, at(29, -29)},
            {"chromatin4", {31.5, 205.25}, at(-82, -28)},
            {"chromatin5", {42.25, 198.5}, at(128, -29)},
            {"chromatin6", {25, 189.75}, at(-180, -28)},
            {"chromatin7", {31.5, 205.25}, at(-168, -28)},
            {"chromatin8", {24.75, 182.75}, at(113, -29)}};
}

/// For each pole, where its two threads stand among the eight.
constexpr std::array<std::array<std::size_t, 2>, poleCount> threadsOfPoles{{{5, 6}, {1, 3}, {0, 2}, {4, 7}}};

// Each new cell lies on the half of the pinched cell that it was, so that the one fades into the other, and the
// last keeps clear of the stage columns beside it: a round cell as wide as the old one ran under them.
constexpr Size daughterSource{381, 418.76};

} // namespace

Nodes addToBothCells(Layer& page, std::string_view name, Size source) {
    return {page.row(name, source, at(cellMiddles[0], -30)), page.row(name, source, at(cellMiddles[1], -30))};
}

DaughterCell daughterCell(std::size_t pole) {
    constexpr std::array<double, poleCount> bodies{-178, -82, 30, 126};
    constexpr std::array<double, poleCount> nuclei{-174, -86, 34, 122};
    constexpr std::array<Point, poleCount> nucleoli{at(-156, -27), at(-69, -28), at(52, -26), at(140, -29)};
    constexpr std::array<double, poleCount> centrosomes{-215, -47, -4, 162};
    const ImageTable threads = chromatinRows();
    const auto& own = threadsOfPoles.at(pole);
    return {.body = {"27f", daughterSource, at(bodies.at(pole), -30)},
            .nucleus = {"nucleus B1", {220.8, 258.6}, at(nuclei.at(pole), -28)},
            .nucleolus = {"nucleoulus", {53.4, 53.4}, nucleoli.at(pole)},
            .centrosome = {.name = "centrioles A1",
                           .source = {45.5, 95.9},
                           .position = at(centrosomes.at(pole), -30),
                           .rotation = pole % 2 == 0 ? 180.0 : 0.0},
            .chromatin = {threads[own[0]], threads[own[1]]}};
}

// `part` chooses one member of each daughter's rows, so one loop serves bodies and nucleoli alike.
Nodes addToEachDaughter(Layer& page, Row DaughterCell::*part) {
    ImageTable rows;
    for (std::size_t pole = 0; pole < poleCount; ++pole) rows.push_back(daughterCell(pole).*part);
    return page.table(rows);
}

Nodes addDaughterCells(Layer& page) { return addToEachDaughter(page, &DaughterCell::body); }

std::array<Nodes, 2> addEnvelopeStages(Layer& page) {
    std::array<Nodes, 2> stages;
    for (std::size_t cell = 0; cell < stages.size(); ++cell) {
        // Stages count from 1 as in the picture names, so stage 1 is at index 0 of its cell's
        // nodes.
        for (int stage = 1; stage <= lastEnvelopeStage; ++stage) {
            stages.at(cell).add(addEnvelope(page, stage, cellMiddles.at(cell)).hidden());
        }
    }
    return stages;
}

Nodes addEnvelopes(Layer& page) {
    return {addEnvelope(page, lastEnvelopeStage, cellMiddles[0]),
            addEnvelope(page, lastEnvelopeStage, cellMiddles[1])};
}

// This order differs from that of the chromatin rows: the two at the far left are entries 0 and 6,
// so `threadsOfPoles` does not apply here.
Poses gatheredPoses() {
    Poses poses;
    for (const double x : {-179, 41, -81, 114, -92, 127, -167, 30}) poses.push_back({.x = _CX + x, .y = _CY - 27});
    return poses;
}

Nodes addGatheredChromatids(Layer& page) { return poseEach(addChromatids(page, Moment::atPoles), gatheredPoses()); }

Nodes addChromatin(Layer& page) { return page.table(chromatinRows()); }

// `chromatin` must hold all eight threads in the order of `chromatinRows`.
Nodes chromatinAt(std::size_t pole, const Nodes& chromatin) {
    const auto& own = threadsOfPoles.at(pole);
    return {chromatin[own[0]], chromatin[own[1]]};
}

Nodes addNucleoli(Layer& page) { return addToEachDaughter(page, &DaughterCell::nucleolus); }

Nodes addNuclearContents(Layer& page) { return {addChromatin(page), addNucleoli(page)}; }

Nodes addNucleusHitAreas(Layer& page) {
    Nodes areas;
    for (const double x : {-174, -88, 34, 121}) areas.add(page.hitCircle(at(x, -28), 30));
    return areas;
}

} // namespace sporivex::meiosis::parting
