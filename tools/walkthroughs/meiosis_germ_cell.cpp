// Meiosis before and after its two divisions: the mite, interphase and the gametes.

#include "walkthroughs/walkthrough.h"

namespace sporivex::probe {
namespace {

const Walkthroughs lessons{
    {"c_2_1_01", 1000ms},   {"c_2_1_02", 1200ms},   {"c_2_1_03", 2950ms},   {"c_2_1_04", 2000ms},
    {"c_2_1_04_2", 4500ms}, {"c_2_1_04_3", 1000ms}, {"c_2_1_05", 2000ms},   {"c_2_1_06", 1500ms},
    {"c_2_1_07", 1500ms},   {"c_2_1_08", 2400ms},   {"c_2_1_08_2", 5750ms}, {"c_2_1_09", 2000ms},
    {"c_2_1_09_2", 2000ms}, {"c_2_1_10", 1500ms},   {"c_2_1_38", 2000ms},   {"c_2_1_39", 2500ms},
    {"c_2_1_40", 10400ms},  {"c_2_1_41", 3900ms},
};

/// Where a place in the cell lies on the screen once the cell has grown.
Point inGrownCell(double dx, double dy) { return at(dx, dy) * 1.1 - Point{20, 10}; }
Gestures tapInCell(double dx, double dy) { return tap(inGrownCell(dx, dy)) + wait(500ms); }

const Gestures fourOrganelles = tapInCell(8, -117) + tapInCell(52, -57) + tapInCell(26, 28) + tapInCell(118, -5);
const Gestures threeStrands = tapInCell(-118, -34) + tapInCell(-75, -17) + tapInCell(-48, -58);

/// Leaves the new centrosome that far from its place at the left pole.
Gestures carryCentrosome(Point error) { return dragBy(inGrownCell(134, -55), Point{-288, 20} + error); }

const Walkthroughs activities{
    {"c_2_2_01", 1000ms, tap(at(40, -40)), {{drag(at(0, -140), at(40, -40))}}},
    {"c_2_2_02", 1000ms, tap(at(108, -44)), {{tap(at(180, -110))}}},
    {"c_2_2_03", 1000ms, tap(at(-57, -33)), {{tap(at(-200, -33))}}},
    // A copy that has moved does not count again.
    {"c_2_2_03_2", 0ms, fourOrganelles + tap(inGrownCell(103, -89)), {{fourOrganelles + tapInCell(58, -103)}}},
    {"c_2_2_04", 0ms, threeStrands + tap(inGrownCell(-6, -35)), {{threeStrands + tapInCell(-56, -5)}}},
    {"c_2_2_05", 500ms, tap(inGrownCell(149, -35)), {{tapInCell(118, -5)}}},
    {"c_2_2_05_2", 500ms, carryCentrosome({}), {{carryCentrosome({20, 0}) + carryCentrosome({0, -20})}}},
};

} // namespace
} // namespace sporivex::probe
