#include "walkthroughs/walkthrough.h"

namespace sporivex::probe {
namespace {

const Walkthroughs lessons{
    {"c_3_1_01", 2250ms},   {"c_3_1_02", 7000ms},   {"c_3_1_03", 2500ms},   {"c_3_1_04", 2800ms},
    {"c_3_1_05", 2500ms},   {"c_3_1_06", 2500ms},   {"c_3_1_06_2", 3000ms}, {"c_3_1_07", 1300ms},
    {"c_3_1_08", 2100ms},   {"c_3_1_09", 3700ms},   {"c_3_1_10", 3300ms},   {"c_3_1_11", 3700ms},
    {"c_3_1_12", 2100ms},   {"c_3_1_12_2", 1300ms}, {"c_3_1_13", 1500ms},   {"c_3_1_13_2", 2000ms},
    {"c_3_1_14", 2500ms},   {"c_3_1_15", 1500ms},   {"c_3_1_16", 1500ms},   {"c_3_1_16_2", 3000ms},
    {"c_3_1_16_3", 2500ms}, {"c_3_1_17", 2500ms},   {"c_3_1_18", 3000ms},   {"c_3_1_18_2", 2460ms},
    {"c_3_1_18_3", 1100ms}, {"c_3_1_19", 2300ms},
};

/// Where a place of the close view of two cells is on the screen.
constexpr Point closeUp(double dx, double dy) { return at(dx, dy) * 1.2 - Point{55, 25}; }

Gestures up(Point from, double distance) { return dragBy(from, {0, -distance}); }
Gestures rightward(Point from, double distance) { return dragBy(from, {distance, 0}); }

const Point dnaLoop = at(0, -30);
/// The free loop is open in the middle, so it is taken by its upper strand.
const Point loopStrand = at(0, -54);
/// The right-hand bend of the daughter loop, which waits inside the first.
const Point daughterLoop = at(35, -35);
/// The first loop, which is not dragged: its left-hand bend, clear of the daughter loop inside it.
const Point firstLoopsLeftBend = at(-66, -35);
const Point arrowTail = at(92, -30);
const Point newPlasmid = at(-96, -5);
const Point recipient = at(77, -80);
const Point pilusTip = at(-8, -27);
/// Whole numbers, so that a drag onto a bound ends exactly on it.
const Point donorsPlasmid{90, 167};
const Point looseEnd{221, 147};
const Point joinedRecipient{345, 144};

// The misses that drag a handle short, or from outside it, must leave it where the next drag finds it.
const Walkthroughs activities{
    {"c_3_2_01", 2500ms, tap(dnaLoop), {{drag(at(220, -30), dnaLoop)}, {tap(at(160, 70))}}},
    {"c_3_2_02",
     200ms,
     up(loopStrand, 20),
     {{up(loopStrand, 15)}, {up(loopStrand, 30)}, {up(loopStrand, -20)}, {up(dnaLoop, 20)}}},
    {"c_3_2_03", 400ms, tap(dnaLoop), {{tap(at(-100, -30))}}},
    {"c_3_2_03_2",
     400ms,
     up(daughterLoop, 15),
     {{up(daughterLoop, 10)}, {up(daughterLoop, 22)}, {up(firstLoopsLeftBend, 15)}}},
    {"c_3_2_04",
     500ms,
     rightward(arrowTail, 77),
     {{rightward(arrowTail, 76)}, {rightward(arrowTail, -200)}, {rightward(at(-150, -30), 260)}}},
    {"c_3_2_04_2", 500ms, tap(at(-115, -2)), {{tap(at(-80, -2))}}},
    {"c_3_2_04_3",
     500ms,
     rightward(newPlasmid, 116),
     {{rightward(newPlasmid, 115)}, {drag(at(150, -2), newPlasmid)}}},
    {"c_3_2_05", 500ms, rightward(at(50, -30), 71), {{rightward(at(50, -30), 70)}, {rightward(at(50, -30), -200)}}},
    {"c_3_2_06",
     150ms,
     drag(recipient, at(-20, 0)),
     {{drag(recipient, at(47, 14))}, {drag(recipient, at(-103, -46))}}},
    {"c_3_2_07", 500ms, rightward(pilusTip, 29), {{rightward(pilusTip, 25)}, {rightward(pilusTip, -150)}}},
    {"c_3_2_08",
     200ms,
     dragBy(donorsPlasmid, {98, -17}),
     {{dragBy(donorsPlasmid, {104, -18})}, {dragBy(donorsPlasmid, {94, -8})}, {drag({400, 167}, donorsPlasmid)}}},
    {"c_3_2_08_2", 200ms, tap(closeUp(-25, -18)), {{tap(closeUp(61, -10))}}},
    {"c_3_2_08_3", 500ms, rightward(looseEnd, 61), {{rightward(looseEnd, 60)}}},
    {"c_3_2_09", 800ms, tap(closeUp(-25, -21)) + tap(closeUp(61, -3)), {{tap(closeUp(-25, -21)) * 3}}},
    {"c_3_2_10",
     500ms,
     rightward(joinedRecipient, 28),
     {{rightward(joinedRecipient, 20)}, {rightward(joinedRecipient, -40)}}},
};

const Point firstOfLastQuestion = at(-180, -60);

const Walkthroughs questions{
    {"c_3_3_01",
     0ms,
     tap(at(-70, 88)) + tap(at(88, 81)),
     {{tap(at(-62, -32)) * 2 + tap(at(7, -68)) + tap(at(87, -38)) + tap(at(7, 42)), 4}, {tap(at(-70, 88)) * 2}}},
    {"c_3_3_02", 0ms, tap(at(10, -31)), {{tap(at(-134, 25)) * 2, 2}, {tap(at(20, 5)), 1}}},
    {"c_3_3_03", 0ms, choose('a'), {{choose('b') + choose('c') + choose('d'), 3}}},
    {"c_3_3_04", 0ms, choose('b'), {{choose('a') * 2, 1}}},
    {"c_3_3_05", 0ms, choose('e'), {{choose('a') + choose('b') + choose('c') + choose('d'), 4}}},
    {"c_3_3_06", 0ms, tap(at(0, 0)), {{tap(at(-102, 0)) * 2 + tap(at(102, 0)), 2}}},
    {"c_3_3_07", 0ms, tap(at(88, -40)), {{tap(at(88, 60)) * 2, 1}, {tap(at(-120, 10))}}},
    {"c_3_3_08", 0ms, choose('a', firstOfLastQuestion), {{choose('c', firstOfLastQuestion), 1}}},
};

} // namespace
} // namespace sporivex::probe
