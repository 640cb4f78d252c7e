// A plant cell marks where it will divide, and later builds a wall there.

#include "kit/cell.h"
#include "kit/chromosome.h"
#include "kit/plant.h"
#include "kit/signs.h"
#include "kit/spindle.h"
#include "studio/album.h"

#include <algorithm>
#include <cmath>

namespace sporivex::art {
namespace {

constexpr Rect preprophaseCell = Rect::around({}, {168, 244});
constexpr Color cellSap = hex(0xA5D8EE);
constexpr Color sapEdge = darker(cellSap, 0.3);

/// Where the nucleus waits against the wall at first, in the cell's coordinates, and how far its coat
/// of cytoplasm reaches.
constexpr Point restingNucleus{22, 82};
constexpr double pocketRadius = 34;

/// The bridges of cytoplasm that cross the vacuole and meet in the middle. The first runs from the
/// nucleus at the wall to the middle, the way the nucleus travels. While the nucleus lies at the wall, a
/// pocket of cytoplasm holds it there, clear of the sap: `pocket` is how much of it is left, from 1 to none at 0,
/// as it sinks back into the cytoplasm that lines the wall below.
std::vector<Path> cytoplasmBridges(double pocket) {
    const auto taper = [](double ends, double middle) {
        return [=](double t) { return middle + (ends - middle) * std::pow(2 * t - 1, 2); };
    };
    // From the cytoplasm that lines the wall below the nucleus.
    std::vector<Path> bridges{Path::bowed(restingNucleus + Point{1.5, 26}, {0, 0}, 6).tube(taper(22, 11)),
                              Path::bowed({0, 0}, {-52, -104}, 6).tube(taper(17, 8)),
                              Path::bowed({0, 0}, {66, -34}, -4).tube(taper(16, 7.5)),
                              Path::bowed({0, 0}, {-66, 40}, 5).tube(taper(16, 7.5)), Path::circle({}, 19)};
    if (pocket > 0) {
        const Point lining = restingNucleus + Point{0, 24};
        Points outline;
        for (const Point offset : {Point{-pocketRadius, 6},
                                   {-21, -25},
                                   {0, -pocketRadius + 3},
                                   {21, -25},
                                   {pocketRadius, 6},
                                   {28, 32},
                                   {-28, 32}}) {
            const Point place = restingNucleus + offset;
            const Point out = place - lining;
            outline.push_back(lining + Point{out.x * std::sqrt(pocket), out.y * pocket});
        }
        bridges.push_back(Path::blob(outline));
    }
    return bridges;
}

constexpr Rect sapBox{-61, -99, 61, 100};

/// One great vacuole fills the cell; the bridges lie over it, each edged with the vacuole's membrane,
/// so that the sap shows as lobes between them.
void strandedVacuole(Canvas& c, double pocket) {
    const Path sap = Path::box(sapBox, 20);
    vacuole(c, sap);
    const std::vector<Path> bridges = cytoplasmBridges(pocket);
    {
        const auto inside = c.clippedTo(sap);
        for (const Path& bridge : bridges) c.glow(bridge, hex(0x4AA3D8, 0.5), 6);
        for (const Path& bridge : bridges) c.stroke(bridge, sapEdge, 1.8);
    }
    const Paint cytoplasm = Paint::lit(preprophaseCell, lighter(plantCytoplasm, 0.4), darker(plantCytoplasm, 0.04));
    {
        // Within the membrane that lines the wall.
        const auto inside = c.clippedTo(Path::box({-72, -110, 72, 110}, 10));
        for (const Path& bridge : bridges) c.fill(bridge, cytoplasm);
    }
    // Granules streaming along the bridges.
    Random random(8);
    for (int i = 0; i < 260; ++i) {
        const Point place = random.within(Rect::around({}, {122, 199}));
        const bool onBridge = std::any_of(bridges.begin(), bridges.end(),
                                          [place](const Path& bridge) { return bridge.contains(place); });
        if (onBridge && sap.contains(place)) c.fill(Path::circle(place, 0.55), sheer(darker(plantWall), 0.3));
    }
}

/// The cell of the preprophase pages: its nucleus lies apart, so the cell leaves room for it at the wall.
void labelledPlantCell(Canvas& c, double pocket = 1) {
    walledCell(c, preprophaseCell);
    strandedVacuole(c, pocket);
    for (const Point place : {Point{-30, -106.5}, {22, -106.5}, {-32, 106.5}}) chloroplast(c, place, 20);
    // None lies where the preprophase band will meet the membrane, across the middle.
    for (const Point place : {Point{-68.5, -62}, {-68.5, -30}, {68.5, -64}, {68, 52}})
        chloroplast(c, place, 20, 90);
    chloroplast(c, {58, -97}, 20, 45);
    chloroplast(c, {-61, 96}, 20, 50);
    chloroplast(c, {64, 98}, 20, -58);
    mitochondrion(c, {-63, -98}, 18, -50);
    mitochondrion(c, {-68.5, 70}, 17, 90);
    mitochondrion(c, {68.5, 18}, 17, -90);
    label(c, "Vacuole", {16, -76}, {{36, -58}});
}

/// Laid over the cell once its nucleus has left the wall: the sap fills the pocket that held it, and only
/// the bridge it travelled along is left. Elsewhere it is the cell itself, so it shows nowhere else: it reaches
/// well past the glow about the pocket, so that its edge lies where the two are alike. With a
/// share of the `pocket` left, it is one of the pictures that show the pocket sinking away in turn.
Drawing refilledPocket(double pocket = 0) {
    return [=](Canvas& c) {
        const auto inSap = c.clippedTo(Path::box(sapBox, 20));
        const auto nearPocket = c.clippedTo(Path::circle(restingNucleus, pocketRadius + 24));
        labelledPlantCell(c, pocket);
    };
}

/// The nucleus takes a coat of cytoplasm with it.
void travellingNucleus(Canvas& c) {
    c.fill(Path::circle({}, 48), lighter(plantCytoplasm, 0.25));
    plantNucleus(c, {}, 43);
}

/// The same cytoplasm as the bridges, edged like them with the vacuole's membrane where it crosses the
/// sap. It stops where the cytoplasm along the wall begins, so that it hides nothing there. Thickest
/// where it meets the wall and the nucleus, which shows through a hole in it.
void cytoplasmSheet(Canvas& c) {
    const auto sheet = c.sheet();
    const Paint cytoplasm =
        Paint::lit(Rect::around({}, {146, 244}), lighter(plantCytoplasm, 0.4), darker(plantCytoplasm, 0.04));
    for (const double side : {-1.0, 1.0}) {
        const Path half = Path::line({side * 22, 0}, {side * 65, 0}).tube([](double t) {
            return 12.5 + 4.4 * std::pow(2 * t - 1, 2);
        });
        c.fill(half, cytoplasm);
        const auto overSap = c.clippedTo(Path::box({-61, -9, 61, 9}));
        c.stroke(half, sapEdge, 1.8);
    }
    Random random(6);
    for (int i = 0; i < 70; ++i)
        c.fill(Path::circle(random.within(Rect::around({}, {146, 10})), 0.55), sheer(darker(plantWall), 0.3));
    c.erase(Path::circle({}, 28.2));
}

/// Microtubules that steer vesicles to the growing edge of the plate.
void guideFibers(Canvas& c, std::initializer_list<double> places) {
    for (const double x : places) {
        fiber(c, Path::bowed({x * 0.7, -17}, {x * 0.7, 17}, -x * 0.3), 0.8, lighter(palette::microtubule, 0.15));
    }
}

void wallVesicles(Canvas& c, const Points& places) {
    for (const Point place : places) vesicle(c, place, 2.7, plantWall);
}

void gatheringVesicles(Canvas& c) {
    guideFibers(c, {-21, -14, -7, 0, 7, 14, 21});
    wallVesicles(c, {{-21, 0.5},
                     {-14, -1},
                     {-7, 1},
                     {0, -0.5},
                     {7, 0.8},
                     {14, -0.8},
                     {21, 0.4},
                     {-12, -10},
                     {6, 10},
                     {18, -9},
                     {-19, 9}});
}

void growingPlate(Canvas& c) {
    guideFibers(c, {-39, -33, -27, 27, 33, 39});
    const Path plate = Path::line({-28, 0}, {28, 0}).tube([](double t) {
        return (5.6 + 0.6 * std::cos(t * 44)) * std::sqrt(1 - std::pow(2 * t - 1, 16));
    });
    c.shape(plate, lighter(plantWall, 0.15), darker(plantWall), 0.8);
    wallVesicles(c, {{-32, 0}, {32, 0}, {-39, 1}, {39, -1}, {-30, -9}, {30, 9}});
}

/// A daughter nucleus as its chromosomes unwind: the chromatin has spread out into fine threads that
/// can no longer be told apart, so the picture serves after mitosis and after meiosis I alike.
void unwindingNucleus(Canvas& c, double radius) {
    const auto scope = c.at({}, 0, radius / 40);
    nucleus(c, Path::circle({}, 38), {.thickness = 4, .pores = 10});
    const Color chromatinColor = mix(palette::purple, palette::darkPurple, 0.3);
    // Loose threads that loop about and across one another, filling the nucleus evenly.
    Random random(11);
    for (int i = 0; i < 8; ++i) {
        const Point middle = polar(i == 0 ? 0 : random.between(13, 19), i * 51.4 + random.between(-10, 10));
        const double phase = random.between(0, 360);
        const auto loop = c.at(middle, random.between(0, 360));
        const Path thread = Path::trace([&](double t) {
            return Point{10 * polar(1, t * 504 + phase).x, 7 * polar(1, t * 684 + phase * 0.7).y};
        });
        chromatin(c, thread,
                  {.color = sheer(chromatinColor, 0.55), .width = 3.2, .thread = 1, .pitch = 3.2, .seed = 20U + i});
    }
    nucleolus(c, {14, 6}, 8);
}

constexpr Rect dividingCell{-53, -65, 53, 65};
constexpr double wallThickness = 5;

void oneCell(Canvas& c) { walledCell(c, dividingCell, wallThickness); }

void twoCells(Canvas& c) { dividedCell(c, dividingCell, wallThickness); }

Drawing cellPlateStage(const char* caption, const Drawing& walls, const Drawing& middle = {}) {
    return [=](Canvas& c) {
        c.text(caption, {0, 66}, {11});
        const auto scope = c.at({0, -8});
        walls(c);
        for (const double side : {-1.0, 1.0}) {
            const auto half = c.at({0, side * 35}, 0, {side, side});
            unwindingNucleus(c, 18);
            vacuole(c, Path::blob({{-33, -9}, {-24, -2}, {-23, 12}, {-31, 20}, {-42, 16}, {-43, 0}}));
            chloroplast(c, {33, 14}, 16, -35);
            chloroplast(c, {37, -7}, 16, 80);
        }
        if (middle) middle(c);
    };
}

const Album preprophase("class/img_1_1/", [](Album& album) {
    album.add("cellBase", quarter(673, 977), [](Canvas& c) { labelledPlantCell(c); });
    album.add("cellBase refilled", quarter(673, 977), refilledPocket());
    // As many as the pages step through, the first nearly the whole pocket, the last nearly none.
    constexpr int pocketSteps = 8;
    for (int step = 1; step <= pocketSteps; ++step) {
        album.add("cellBase refilled " + std::to_string(step), quarter(673, 977),
                  refilledPocket(1 - static_cast<double>(step) / (pocketSteps + 1)));
    }
    album.add("nucleus3", quarter(423, 423), travellingNucleus);
    album.add("New Cell Membrane", quarter(636, 70), cytoplasmSheet);
    for (int stage = 1; stage <= 4; ++stage) {
        // Each is laid over those before it, so it adds only its own microtubule.
        album.add("bond" + std::to_string(stage), quarter(636, 32),
                  [stage](Canvas& c) { preprophaseBand(c, 155, stage, stage - 1); });
    }
});

const Album cellPlate("class/img_2_1/", [](Album& album) {
    album.add("30a", quarter(444, 588), cellPlateStage("Vesicles gather", oneCell, gatheringVesicles));
    album.add("30b", quarter(444, 588), cellPlateStage("Cell plate grows", oneCell, growingPlate));
    album.add("30c", quarter(444, 588), cellPlateStage("New cell wall", twoCells));
    album.add("arrow", quarter(105, 175), [](Canvas& c) { arrow(c, Path::line({-8, -8}, {11.5, -8}), 7); });
});

} // namespace
} // namespace sporivex::art
