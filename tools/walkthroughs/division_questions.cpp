// The mitosis and meiosis tests.

#include "walkthroughs/walkthrough.h"

namespace sporivex::probe {
namespace {

// Taps the options in the order of the letters, repeats included: "bcdb" gives four taps, 35, 70,
// 105 and 35 units below the first letter. The default place has to match the one `choose` uses.
Gestures chooseEach(std::string_view letters, Point firstLetter = at(-170, -60)) {
    Gestures all;
    for (const char letter : letters) all = all + choose(letter, firstLetter);
    return all;
}

// Keeps the order given, and an empty list yields no gestures. Multiplying the result repeats the
// whole round, not each tap in turn.
Gestures tapEach(std::initializer_list<Point> places) {
    Gestures all;
    for (const Point place : places) all = all + tap(place);
    return all;
}

const Point nucleolus = at(-65, -35);
const Point nuclearMembrane = at(-134, -35);
const Point astralTag = at(-185, -70);
const Point furrowTag = at(-170, -50);

// A wrong place costs one however often it is tapped in c_1_3_04, where twelve taps on six places
// make 6. In c_1_3_03 the drag starts on option b and ends on a, the right one, yet it counts as
// one mistake and does not answer the page. In c_1_3_15 a drop 20 units below the target costs
// one, but a drop 39 units to the side and 19 below costs nothing.
const Walkthroughs mitosisTest{
    {"c_1_3_01", 0ms, choose('a'), {{chooseEach("bcdb"), 3}}},
    {"c_1_3_02", 0ms, choose('d'), {{chooseEach("abce"), 4}}},
    {"c_1_3_03", 0ms, choose('a'), {{drag(at(-170, -25), at(-170, -60)), 1}}},
    {"c_1_3_04",
     0ms,
     tap(at(-96, 19)),
     {{tapEach({at(-160, 19), at(-32, 19), at(28, 19), at(80, 19), at(132, 19), at(184, 19)}) * 2, 6}}},
    {"c_1_3_05",
     0ms,
     tap(nucleolus) + tap(nuclearMembrane),
     {{tapEach({at(40, -100), at(120, -60), at(30, 40), at(80, -40), at(90, 10)}), 5},
      // A second tap on a used part does not reach the nuclear membrane beneath it.
      {tap(nucleolus) * 2},
      {tap(nucleolus) + tap(at(10, 25)) * 2, 1}}},
    {"c_1_3_06", 0ms, tap(at(-160, -30)), {{tapEach({at(0, -30), at(160, -30)}) * 2, 2}}},
    {"c_1_3_07", 0ms, tap(at(80, -30)), {{tap(at(-80, -30)) * 2, 1}}},
    {"c_1_3_08", 0ms, tap(at(122, 85)), {{tap(at(174, 85)), 1}, {tap(at(0, -30))}}},
    {"c_1_3_09", 0ms, tap(at(174, 85)), {{tap(at(122, 85)), 1}}},
    {"c_1_3_10", 0ms, tap(at(70, 85)), {{tap(at(18, 85)), 1}}},
    {"c_1_3_11",
     0ms,
     drag(astralTag, {166, 210}) + drag(at(-185, -30), {226, 243}) + drag(at(-185, 10), {415, 238}) +
         drag(at(-185, 50), {169, 124}) + drag(at(-185, 90), {426, 78}),
     {{tap(astralTag), 1}, {drag(astralTag, {169, 124}), 1}, {drag(astralTag, {206, 210}), 1}}},
    {"c_1_3_12", 0ms, tap(at(0, 8)), {{tapEach({at(0, -70), at(0, 86)}) * 2, 2}}},
    {"c_1_3_13", 0ms, choose('c'), {{chooseEach("abd"), 3}}},
    {"c_1_3_14", 0ms, choose('d'), {{chooseEach("abce"), 4}}},
    {"c_1_3_15",
     0ms,
     drag(furrowTag, {294, 70}) + drag(at(-170, -10), {291, 255}),
     {{drag(furrowTag, {294, 90}), 1}, {drag(furrowTag, {333, 89})}}},
};

// These options start 20 units lower than the default, so 'd' lies at -40 + 3 * 35 = 65. The right
// answer and the misses of a page must both use this place.
const Point underTwoLines = at(-170, -40);

// Repeats are not treated alike here: two wrong places tapped twice cost 2 in c_2_3_02 but 4 in
// c_2_3_09. In c_2_3_08 a drag that merely ends on the right place neither counts as wrong nor
// finishes the page.
const Walkthroughs meiosisTest{
    {"c_2_3_01",
     0ms,
     tapEach({at(49, 93), at(-59, 91), at(-91, -11)}),
     {{tapEach({at(89, -7), at(0, -68)}) * 2, 2}, {tap(at(49, 93)) * 3}}},
    {"c_2_3_02", 0ms, tapEach({at(62, -50), at(-69, -50)}), {{tapEach({at(62, 83), at(-69, 83)}) * 2, 2}}},
    {"c_2_3_03", 0ms, tap(at(99, -2)), {{tap(at(-60, 12)) * 2, 2}, {tapEach({at(93, 30), at(140, 20)}), 2}}},
    {"c_2_3_04", 0ms, choose('d'), {{chooseEach("abc"), 3}}},
    {"c_2_3_05", 0ms, tap(at(-90, 90)), {{tapEach({at(-90, -44), at(86, -44), at(86, 90)}) * 2, 3}}},
    {"c_2_3_06", 0ms, choose('d', underTwoLines), {{chooseEach("abc", underTwoLines), 3}}},
    {"c_2_3_07", 0ms, choose('b'), {{chooseEach("acd"), 3}, {tap(at(149, 58))}}},
    {"c_2_3_08", 0ms, tap(at(7, 75)), {{tap(at(-30, -40)) * 2, 2}, {drag(at(-150, 75), at(7, 75))}}},
    {"c_2_3_09", 0ms, tapEach({at(-18, 70), at(34, 70)}), {{tapEach({at(-51, 70), at(68, 70)}) * 2, 4}}},
    {"c_2_3_10", 0ms, tapEach({at(-140, 3), at(150, 3)}), {{tap(at(0, 3)) * 2, 2}}},
    {"c_2_3_11", 0ms, choose('e'), {{chooseEach("abcd"), 4}}},
    {"c_2_3_12", 0ms, choose('d'), {{chooseEach("abc"), 3}}},
    {"c_2_3_13", 0ms, choose('a', underTwoLines), {{chooseEach("bcd", underTwoLines), 3}}},
    {"c_2_3_14", 0ms, choose('b'), {{chooseEach("acd"), 3}}},
    {"c_2_3_15", 0ms, choose('d'), {{chooseEach("abc"), 3}}},
};

} // namespace
} // namespace sporivex::probe
