// Meiosis from leptotene to anaphase I.

#include "walkthroughs/walkthrough.h"

namespace sporivex::probe {
namespace {

// These times run from `play`, as the rows hold no gestures to count from.
const Walkthroughs lessons{
    {"c_2_1_11", 3550ms},   {"c_2_1_12", 2200ms},   {"c_2_1_13", 2000ms},   {"c_2_1_14", 2000ms},
    {"c_2_1_14_2", 2000ms}, {"c_2_1_15", 2000ms},   {"c_2_1_15_2", 2000ms}, {"c_2_1_16", 3000ms},
    {"c_2_1_17", 1500ms},   {"c_2_1_18", 2000ms},   {"c_2_1_19", 2000ms},   {"c_2_1_19_2", 3000ms},
    {"c_2_1_20", 2500ms},   {"c_2_1_21", 2000ms},   {"c_2_1_21_2", 2500ms}, {"c_2_1_22", 2000ms},
    {"c_2_1_22_2", 3000ms}, {"c_2_1_23", 2750ms},   {"c_2_1_23_2", 8000ms}, {"c_2_1_24", 3500ms},
    {"c_2_1_25", 2500ms},   {"c_2_1_25_2", 4500ms}, {"c_2_1_26", 500ms},    {"c_2_1_26_2", 2000ms},
};

// The plain pair serves up to c_2_2_14_2. From c_2_2_15 on the handles lie 10 units further out,
// at -178 and 137, so a drag there has to start from the stretched pair.
const Point leftMtoc = at(-168, -35);
const Point rightMtoc = at(127, -35);
const Point leftMtocStretched = at(-178, -35);
const Point rightMtocStretched = at(137, -35);
// The complete answer to both c_2_2_08 and c_2_2_11; their misses tap the first complex twice
// instead.
const Gestures tapBothComplexes = tap(at(9, -20)) + tap(at(-72, -9));
// Moves the lower tetrad 48 units to the right. The misses of c_2_2_16 include it too, so that
// only the upper tetrad is left wrong.
const Gestures lineUpLowerTetrad = drag(at(-79, 25), at(-31, 25));

// The drag misses are wrong in different ways. In c_2_2_10 one drop is 40 units short, one lands
// on the target of c_2_2_10_2, and one carries the other piece to the right place. In c_2_2_14 the
// pull needs 148 units, from -168 to -20, and the miss makes 130. In c_2_2_16 one miss moves the
// upper tetrad 28 units instead of 38, and the other moves it the full 38 but 29 units too low. In
// c_2_2_17 four taps on one side equal the right total and still do not finish the page.
const Walkthroughs activities{
    {"c_2_2_06", 1500ms, wait(2s) + tap(at(70, -60)), {{tap(at(-77, -33))}}},
    {"c_2_2_06_2",
     0ms,
     tap(at(-83, -34)) + tap(at(-40, -17)) + tap(at(0, -66)) + tap(at(44, -32)),
     // Both strands of one color count once.
     {{tap(at(-83, -34)) + tap(at(-69, -46)) + tap(at(29, -35)) + tap(at(44, -32))}}},
    {"c_2_2_07",
     500ms,
     drag(at(-3, -63), at(-76, -36)),
     {{drag(at(-3, -63), at(-56, -36))}, {drag(at(-3, -63), at(37, -31))}}},
    {"c_2_2_07_2", 500ms, drag(at(-27, -4), at(37, -31)), {{drag(at(-27, -4), at(17, -31))}}},
    {"c_2_2_08", 500ms, tapBothComplexes, {{tap(at(9, -20)) * 2}}},
    {"c_2_2_09", 1000ms, tap(at(-86, -32)) + tap(at(25, -46)), {{tap(at(-86, -32)) + tap(at(-58, -32))}}},
    {"c_2_2_10",
     250ms,
     drag(at(93, -49), at(-82, -119)),
     {{drag(at(93, -49), at(-42, -119))}, {drag(at(93, -49), at(-83, 54))}, {drag(at(110, -11), at(-82, -119))}}},
    {"c_2_2_10_2",
     250ms,
     drag(at(110, -11), at(-83, 54)),
     {{drag(at(110, -11), at(-83, 14))}, {drag(at(-79, -141), at(-83, 54))}}},
    {"c_2_2_11", 1000ms, tapBothComplexes, {{tap(at(9, -20)) * 2}}},
    {"c_2_2_12", 1000ms, tap(at(-92, -89)) * 5, {{tap(at(40, -33)) * 5}}},
    {"c_2_2_12_2", 1000ms, tap(at(-62, 16)) * 3, {{tap(at(-58, -32)) * 3}}},
    {"c_2_2_13", 1000ms, tap(at(-174, -35)) + tap(at(129, -35)), {{tap(at(-174, -35)) * 2}}},
    {"c_2_2_14", 600ms, wait(500ms) + drag(leftMtoc, at(-20, -35)), {{dragBy(leftMtoc, {130, 0})}}},
    {"c_2_2_14_2", 1000ms, drag(rightMtoc, at(-20, -35)), {{dragBy(rightMtoc, {-125, 0})}}},
    {"c_2_2_15", 1000ms, drag(leftMtocStretched, at(5, -100)), {{dragBy(leftMtocStretched, {140, -60})}}},
    {"c_2_2_15_2", 1000ms, drag(rightMtocStretched, at(18, -100)), {{dragBy(rightMtocStretched, {-105, -60})}}},
    {"c_2_2_15_3", 1000ms, drag(leftMtocStretched, at(-79, 23)), {{dragBy(leftMtocStretched, {83, 60})}}},
    {"c_2_2_15_4", 1000ms, drag(rightMtocStretched, at(-56, 23)), {{dragBy(rightMtocStretched, {-142, 60})}}},
    {"c_2_2_16",
     1000ms,
     wait(1s) + lineUpLowerTetrad + drag(at(31, -94), at(-7, -94)),
     {{lineUpLowerTetrad + drag(at(5, -94), at(-23, -95))}, {lineUpLowerTetrad + drag(at(5, -94), at(-33, -65))}}},
    {"c_2_2_17",
     1000ms,
     wait(500ms) + (tap(leftMtocStretched) + tap(rightMtocStretched)) * 2,
     {{tap(leftMtocStretched) * 4}}},
};

} // namespace
} // namespace sporivex::probe
