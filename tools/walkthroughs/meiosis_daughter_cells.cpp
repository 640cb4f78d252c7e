/*
 * Scripts for a run of lessons and the activities that go with them, registered by page name as
 * the tables are constructed. The places and gesture groups between the tables are shared by a
 * right answer and its misses, so a changed position carries over to both. Many misses do all but
 * the last step, often twice over, to show that repeating finished steps cannot replace the one
 * left out.
 */
#include "walkthroughs/walkthrough.h"

namespace sporivex::probe {
namespace {

const Walkthroughs lessons{
    {"c_2_1_27", 6250ms}, {"c_2_1_27_2", 2750ms}, {"c_2_1_27_3", 250ms}, {"c_2_1_27_4", 3000ms},
    {"c_2_1_28", 1500ms}, {"c_2_1_28_2", 1500ms}, {"c_2_1_29", 2750ms},  {"c_2_1_30", 4000ms},
    {"c_2_1_31", 2000ms}, {"c_2_1_31_2", 2750ms}, {"c_2_1_32", 3000ms},  {"c_2_1_32_2", 3000ms},
    {"c_2_1_33", 2000ms}, {"c_2_1_33_2", 2000ms},
};

// Finishing c_2_2_18_4 takes a pull of 60 units down from here; 42 is too little.
const Point furrowTop = at(-15, -122);
const Point leftRim = at(-133, -63);
const Point rightRim = at(54, -67);
// In c_2_2_21_2 each copy has its own destination: swapping the two fails, and so does leaving the
// right one at 38 instead of 8.
const Point leftCopy = at(-158, -46);
const Point rightCopy = at(130, -48);
const Point lastPole = at(154, -31);

// Leaves out the fourth chromosome, at (89, -42), which the right answers add and the misses never
// touch.
Gestures tapThreeChromosomes() { return tap(at(-96, -39)) + tap(at(-118, -19)) + tap(at(68, -21)); }

// The three drags run 83, 78 and 80 units, each toward the middle of its half. The fourth, from
// `lastPole`, needs a similar 84 units, and its miss stops at 70.
Gestures growThreeFibers() {
    return wait(300ms) + drag(at(-183, -31), at(-100, -31)) + drag(at(-38, -30), at(-116, -30)) +
           drag(at(6, -32), at(86, -32));
}

// Totals alone do not finish a page: c_2_2_19_2 wants four taps on each rim, and eight on the left
// with three on the right still fall short.
const Walkthroughs activities{
    {"c_2_2_18", 500ms, tap(at(-20, -124)) + tap(at(-20, 64)), {{tap(at(-20, -124)) * 2 + tap(at(-20, -31))}}},
    {"c_2_2_18_2", 1000ms, tap(at(-156, -33)) + tap(at(122, -33)), {{tap(at(-156, -33)) * 2 + tap(at(61, -73))}}},
    {"c_2_2_18_3", 1000ms, tap(at(-74, -39)) + tap(at(67, -42)), {{tap(at(-74, -39)) + tap(at(-96, -19))}}},
    {"c_2_2_18_4",
     300ms,
     dragBy(furrowTop, {0, 60}),
     {{dragBy(furrowTop, {0, 42})},
      // One long move is one step, and the handle is back at the furrow afterwards.
      {press(furrowTop) + move(at(-15, 40)) + release(at(-15, 40))},
      {dragBy(at(-15, -95), {0, -60})}}},
    {"c_2_2_18_5", 800ms, tapThreeChromosomes() + tap(at(89, -42)), {{tapThreeChromosomes() * 2}}},
    {"c_2_2_19", 800ms, tap(at(-95, 8)) + tap(at(94, 6)), {{tap(at(-95, 8)) * 2 + tap(at(85, -40))}}},
    {"c_2_2_19_2",
     500ms,
     tap(leftRim) * 4 + tap(rightRim) * 4,
     {{tap(leftRim) * 8 + tap(rightRim) * 3 + tap(at(86, -29))}}},
    {"c_2_2_20", 600ms, tapThreeChromosomes() + tap(at(89, -42)), {{tapThreeChromosomes() * 2}}},
    {"c_2_2_21",
     600ms,
     wait(300ms) + tap(at(-177, -32)) + tap(at(146, -32)),
     {{wait(300ms) + tap(at(-177, -32)) * 2}}},
    {"c_2_2_21_2",
     600ms,
     drag(leftCopy, at(-37, -30)) + drag(rightCopy, at(8, -30)),
     {{drag(leftCopy, at(8, -30)) + drag(rightCopy, at(-37, -30))},
      {drag(leftCopy, at(-37, -30)) + drag(rightCopy, at(38, -30))}}},
    {"c_2_2_22",
     600ms,
     tap(at(-177, -32)) + tap(at(-37, -30)) + tap(at(8, -30)) + tap(at(146, -32)),
     {{(tap(at(-177, -32)) + tap(at(-37, -30)) + tap(at(8, -30))) * 2}}},
    {"c_2_2_23",
     600ms,
     growThreeFibers() + drag(lastPole, at(70, -31)),
     {{growThreeFibers() + dragBy(lastPole, {-70, 0})},
      // Away from the middle of the cell, nothing grows and nothing counts.
      {growThreeFibers() + dragBy(lastPole, {80, 0})}}},
};

} // namespace
} // namespace sporivex::probe
