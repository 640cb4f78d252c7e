/*
 * Scripts for a run of lessons and activities, added to the shared lookup as the tables are
 * constructed. Gestures are built up from partial groups: a group stops one step before the end,
 * the right answer adds that step, and the misses repeat the group or spoil the step. Distances
 * are parameters where a page depends on how far something is pulled.
 */
#include "walkthroughs/walkthrough.h"

namespace sporivex::probe {
namespace {

const Walkthroughs lessons{
    {"c_2_1_34", 2500ms},   {"c_2_1_34_2", 2000ms}, {"c_2_1_34_3", 2000ms}, {"c_2_1_35", 2000ms},
    {"c_2_1_35_2", 3000ms}, {"c_2_1_35_3", 3600ms}, {"c_2_1_36", 5750ms},   {"c_2_1_37", 2350ms},
    {"c_2_1_37_2", 3500ms}, {"c_2_1_37_3", 2000ms},
};

/// All eight pulls: `far` on the long fibers and `near` on the short ones, toward the chromosomes.
Gestures pullFibers(double far, double near) {
    // The starts at -175 and 10 pull right and those at -40 and 146 pull left, so positive
    // arguments always point inward. The vertical parts are fixed, so negative arguments reverse
    // only the sideways motion.
    return wait(500ms) + dragBy(at(-175, -46), {far, -20}) + dragBy(at(-175, -14), {near, 10}) +
           dragBy(at(-40, -14), {-far, 20}) + dragBy(at(-40, -46), {-near, -20}) + dragBy(at(10, -46), {far, -20}) +
           dragBy(at(10, -14), {near, 10}) + dragBy(at(146, -14), {-far, 20}) + dragBy(at(146, -46), {-near, -20});
}

// Brings three of the four chromosomes to the columns at -107 and 78; the one at (-138, 12) is
// left for the caller.
const Gestures alignThree = wait(500ms) + drag(at(-79, -64), at(-107, -64)) + drag(at(54, 11), at(78, 11)) +
                            drag(at(104, -62), at(78, -62));
// The opening wait is part of the group, so doubling it waits twice as well.
const Gestures tapThreeChromosomes = wait(1250ms) + tap(at(-126, -67)) + tap(at(-130, 11)) + tap(at(78, -67));

const Gestures tapThreePoles = tap(at(-212, -31)) + tap(at(-49, -30)) + tap(at(-4, -32));
const Gestures tapPoles = tapThreePoles + tap(at(160, -31));
const Gestures tapThreeNuclei = tap(at(-174, -28)) + tap(at(-88, -28)) + tap(at(34, -28));
const Gestures tapNuclei = tapThreeNuclei + tap(at(121, -28));

const Point leftFurrow = at(-130, -88);
const Point rightFurrow = at(78, -88);

// Two misses of c_2_2_24 trade one unit between the fibers, 85 with 41 and 86 with 40, and neither
// pair is enough. In c_2_2_28 both furrows need their pull: 40 on the left does not make up for 20
// on the right.
const Walkthroughs activities{
    {"c_2_2_24",
     600ms,
     pullFibers(96, 48),
     {{pullFibers(85, 41)},
      {pullFibers(86, 40)},
      // A pull away from the chromosomes grows nothing, and so counts for nothing.
      {pullFibers(-96, -48)}}},
    {"c_2_2_24_2",
     1200ms,
     alignThree + drag(at(-138, 12), at(-107, 12)),
     {{alignThree + tap(at(-138, 12))},
      {alignThree + drag(at(-138, 12), at(-137, 12))},
      {alignThree + drag(at(-138, 12), at(-107, 41))}}},
    {"c_2_2_25", 1000ms, tapThreeChromosomes + tap(at(78, 11)), {{tapThreeChromosomes * 2}}},
    {"c_2_2_25_2", 1000ms, tapPoles, {{tapThreePoles * 2}}},
    {"c_2_2_26", 1000ms, wait(1s) + tapPoles, {{tapThreePoles * 2}}},
    {"c_2_2_26_2",
     1000ms,
     wait(750ms) + tap(at(-130, -30)) * 4 + tap(at(78, -30)) * 4,
     {{tap(at(-130, -30)) * 8 + tap(at(78, -30)) * 3}}},
    {"c_2_2_26_3", 1000ms, tapNuclei, {{tapThreeNuclei * 2 + tap(at(152, -28))}}},
    {"c_2_2_27", 1000ms, tapNuclei, {{tapThreeNuclei * 2}}},
    {"c_2_2_28",
     500ms,
     wait(500ms) + dragBy(leftFurrow, {0, 40}) + dragBy(rightFurrow, {0, 40}),
     {{dragBy(leftFurrow, {0, 40}) + dragBy(rightFurrow, {0, 20})},
      {dragBy(leftFurrow, {0, -40}) + dragBy(rightFurrow, {0, -40})}}},
    {"c_2_2_28_2", 1000ms},
};

} // namespace
} // namespace sporivex::probe
