/*
 * Draws the kangaroo's chromosomes in two arrangements: curved and scattered in a nucleus, or
 * upright in neat sets. Every drawing gets its colour, width, bands and pinch from styleOf, so a
 * chromosome stays recognisable from one arrangement to the other. For the upright sets, setPlaces
 * works out positions about the origin at scale 1; diploidPlaces shifts two such sets apart, and
 * diploidReach measures the result. Canvas position and scale come in only when chromosomeSets or
 * diploidSets draws those places.
 */
#include "pictures/chromosomes/kangaroo_genome.h"

#include "kit/cell.h"
#include "studio/album.h"

#include <algorithm>
#include <cmath>

namespace sporivex::art::kangaroo {

// The Y is recognised by its address, so `kind` must be a reference into `kinds`; a copy of the
// Y's entry would be drawn at full width. At width 9 the Y comes out 7.2 wide.
ChromatidStyle styleOf(const Kind& kind, From parent, double width) {
    // The Y is slimmer as well as shorter, so that it reads as a small chromosome and not as a bead.
    const bool isY = &kind == &y;
    return {.color = parent == From::father ? kind.light : kind.dark,
            .width = isY ? width * 0.8 : width,
            .banding = kind.banding,
            .pinch = isY ? 0.3 : 0.42};
}

Path hanging(const Kind& kind, Point top, double longest) {
    // Lengths are fractions of chromosome 1, so with `longest` 102 the X (0.34) hangs 34.68 down.
    return Path::line(top, top + Point{0, kind.length * longest});
}

// The spine is already in the nucleus's coordinates, so nothing is shifted here, and `size` and
// `centre` play no part.
void Loose::draw(Canvas& c) const { chromatid(c, Path::curve(spine), styleOf(kind, parent, 9)); }

// Each spine keeps to the part of its picture that no later picture covers, so that it can be picked up.
const std::vector<Loose>& looseChromosomes() {
    using enum From;
    // Built once, on the first call. The order is also the drawing order, so moving an entry
    // changes which chromosome lies on top where two cross.
    static const std::vector<Loose> all{
        {"chb1a", quarter(322.15, 256.7), {47, 67}, kinds[0], father, {{9, 91}, {41, 82}, {66, 64}, {82, 37}}},
        {"chb1b",
         quarter(289.85, 294.1),
         {8, -37},
         kinds[0],
         mother,
         {{2, -72}, {-1, -46}, {5, -24}, {20, -11}, {43, -7}}},
        {"chb2a",
         quarter(304.3, 189.55),
         {-46, -70},
         kinds[1],
         father,
         {{-73, -48}, {-59, -60}, {-40, -72}, {-9, -82}}},
        {"chb2b",
         quarter(253.3, 260.1),
         {30, 36},
         kinds[1],
         mother,
         {{20, 66}, {21, 40}, {29, 21}, {44, 12}, {59, 13}}},
        {"chb3a", quarter(238.85, 146.2), {-35, 78}, kinds[2], father, {{-62, 65}, {-46, 78}, {-27, 86}, {-6, 85}}},
        {"chb3b", quarter(147.9, 239.7), {67, -51}, kinds[2], mother, {{50, -68}, {64, -56}, {76, -41}, {80, -22}}},
        {"chb4a", quarter(187.85, 200.6), {-9, 33}, kinds[3], father, {{-30, 52}, {-14, 46}, {-4, 30}, {10, 14}}},
        {"chb4b", quarter(100.3, 255), {-85, 18}, kinds[3], mother, {{-86, -12}, {-89, 8}, {-86, 28}, {-78, 47}}},
        {"chb5a",
         quarter(123.25, 235.45),
         {34, -52},
         kinds[4],
         father,
         {{24, -78}, {28, -59}, {38, -43}, {42, -25}}},
        {"chb5b", quarter(241.4, 89.25), {-26, 4}, kinds[4], mother, {{-54, 8}, {-36, 1}, {-17, 2}, {1, 7}}},
        {"chb6a", quarter(47.6, 198.9), {-46, 40}, kinds[5], father, {{-45.5, 17}, {-46.5, 40}, {-45.5, 63}}},
        {"chb6b",
         quarter(164.05, 151.3),
         {-49, -48},
         kinds[5],
         mother,
         {{-65, -31}, {-57, -45}, {-45, -54}, {-30, -58}}},
        {"chb7a", quarter(108.8, 124.1), {77, 17}, kinds[6], father, {{67, 5}, {79, 14}, {85, 30}}},
        {"chb7b", quarter(137.7, 51.85), {-29, -31}, kinds[6], mother, {{-45, -30.5}, {-29, -31.5}, {-13, -30.5}}},
        {"chbX", quarter(102, 121.55), {39, 57}, x, mother, {{32, 70}, {38, 56}, {48, 45}}},
        {"chbY", quarter(48.45, 62.05), {58, -48}, y, father, {{57.3, -55}, {58.7, -41}}}};
    return all;
}

// A father's set ends in the Y and a mother's in the X; an empty list gives no places.
std::vector<Placed> setPlaces(std::initializer_list<From> parents) {
    const auto sets = static_cast<double>(parents.size());
    // Two homologs stand a clear gap apart, not side by side like the two chromatids of one copied
    // chromosome, so that a student counts each of them; they are drawn a little slimmer to keep the width.
    const bool paired = parents.size() > 1;
    const double width = paired ? 2.8 : 3.1;
    const double step = paired ? 3.95 : 3.4;
    const double pitch = paired ? 8.9 : 5.6;
    std::vector<Placed> places;
    for (std::size_t i = 0; i <= autosomePairs; ++i) {
        // Moves back half a step for a pair, so that the column's middle stays put: the first pair
        // stands at -15.325 and -11.375, about -13.35. This `x` hides the kind `x`, so the X is
        // reached below through `kinds.at(7)`.
        double x = (static_cast<double>(i % 4) - 1.5) * pitch - step / 2 * (sets - 1);
        // As in the karyotype, the mother's X stands before the father's Y.
        const bool isLast = i == autosomePairs;
        for (std::size_t k = 0; k < parents.size(); ++k) {
            const From parent = *(parents.begin() + (isLast ? parents.size() - 1 - k : k));
            const bool isY = isLast && parent == From::father;
            const Kind& kind = isY ? y : kinds.at(i);
            // The fixed 3 keeps short ones longer than they are wide: the Y gets 4.87, where 11 *
            // 0.17 alone would give 1.87.
            const double length = 3 + 11 * kind.length;
            ChromatidStyle style = styleOf(kind, parent, width);
            style.banding.bands = std::min(style.banding.bands, 3);
            // The upper row lines up at its feet, at 0.3, and the lower row at its tops, at 2.7,
            // which leaves 2.4 between the rows whatever the lengths.
            places.push_back({&kind, parent, {x, i < 4 ? 0.3 - length : 2.7}, length, style});
            x += step;
        }
    }
    return places;
}

void Placed::draw(Canvas& c) const { chromatid(c, Path::line(top, top + Point{0, length}), style); }

void chromosomeSets(Canvas& c, Point centre, double scale, std::initializer_list<From> parents) {
    // Centre and scale act only through `placed`, which is kept by name so that it lasts until the
    // loop has drawn everything.
    const auto placed = c.at(centre, 0, scale);
    for (const Placed& chromosome : setPlaces(parents)) chromosome.draw(c);
}

/// Each set is shifted this far to its side of the centre.
constexpr double diploidShift = 12;

std::vector<Placed> diploidPlaces() {
    std::vector<Placed> places;
    for (const auto& [parent, side] : {std::pair{From::mother, -1.0}, std::pair{From::father, 1.0}}) {
        for (Placed placed : setPlaces({parent})) {
            // The innermost columns end up at -3.6 and 3.6, 7.2 apart against 5.6 within a set, so
            // the two sets read as separate.
            placed.top.x += side * diploidShift;
            places.push_back(placed);
        }
    }
    return places;
}

double diploidReach() {
    double reach = 0;
    for (const Placed& p : diploidPlaces()) {
        const double x = std::abs(p.top.x) + p.style.width / 2;
        // Both ends are measured because the upper row reaches farthest at its tops and the lower
        // row at its feet. The mother's chromosome 1 decides it: hypot(21.95, 13.7) is about 25.9.
        reach = std::max({reach, std::hypot(x, p.top.y), std::hypot(x, p.top.y + p.length)});
    }
    return reach;
}

void diploidSets(Canvas& c, Point centre, double scale) {
    const auto placed = c.at(centre, 0, scale);
    for (const Placed& chromosome : diploidPlaces()) chromosome.draw(c);
}

Path nucleusOutline() { return Path::oval({0, 5}, {199, 190}, 2.2); }

void nucleusWithChromosomes(Canvas& c) {
    nucleus(c, nucleusOutline(), {.thickness = 4.2, .pores = 16});
    for (const Loose& chromosome : looseChromosomes()) chromosome.draw(c);
}

} // namespace sporivex::art::kangaroo
