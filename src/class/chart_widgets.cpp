/*
 * Builds columns of tiles in which one tile at most is drawn lit. Each public function only
 * supplies a table of tile heights and picture names, and `addColumn` does the stacking, the
 * choice of picture and the scaling. With their gaps and squash, the columns all come out between
 * 242 and 244 units tall, so that they match when they stand side by side.
 */
#include "class/chart_widgets.h"

#include "page/layer.h"

namespace sporivex {
namespace {

// `lit` comes before `plain` in each table; swapped, they would light every tile but the chosen
// one.
struct Tile {
    double height;
    std::string_view lit;
    std::string_view plain;
};

struct Column {
    std::string_view folder;
    double width;
    double gap = 1;
    // Vertical scale of the finished column, its gaps included. For `objTitle`, (167 + 1 + 101) *
    // 0.9 is about 242.
    double squash = 0.9;
};

constexpr std::string_view mitosisTiles = "class/img_1_1/obj/";
constexpr std::string_view meiosisTiles = "class/img_2_1/obj/";

// Stacks the tiles downward from `_TOP` in a layer of their own. The shift goes into the places of
// the tiles and not of the layer, which leaves the layer's x free for a page to slide the column.
Node& addColumn(Group& page, ColumnPlace place, const Column& column, std::initializer_list<Tile> tiles) {
    auto& stack = page.add<Layer>(LoaderSettings{std::string(column.folder)});
    double top = _TOP;
    int number = 0;
    for (const Tile& tile : tiles) {
        // A picture is placed by its centre, hence the halves: the column's right edge falls at
        // `_RHT - place.shift`, and the tiles of `objTitle` are centred 83.5 and 218.5 below
        // `_TOP` before the squash.
        stack.picture(++number == place.idx ? tile.lit : tile.plain,
                      {column.width, tile.height},
                      {_RHT - column.width / 2 - place.shift, top + tile.height / 2});
        top += tile.height + column.gap;
    }
    return stack.scaled(1, column.squash);
}

} // namespace

Node& objTitle(Group& page, ColumnPlace place) {
    return addColumn(page,
                     place,
                     {mitosisTiles, 26},
                     {{167, "InterphaseDown", "InterphaseUp"}, {101, "MitosisDown", "MitosisUp"}});
}

// The tiles here touch, with a gap of 0, so the squash makes up the common height alone: 278 *
// 0.873 is about 243. A change to a tile's height calls for a new squash.
Node& objStage(Group& page, ColumnPlace place) {
    return addColumn(
        page,
        place,
        {mitosisTiles, 39, 0, 0.873},
        {{81, "G1Down", "G1Up"}, {50, "G0Down", "G0Up"}, {67, "SDown", "SUp"}, {80, "G2Down", "G2Up"}});
}

Node& objStage2(Group& page, ColumnPlace place) {
    return addColumn(page,
                     place,
                     {mitosisTiles, 39, 0, 0.867},
                     {{70, "PDown", "PUp"}, {70, "MDown", "MUp"}, {70, "ADown", "AUp"}, {70, "TDown", "TUp"}});
}

Node& objPhase(Group& page, ColumnPlace place) {
    return addColumn(page,
                     place,
                     {meiosisTiles, 27},
                     {{98, "interphaseDown", "interphase"},
                      {85, "meiosisIDown", "meiosisI"},
                      {85, "meiosisIIDown", "meiosisII"}});
}

Node& objGrowth(Group& page, ColumnPlace place) {
    return addColumn(
        page, place, {meiosisTiles, 26}, {{132, "growthDown", "growth"}, {137, "synthesisDown", "synthesis"}});
}

Node& objMeiosis_I(Group& page, ColumnPlace place) {
    return addColumn(page,
                     place,
                     {meiosisTiles, 36},
                     {{67, "P1down", "P1"}, {67, "M1down", "M1"}, {67, "A1Down", "A1"}, {67, "T1Down", "T1"}});
}

Node& objMeiosis_II(Group& page, ColumnPlace place) {
    return addColumn(page,
                     place,
                     {meiosisTiles, 36},
                     {{67, "P2Down", "P2"}, {67, "M2Down", "M2"}, {67, "A2Down", "A2"}, {67, "T2Down", "T2"}});
}

// The last two tiles are one unit taller, which brings the column with its four gaps to 271, the
// same as the columns of the two divisions.
Node& objSubChart(Group& page, ColumnPlace place) {
    return addColumn(
        page,
        place,
        {meiosisTiles, 36},
        {{53, "Ldown", "L"}, {53, "zDown", "z"}, {53, "pDown", "p"}, {54, "dpDown", "dp"}, {54, "dkDown", "dk"}});
}

} // namespace sporivex
