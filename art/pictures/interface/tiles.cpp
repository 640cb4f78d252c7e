// The tiles of the stage columns.

#include "kit/signs.h"
#include "studio/album.h"

namespace sporivex::art {
namespace {

// Both names are written out because no single rule links them: "InterphaseUp" pairs with
// "InterphaseDown", but "P1" with "P1down" and "A1" with "A1Down". The fields are filled by
// position, so swapping the first two still compiles and exchanges the pictures.
struct Tile {
    const char* lit;
    const char* plain;
    double height;
    const char* words;
};

void addColumn(Album& album, double width, double letterSize, std::initializer_list<Tile> tiles) {
    for (const Tile& one : tiles) {
        // Although one is a reference, [=] copies the whole Tile. That matters because the list's
        // array lasts only as long as the call to addColumn; the words it points to are literals
        // and stay.
        album.add(one.lit, {width, one.height}, [=](Canvas& c) { tile(c, one.words, true, letterSize); });
        album.add(one.plain, {width, one.height}, [=](Canvas& c) { tile(c, one.words, false, letterSize); });
    }
}

const Album mitosis("class/img_1_1/obj/", [](Album& album) {
    addColumn(
        album, 26, 13,
        {{"InterphaseDown", "InterphaseUp", 167, "Interphase"}, {"MitosisDown", "MitosisUp", 101, "Mitosis"}});
    addColumn(album, 39, 17,
              {{"G1Down", "G1Up", 81, "G1"},
               {"G0Down", "G0Up", 50, "G0"},
               {"SDown", "SUp", 67, "S"},
               {"G2Down", "G2Up", 80, "G2"}});
    addColumn(album, 39, 17,
              {{"PDown", "PUp", 70, "P"},
               {"MDown", "MUp", 70, "M"},
               {"ADown", "AUp", 70, "A"},
               {"TDown", "TUp", 70, "T"}});
});

const Album meiosis("class/img_2_1/obj/", [](Album& album) {
    // The heights here add up to 98 + 85 + 85 = 268, and the other columns of this album come to
    // between 267 and 269, so changing one tile's height puts its column out of step with the
    // rest.
    addColumn(album, 27, 13,
              {{"interphaseDown", "interphase", 98, "Interphase"},
               {"meiosisIDown", "meiosisI", 85, "Meiosis I"},
               {"meiosisIIDown", "meiosisII", 85, "Meiosis II"}});
    addColumn(album, 26, 13,
              {{"growthDown", "growth", 132, "Growth"}, {"synthesisDown", "synthesis", 137, "Synthesis"}});
    addColumn(album, 36, 15,
              {{"P1down", "P1", 67, "P I"},
               {"M1down", "M1", 67, "M I"},
               {"A1Down", "A1", 67, "A I"},
               {"T1Down", "T1", 67, "T I"}});
    addColumn(album, 36, 15,
              {{"P2Down", "P2", 67, "P II"},
               {"M2Down", "M2", 67, "M II"},
               {"A2Down", "A2", 67, "A II"},
               {"T2Down", "T2", 67, "T II"}});
    addColumn(album, 36, 12,
              {{"Ldown", "L", 53, "Lep"},
               {"zDown", "z", 53, "Zyg"},
               {"pDown", "p", 53, "Pach"},
               {"dpDown", "dp", 54, "Dip"},
               {"dkDown", "dk", 54, "Diak"}});
});

} // namespace
} // namespace sporivex::art
