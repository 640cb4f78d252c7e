/*
 * Scripts for a run of lessons and the activities after them, registered by page name during
 * construction. Places inside the cell go through a conversion that widens x by 1.05, shifts it by
 * 10 and rounds it, while the furrow handles and a few other places use plain offsets. Many misses
 * stop one unit short of a right answer, so a change to the conversion or to a distance can turn
 * one into the other.
 */
#include "walkthroughs/walkthrough.h"

#include <cmath>

namespace sporivex::probe {
namespace {

const Walkthroughs lessons{
    {"c_1_1_21", 2000ms},   {"c_1_1_21_2", 2500ms}, {"c_1_1_22", 2000ms},   {"c_1_1_22_2", 3000ms},
    {"c_1_1_23", 3000ms},   {"c_1_1_23_2", 8000ms}, {"c_1_1_24", 2000ms},   {"c_1_1_24_2", 2000ms},
    {"c_1_1_24_3", 2000ms}, {"c_1_1_24_4", 2400ms}, {"c_1_1_25", 3000ms},   {"c_1_1_25_2", 2500ms},
    {"c_1_1_26", 3000ms},   {"c_1_1_26_2", 3000ms}, {"c_1_1_26_3", 2000ms}, {"c_1_1_27", 5500ms},
    {"c_1_1_27_2", 1500ms}, {"c_1_1_27_3", 3000ms}, {"c_1_1_28", 4500ms},   {"c_1_1_28_2", 2500ms},
    {"c_1_1_28_3", 3500ms}, {"c_1_1_29", 2000ms},   {"c_1_1_29_2", 2000ms}, {"c_1_1_30", 4000ms},
};

/// Where a place in the stretched cell lies on the screen, to the nearest unit.
Point inCell(double dx, double dy) { return {std::round((_CX + dx) * 1.05 - 10), _CY + dy}; }

const Point leftPole = inCell(-142, -37);
const Point rightPole = inCell(113, -37);
// Not passed through `inCell`: the furrow ends are given as they lie on the screen.
const Point topOfFurrow = at(-20, -120);
const Point bottomOfFurrow = at(-20, 56);

// The moves are screen units, applied after the widening. The first starts 9 * 1.05 = 9.45 right
// of the middle, and -19 leaves it at -9.55, close to the column at -10 that c_1_2_13 taps.
Gestures lineUpAllButPink() {
    return dragBy(inCell(9, -110), {-19, 0}) + dragBy(inCell(-16, 10), {6, 0}) + dragBy(inCell(-51, 45), {41, 30});
}
// From 34 * 1.05 = 35.7, the right -44 ends at -8.3, while the misses end at -15.3 and -3.3.
Gestures dragPink(double dx) { return dragBy(inCell(34, -70), {dx, 0}); }

// Takes offsets within the cell, not screen places; a place already converted would be widened
// twice.
Gestures tapAll(std::initializer_list<Point> offsets) {
    Gestures all;
    for (const Point offset : offsets) all = all + tap(inCell(offset.x, offset.y));
    return all;
}

// In c_1_2_16_2 the top handle must go 76 units down, and 75 from each end does not add up.
// Passing that distance is not enough either: the last miss reaches 90 but lets go at 20.
const Walkthroughs activities{
    {"c_1_2_11",
     600ms,
     wait(500ms) + dragBy(leftPole, {121, 0}),
     {{dragBy(leftPole, {120, 0})}, {dragBy(rightPole, {-150, 0})}}},
    {"c_1_2_11_2",
     600ms,
     dragBy(rightPole, {-121, 0}),
     {{dragBy(rightPole, {-120, 0})}, {dragBy(rightPole, {121, 0})}}},
    {"c_1_2_12", 600ms, lineUpAllButPink() + dragPink(-44), {{lineUpAllButPink() + dragPink(-51) + dragPink(-39)}}},
    {"c_1_2_13", 600ms, tapAll({{-10, -110}, {-10, -52}, {-10, -3}, {-10, 50}}), {{tap(inCell(-10, -110)) * 4}}},
    {"c_1_2_14", 1200ms, (tap(leftPole) + wait(300ms) + tap(rightPole)) * 4, {{tap(leftPole) * 8}}},
    {"c_1_2_14_2", 1200ms, tap(leftPole) * 4 + tap(rightPole) * 4},
    {"c_1_2_15", 3000ms, wait(750ms) + tap(at(0, -30))},
    {"c_1_2_15_2", 600ms, tapAll({{-87, -31}, {57, -31}}), {{tap(inCell(-87, -31)) * 2 + tap(rightPole)}}},
    {"c_1_2_15_3",
     600ms,
     tapAll({{-109, -30}, {-96, -30}, {-78, -30}, {-65, -30}, {33, -30}, {47, -30}, {65, -30}, {79, -30}}),
     {{tap(inCell(-109, -30)) * 8}}},
    {"c_1_2_16", 2000ms, wait(1000ms) + tap(inCell(-10, -31)), {{wait(1000ms) + tap(at(60, -31))}}},
    {"c_1_2_16_2",
     700ms,
     wait(500ms) + dragBy(topOfFurrow, {0, 76}),
     {{dragBy(topOfFurrow, {0, 75}) + dragBy(bottomOfFurrow, {0, -75})},
      {dragBy(bottomOfFurrow, {0, 80})},
      {press(topOfFurrow) + move(at(-20, -30)) + release(at(-20, -100))}}},
    {"c_1_2_16_3", 700ms},
};

} // namespace
} // namespace sporivex::probe
