/*
 * Scripts for a run of lessons and the activities that follow, entered in the shared lookup as the
 * tables are constructed. Early activities use plain offsets, and later ones convert x for the
 * widened cell while leaving y as it is. Groups of taps that lack their last target serve the
 * right answer, which adds it, and the miss, which repeats the group or taps elsewhere.
 */
#include "walkthroughs/walkthrough.h"

namespace sporivex::probe {
namespace {

const Walkthroughs lessons{
    {"c_1_1_01", 2000ms},   {"c_1_1_01_2", 1500ms}, {"c_1_1_02", 1500ms},   {"c_1_1_03", 2600ms},
    {"c_1_1_04", 5700ms},   {"c_1_1_05", 3000ms},   {"c_1_1_06", 3000ms},   {"c_1_1_07", 2400ms},
    {"c_1_1_07_2", 5750ms}, {"c_1_1_08", 2500ms},   {"c_1_1_09", 6900ms},   {"c_1_1_10", 2500ms},
    {"c_1_1_11", 2000ms},   {"c_1_1_11_2", 1200ms}, {"c_1_1_12", 2000ms},   {"c_1_1_13", 2000ms},
    {"c_1_1_14", 2000ms},   {"c_1_1_15", 2000ms},   {"c_1_1_16", 4450ms},   {"c_1_1_17", 4000ms},
    {"c_1_1_18", 7500ms},   {"c_1_1_18_2", 4750ms}, {"c_1_1_18_3", 3000ms}, {"c_1_1_19", 2500ms},
    {"c_1_1_20", 4500ms},
};

/// Where a part of the cell is on the screen once the cell has widened in G2.
Point inWideCell(double dx, double dy) { return {at(dx, dy).x * 1.05 - 10, at(dx, dy).y}; }

const Point rightHalf = at(66, -38);
// Shared by c_1_2_02, which needs 31 units to the right, and c_1_2_05, which needs 31 to the left.
// The 30-unit pull is one short for the first and the wrong way for the second; the others go
// straight down or start on the left half.
const std::vector<Miss> poorStretches{
    {dragBy(rightHalf, {30, 0})}, {dragBy(rightHalf, {0, 80})}, {drag(at(-60, -38), rightHalf)}};

const Gestures fourOrganelles = tap(at(95, -16)) + tap(at(0, -108)) + tap(at(72, -98)) + tap(at(10, 22));
const Gestures threeStrands = tap(at(-85, -38)) + tap(at(-70, -38)) + tap(at(-35, -34));
// Seven of the eight strands; c_1_2_07 finishes only with the one at (59, -39).
const Gestures sevenStrands = tap(inWideCell(-38, -42)) + tap(inWideCell(-51, -42)) + tap(inWideCell(-13, -63)) +
                              tap(inWideCell(-1, -63)) + tap(inWideCell(24, -7)) + tap(inWideCell(13, -6)) +
                              tap(inWideCell(47, -39));
const Gestures threePairs = tap(inWideCell(-49, -42)) + tap(inWideCell(-1, -62)) + tap(inWideCell(14, -6));

// Its way to (-118, -38) is 222 * 1.05 = 233.1 units left and 27 down. One miss stops 27.1 units
// short at the right height; the other is 11.1 short and 16 too low.
const Point upperCentrosome = inWideCell(104, -65);
const Point envelope = at(-56, -83);
const Point leftCentrosome = inWideCell(-108, -38);
const Point rightCentrosome = inWideCell(109, -38);

// Limits are tested from both sides: a tap on the arrow works after 2000ms but not after 1999ms,
// and in c_1_2_10 a pull of 131 works but 130 does not. In c_1_2_10_2 the 60 units downward do not
// spoil the answer, as the sideways pull is long enough.
const Walkthroughs activities{
    {"c_1_2_01", 2600ms, tap(at(142, -39)), {{tap(at(0, -39))}}},
    {"c_1_2_02", 800ms, dragBy(rightHalf, {31, 0}), poorStretches},
    {"c_1_2_03", 1000ms, fourOrganelles + tap(at(45, -23)), {{fourOrganelles * 2}}},
    {"c_1_2_03_2", 1000ms, tap(at(126, -37))},
    {"c_1_2_04", 1000ms, threeStrands + tap(at(-20, -33)), {{threeStrands * 2}}},
    {"c_1_2_05", 800ms, dragBy(rightHalf, {-31, 0}), poorStretches},
    {"c_1_2_05_2", 0ms, wait(2000ms) + tapOwnArrow(), {{wait(1999ms) + tapOwnArrow()}}},

    {"c_1_2_06", 0ms, wait(2000ms) + tapOwnArrow(), {{wait(1999ms) + tapOwnArrow()}}},
    {"c_1_2_06_2", 1000ms, tap(inWideCell(-29, 5))},
    {"c_1_2_07", 1000ms, sevenStrands + tap(inWideCell(59, -39)), {{sevenStrands * 2}}},
    {"c_1_2_07_2", 1000ms, threePairs + tap(inWideCell(60, -38)), {{threePairs + tap(inWideCell(-39, -42))}}},
    {"c_1_2_08",
     1000ms,
     drag(upperCentrosome, inWideCell(-118, -38)),
     {{dragBy(upperCentrosome, {-206, 27})}, {dragBy(upperCentrosome, {-222, 43})}}},
    // The rim's top lies at -105: a tap 4 units above it still breaks it, one 8 units above does not, nor one
    // just off the corner of its box, some 20 units from the rim.
    {"c_1_2_08_2",
     1000ms,
     tap(envelope) * 3 + tap(inWideCell(0, -109)) * 3,
     {{tap(inWideCell(0, -38)) * 6}, {tap(inWideCell(0, -113)) * 6}, {tap(inWideCell(-74, -108)) * 6}}},
    {"c_1_2_09",
     1000ms,
     tap(inWideCell(-118, -38)) + tap(inWideCell(117, -38)),
     {{tap(inWideCell(-118, -38)) * 2}}},
    {"c_1_2_10",
     600ms,
     dragBy(leftCentrosome, {131, 0}),
     {{dragBy(at(-105, -40), {130, 0})}, {dragBy(at(-100, -40), {-135, 0})}}},
    {"c_1_2_10_2",
     500ms,
     dragBy(rightCentrosome, {-131, 60}),
     {{dragBy(at(100, -40), {-130, 0})}, {dragBy(at(100, -40), {135, 0})}}},
};

} // namespace
} // namespace sporivex::probe
