/*
 * Tables of page scripts: how long a page runs, which gestures finish it and which must not.
 * Defining a table is what registers it, because its constructor files the rows under their page
 * names and the object itself keeps nothing. A lesson row is just a name and a time; the later
 * tables add the right gestures and then the misses, with the number of wrong answers they cost on
 * a question page.
 */
#include "walkthroughs/walkthrough.h"

namespace sporivex::probe {
namespace {

const Walkthroughs lessons{
    {"c_0_1_1", 5900ms},   {"c_0_1_2", 2700ms},   {"c_0_1_3", 6000ms},    {"c_0_1_4", 4500ms},
    {"c_0_1_4_2", 1000ms}, {"c_0_1_4_3", 1000ms}, {"c_0_1_5", 1000ms},    {"c_0_1_5_2", 1000ms},
    {"c_0_1_5_3", 1000ms}, {"c_0_1_5_4", 1000ms}, {"c_0_1_5_5", 1000ms},  {"c_0_1_6", 4500ms},
    {"c_0_1_7", 4800ms},   {"c_0_1_7_2", 1000ms}, {"c_0_1_7_3", 1300ms},  {"c_0_1_7_4", 1300ms},
    {"c_0_1_8", 2000ms},   {"c_0_1_8_2", 2000ms}, {"c_0_1_8_3", 3000ms},  {"c_0_1_8_4", 6000ms},
    {"c_0_1_9", 1500ms},   {"c_0_1_10", 2000ms},  {"c_0_1_10_2", 2000ms}, {"c_0_1_11", 4000ms},
    {"c_0_1_12", 5000ms},
};

/// From the topmost piece down, so that each can be taken by its middle, or near it where the middle is bare.
Gestures buildKaryotype() {
    // Each entry is where a piece lies and the x of its slot; the slots share one height, 76. They
    // come in eight pairs about 20 units apart, such as 200 and 179.
    const std::vector<std::pair<Point, double>> piecesAndSlots{
        {at(58, -116), 200}, {at(39, -11), 179},    {at(-29, -99), 125}, {at(77, -51), 105},
        {at(-49, -116), 75}, {at(-46, -28), 55},    {at(-26, -64), 25},  {at(34, -120), 5},
        {at(-85, -50), -27}, {at(-9, -35), -47},    {at(67, -119), -79}, {at(-35, 10), -99},
        {at(30, -32), -129}, {at(-46, -138), -149}, {at(8, -105), -179}, {at(48, 0), -199}};
    Gestures all = wait(500ms);
    for (const auto& [piece, slotX] : piecesAndSlots) all = all + drag(piece, at(slotX, 76));
    return all;
}

// Three drags in c_0_2_5 start here, so the same spot has to offer another piece after one is
// taken.
const Point xStack = at(-18, 28);
const Point yStack = at(18, 46);
const Point haploidStack = at(200, -30);

// Some misses are near ones. In c_0_2_3 the first piece belongs at 200 but is dropped at 180,
// practically on the neighbouring slot at 179.
const Walkthroughs activities{
    {"c_0_2_1", 1000ms, tap(at(20, -32)), {{drag(at(-200, 0), at(20, -32))}}},
    {"c_0_2_2", 3500ms, tap(at(-14, -63)), {{tap(at(40, 0))}}},
    {"c_0_2_2_2", 1500ms, tap(at(0, -32))},
    {"c_0_2_3", 1500ms, buildKaryotype(), {{wait(500ms) + drag(at(58, -116), at(180, 76))}}},
    {"c_0_2_4",
     1500ms,
     wait(500ms) + drag(at(60, -50), at(185, -50)) + drag(at(60, -90), at(-60, -50)),
     {{drag(at(60, -50), at(-60, -50)) + drag(at(60, -90), at(185, -50))},
      {drag(at(60, -50), at(145, -50)) + drag(at(60, -90), at(-60, -70))},
      // Caught again and again on its way home, the label still gets there.
      {(drag(at(60, -90), at(60, -130)) + wait(50ms) + tap(at(60, -120))) * 3}}},
    {"c_0_2_5",
     1500ms,
     wait(300ms) + drag(xStack, at(-126, 42)) + drag(xStack, at(110, 42)) + drag(xStack, at(110, 42)) +
         drag(yStack, at(-94, 58)),
     {{wait(300ms) + drag(yStack, at(94, 42)) + drag(xStack, at(-146, 42))}}},
    {"c_0_2_6",
     1500ms,
     wait(300ms) + drag(haploidStack, at(101, 28)) + drag(haploidStack, at(-35, 28)) +
         drag(at(200, 40), at(-170, 28)),
     {{wait(300ms) + drag(haploidStack, at(-170, 28)) + drag(at(200, 40), at(-35, 28))}}},
};

// Whether a repeated mistake counts again depends on the page: in c_0_3_1 four taps on three
// places cost 3, while in c_0_3_2 two taps on one place cost 2. Places in bare braces are screen
// coordinates already and skip `at`.
const Walkthroughs questions{
    {"c_0_3_1", 500ms, tap(at(-160, -46)), {{tap(at(30, -46)) * 2 + tap(at(-160, 64)) + tap(at(30, 64)), 3}}},
    {"c_0_3_2",
     0ms,
     drag(at(0, 60), at(-25, -10)) + drag(at(0, 100), at(160, 90)),
     {{tap(at(0, 60)) * 2, 2}, {drag(at(0, 60), at(160, 90)), 1}, {drag(at(0, 60), at(15, -10)), 1}}},
    {"c_0_3_3", 0ms, choose('a'), {{choose('b') * 2, 1}, {tap(at(-120, -60))}}},
    {"c_0_3_4",
     0ms,
     drag(at(-65, 97), {137, 132}) + drag(at(65, 97), {343, 132}),
     {{drag(at(-65, 97), {343, 132}), 1}, {tap(at(65, 50)), 1}}},
    {"c_0_3_5", 500ms, tap(at(-113, 87)), {{tap(at(113, 87)), 1}}},
    {"c_0_3_6", 0ms, choose('e'), {{choose('a') + choose('b') + choose('c') + choose('d') + choose('f'), 5}}},
    {"c_0_3_7", 0ms, choose('b'), {{drag(at(-170, -60), at(-170, -25)), 1}}},
    {"c_0_3_8", 0ms, choose('a'), {{choose('b'), 1}}},
};

} // namespace
} // namespace sporivex::probe
