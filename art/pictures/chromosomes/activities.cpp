// The karyotype builder, the things to sort, and the pictures of the test.

#include "class/Introduction/loose_chromosomes.h"
#include "kit/cell.h"
#include "pictures/chromosomes/figures.h"
#include "pictures/chromosomes/kangaroo_genome.h"
#include "studio/album.h"

#include <algorithm>
#include <cmath>

namespace sporivex::art {
namespace {

using introduction::liesStraight;
using kangaroo::From;
using kangaroo::Kind;

constexpr double longestInStrip = 82;
/// The height on the page at which the chromosomes of the strip stand.
constexpr double stripFloor = 125.8;

/// How many pictures lie between a bent chromosome and its arms straightened, as it settles into its slot.
constexpr int straighteningSteps = 9;
/// How much wider and higher their pictures are than the loose chromosome's, about the same centre.
constexpr double straighteningMargin = 60;

/// The spine of a loose chromosome with each arm straightened `share` of the way onto the line from its centromere
/// through the middle of that arm, about which the karyotype builder turns the arm into its slot. Each stretch of
/// an arm keeps its length, and every bend along the arm eases out by the same share, so that the arm unbends
/// evenly and at last lies straight along that line; each stretch is drawn `lengthScale` its length.
enum class Arm : std::uint8_t { both, upper, lower };

Points straightenedSpine(const Points& spine, double centromereShare, double share, double lengthScale,
                         Arm kept = Arm::both) {
    double total = 0;
    for (std::size_t i = 1; i < spine.size(); ++i) total += length(spine[i] - spine[i - 1]);
    double reach = centromereShare * total;
    std::size_t next = spine.size() - 1;
    Point centromere = spine.back();
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const double piece = length(spine[i] - spine[i - 1]);
        if (piece >= reach) {
            centromere = spine[i - 1] + (spine[i] - spine[i - 1]) * (reach / piece);
            next = i;
            break;
        }
        reach -= piece;
    }
    // Each arm from the centromere outward.
    const auto unbent = [&](const Points& arm) {
        Point middle{};
        double armLength = 0;
        Point from = centromere;
        for (const Point p : arm) {
            const double piece = length(p - from);
            middle = middle + (from + (p - from) * 0.5) * piece;
            armLength += piece;
            from = p;
        }
        const double chord = angleOf(middle * (1 / armLength) - centromere);
        Points out;
        from = centromere;
        Point made = centromere;
        for (const Point p : arm) {
            const double heading = angleOf(p - from);
            made = made + polar(length(p - from) * lengthScale,
                                chord + (1 - share) * std::remainder(heading - chord, 360.0));
            out.push_back(made);
            from = p;
        }
        return out;
    };
    Points upper(spine.begin(), spine.begin() + static_cast<std::ptrdiff_t>(next));
    std::ranges::reverse(upper);
    const Points lower(spine.begin() + static_cast<std::ptrdiff_t>(next), spine.end());
    Points upperMade = unbent(upper);
    Points lowerMade = unbent(lower);
    // For one arm alone, the other runs on straight from the centromere the way that this one leaves it, as long as
    // it is: the page turns each arm about the centromere by a picture of its own, and near the centromere each
    // picture then holds only its own arm's body, turned with it, and none of the other's.
    const auto runOn = [&centromere](const Points& own, const Points& other) {
        const Point way = own.front() - centromere;
        const Point back = way * (-1 / length(way));
        Points out;
        Point from = centromere;
        double reach = 0;
        for (const Point p : other) {
            reach += length(p - from);
            from = p;
            out.push_back(centromere + back * reach);
        }
        return out;
    };
    if (kept == Arm::upper) lowerMade = runOn(upperMade, lowerMade);
    if (kept == Arm::lower) upperMade = runOn(lowerMade, upperMade);
    Points result = upperMade;
    std::ranges::reverse(result);
    result.insert(result.end(), lowerMade.begin(), lowerMade.end());
    return result;
}

/// The point `share` of the way along a spine.
Point centromereOn(const Points& spine, double share) {
    double total = 0;
    for (std::size_t i = 1; i < spine.size(); ++i) total += length(spine[i] - spine[i - 1]);
    double reach = share * total;
    for (std::size_t i = 1; i < spine.size(); ++i) {
        const double piece = length(spine[i] - spine[i - 1]);
        if (piece >= reach) return spine[i - 1] + (spine[i] - spine[i - 1]) * (reach / piece);
        reach -= piece;
    }
    return spine.back();
}

/// One well for each loose chromosome, headed by a tab in its shade and holding its ghost.
void slotStrip(Canvas& c) {
    constexpr std::array places{-200.0, -180.0, -150.0, -130.0, -100.0, -80.0, -47.0, -27.0,
                                5.0,    25.0,   55.0,   75.0,   105.0,  125.0, 179.0, 199.0};
    // The autosomes and the allosomes, for the page that has them named.
    brace(c, {-207, -45.5}, {133, -45.5}, -7, palette::gold, 1.3);
    brace(c, {171, -45.5}, {207, -45.5}, -7, palette::gold, 1.3);
    const auto* x = places.begin();
    for (const kangaroo::Loose& loose : kangaroo::looseChromosomes()) {
        const ChromatidStyle style = kangaroo::styleOf(loose.kind, loose.parent, 11);
        const Rect well = {*x - 8, -45, *x + 8, 51.5};
        c.fill(Path::box(well, 5), sheer(palette::panel, 0.6));
        c.shape(Path::box(well, 5), Paint::downward(well, sheer(style.color, 0.4), sheer(style.color, 0.04)),
                sheer(style.color, 0.7), 0.7);
        // The nucleus overhangs the middle of the strip, so the tabs reach down as far as they can.
        const double tabEnd = well.top + (loose.kind.length > 0.8 ? 13 : 20);
        c.fill(Path::box({well.left, well.top, well.right, tabEnd}, 5), style.color);
        const bool isDark = style.color.green < 0.48;
        c.text(loose.kind.name, {*x, tabEnd - 6.5}, {11, isDark ? white : palette::panel});
        const auto ghost = c.sheet(0.3);
        chromatid(c,
                  kangaroo::hanging(loose.kind, {*x++, stripFloor - 75 - loose.kind.length * longestInStrip},
                                    longestInStrip),
                  style);
    }
}

/// Stands on the floor of its picture. One picture serves both partners, so it is of a shade between theirs.
Drawing straightened(const Kind& kind, double floor) {
    return [&kind, floor](Canvas& c) {
        // In the light shade: the karyotype tints the darker member of each pair.
        const ChromatidStyle style = kangaroo::styleOf(kind, From::father, 11);
        const Path spine = kangaroo::hanging(kind, {0, floor - kind.length * longestInStrip}, longestInStrip);
        // Outlined only by its own darker edge, as every chromosome is, and exactly as wide as the loose one
        // that settles onto it, so that no second outline shows while the two fade into each other.
        chromatid(c, spine, style);
    };
}

/// The centromere of `straightened` alone, at the same place in a picture of the same size. The karyotype tints
/// the darker member of each pair, and lays this over it, so that its centromere stays gold like every other.
Drawing straightenedCentromere(const Kind& kind, double floor) {
    return [&kind, floor](Canvas& c) {
        const ChromatidStyle style = kangaroo::styleOf(kind, From::father, 11);
        const Path spine = kangaroo::hanging(kind, {0, floor - kind.length * longestInStrip}, longestInStrip);
        const double t = style.banding.centromere;
        centromere(c, spine.at(t), {style.width * 0.7, style.width * 0.46}, angleOf(spine.normal(t)));
    };
}

/// Stands on the foot of its picture. The Y fills the height of its own picture, which is `yHeight` high, and the
/// X is as long beside it as in every karyotype of this topic, so that the X is the same wherever it is shown.
Drawing allosome(const Kind& kind, double yHeight) {
    return [&kind, yHeight](Canvas& c) {
        const Rect box = c.box(1.5);
        const double length = (yHeight - 3) * kind.length / kangaroo::y.length;
        ChromatidStyle style = kangaroo::styleOf(kind, From::father, box.width() * 0.85);
        style.banding.bands = 0;
        chromatid(c, Path::line({0, box.bottom - length}, {0, box.bottom}), style);
        c.text(kind.name, {0, box.bottom - length * 0.28}, {box.width() * 0.6, palette::panel});
    };
}

Drawing child(Sex sex, const char* words) {
    return [=](Canvas& c) {
        const double x = -5;
        portrait(c, {x, -6}, 50, sex);
        sexLabel(c, sex, words, {x, 49}, 13);
    };
}

Drawing ploidyToken(const char* sets) {
    return [sets](Canvas& c) {
        const Path disc = Path::circle({}, 26);
        c.shape(disc, Paint::downward(disc.bounds(), white, hex(0xE6EDF4)), palette::gold, 2.4);
        c.text(sets, {0, -1}, {26, palette::ink});
    };
}

void threeCells(Canvas& c) {
    const Point body{-135, -27};
    cellBody(c, Path::oval(body, {112, 102}, 2.5));
    nucleus(c, Path::oval(body, {76, 66}), {.thickness = 2.6});
    kangaroo::diploidSets(c, body + Point{0, 1}, 1.3);
    mitochondrion(c, body + Point{34, 32}, 19, -38);
    mitochondrion(c, body + Point{-34, -32}, 19, -38);

    const Point egg{0, -27};
    eggCell(c, egg, 45);
    nucleus(c, Path::circle(egg, 27), {.thickness = 2.6, .pores = 9});
    kangaroo::chromosomeSets(c, egg + Point{0, 1}, 1.3, {From::mother});

    const Point head{122, -50};
    sperm(c, head, 66, 195,
          Path::curve({{176, -35.5}, {191, -24}, {186, -4}, {160, 5}, {132, 0}, {110, 7}, {88, 15}}));
    kangaroo::chromosomeSets(c, head + Point{6, 2}, 0.95, {From::father});

    for (const auto& [x, name] : {std::pair{-135.0, "Skin cell"}, {0.0, "Egg"}, {136.0, "Sperm"}}) {
        c.text(name, {x, -90}, {12});
        blank(c, Path::circle({x, 58}, 28));
    }
}

const Album activities("class/img_0_2/", [](Album& album) {
    album.add("nucleus", {204.8, 204.8},
              [](Canvas& c) { nucleus(c, kangaroo::nucleusOutline(), {.thickness = 4.2, .pores = 16}); });
    for (const kangaroo::Loose& loose : kangaroo::looseChromosomes()) {
        album.add(loose.picture, loose.size, [&loose](Canvas& c) {
            const auto inNucleus = c.onPage(loose.centre);
            loose.draw(c);
        });
    }
    // Each loose chromosome as it straightens in its slot, drawn in its own picture's place: the page turns each
    // arm about the centromere, and these take out the bends along it. It widens on the way to the width that
    // the straightened picture has once the page has scaled it to that one's length, so that the last lies on it.
    for (const kangaroo::Loose& loose : kangaroo::looseChromosomes()) {
        if (liesStraight(loose.spine)) continue;
        double spineLength = 0;
        for (std::size_t i = 1; i < loose.spine.size(); ++i)
            spineLength += length(loose.spine[i] - loose.spine[i - 1]);
        const double scale = loose.kind.length * longestInStrip / spineLength;
        // The page tints the mother's member of each pair, in the strip, to its dark shade: its pictures go from
        // the dark shade to the light one, step by step, as the page's tint of them comes in, so that the last is
        // exactly the straightened picture as the strip shows it.
        const bool isTinted = loose.parent == From::mother;
        const auto styleAt = [&loose, isTinted](int step, double width) {
            ChromatidStyle style = kangaroo::styleOf(loose.kind, loose.parent, width);
            if (isTinted) style.color = mix(loose.kind.dark, loose.kind.light, step / double(straighteningSteps));
            // The centromere is laid over both arms by a picture of its own, so that it shows whole as the arms
            // turn apart about it.
            style.showsCentromere = false;
            return style;
        };
        for (int step = 0; step <= straighteningSteps; ++step) {
            // Shown as the page's turn of the arm is `step` tenths of the way on. Each arm keeps its length as it
            // unbends, and so reaches farther along its line than the bent one while its centromere is still
            // gliding into place: it unbends a little behind its turn, so that it never reaches past the strip's
            // floor. The last lies straight and is drawn as wide as the straightened picture once the page's turn
            // is done, so that it gives way to that one without a change.
            const bool isLast = step == straighteningSteps;
            const double turnedBy = step / (straighteningSteps + 1.0);
            const double share = isLast ? 1 : std::pow(turnedBy, 1.5);
            // And it is drawn as long as it will be once scaled, by the share that it has unbent.
            // The last is no longer than the straightened one where the turn shows it first, so that it never
            // reaches past the floor, and otherwise as long as it will be.
            const double shorter = isLast ? std::min(1.0, scale / std::lerp(1.0, scale, turnedBy))
                                          : std::lerp(1.0, scale / std::lerp(1.0, scale, turnedBy), share);
            const double width = step == 0 ? 9 : std::lerp(9, 11 / scale, share);
            // Wider than the loose one's, for an arm that reaches farther once straight.
            const Size box{loose.size.width + straighteningMargin, loose.size.height + straighteningMargin};
            const std::string name = std::string(loose.picture) + " straightening " + std::to_string(step);
            const auto spineAt = [&loose, share, shorter] {
                return Path::curve(straightenedSpine(loose.spine, loose.kind.banding.centromere, share, shorter));
            };
            if (step > 0) {
                for (const auto& [arm, side] : {std::pair{Arm::upper, " upper"}, std::pair{Arm::lower, " lower"}}) {
                    album.add(name + side, box,
                              [&loose, share, shorter, arm, style = styleAt(step, width)](Canvas& c) {
                                  const auto inNucleus = c.onPage(loose.centre);
                                  chromatid(c,
                                            Path::curve(straightenedSpine(
                                                loose.spine, loose.kind.banding.centromere, share, shorter, arm)),
                                            style);
                              });
                }
            }
            // It lies across the upper arm, with which the page turns it, so that it lies across the straightened
            // chromosome once the turn is done; at first, across the chromosome where it bends.
            const Points straight = straightenedSpine(loose.spine, loose.kind.banding.centromere, 1, 1);
            const Point bent = Path::curve(loose.spine).normal(loose.kind.banding.centromere);
            const Point across =
                polar(1, angleOf(straight.front() - centromereOn(loose.spine, loose.kind.banding.centromere)) + 90);
            album.add(name + " centromere", box, [&loose, spineAt, width, bent, across, share](Canvas& c) {
                const auto inNucleus = c.onPage(loose.centre);
                const Path spine = spineAt();
                const double t = loose.kind.banding.centromere;
                const double turn = std::remainder(angleOf(across) - angleOf(bent), 180.0);
                centromere(c, spine.at(t), {width * 0.7, width * 0.46}, angleOf(bent) + turn * share);
            });
        }
    }
    album.add("chromosmesslots", quarter(1667, 427), slotStrip);
    // The source height of each straightened chromosome, and the height of its centre on the page.
    constexpr std::array<std::pair<double, double>, 9> boxes{
        {{410, 78}, {355, 84}, {292, 90}, {286, 92}, {262, 95}, {219, 100}, {156, 108}, {140, 109}, {67, 118}}};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Kind& kind = kangaroo::kinds.at(i);
        const auto [height, y] = boxes.at(i);
        album.add(std::string("ch") + kind.name, quarter(53, height), straightened(kind, stripFloor - y));
        if (&kind != &kangaroo::y) {
            album.add(std::string("ch") + kind.name + "Centromere", quarter(53, height),
                      straightenedCentromere(kind, stripFloor - y));
        }
    }

    // A little narrower than its box, so that the blank at the right keeps clear of the screen's edge. A label
    // dropped on it settles a little below and right of its middle: the blank lies there, a little smaller than
    // the label's pill, so that none of its dashes shows around a label in place.
    album.add("titleSlot", quarter(409, 114), [](Canvas& c) {
        blank(c, Path::capsule({0.5, 1.5}, {c.box(1).width() - 6, 23}));
    });
    album.add("autosomes", quarter(412, 120), [](Canvas& c) { dragLabel(c, "Autosomes"); });
    album.add("alleosomes", quarter(412, 120), [](Canvas& c) { dragLabel(c, "Allosomes"); });

    album.add("boy", {156, 121}, child(Sex::male, "Boy"));
    album.add("girl", {156, 121}, child(Sex::female, "Girl"));
    album.add("chromoseomesSLot", {62, 72}, [](Canvas& c) {
        for (const double x : {-15.7, 15.7}) blank(c, Path::box(Rect::around({x, 0}, {28, 70}), 8));
    });
    // The grey names of the two stacks need a near-black ground to be read: a tray that holds both stacks.
    album.add("stackTray", {84, 88},
              [](Canvas& c) { c.shape(Path::box(c.box(1.5), 12), hex(0x03080E), sheer(palette::mist, 0.35), 1); });
    album.add("X", {21, 60}, allosome(kangaroo::x, 27));
    album.add("Y", {21, 27}, allosome(kangaroo::y, 27));

    album.add("cells", {397, 194}, threeCells);
    album.add("n", {63, 63}, ploidyToken("n"));
    album.add("2n", {63, 63}, ploidyToken("2n"));
});

/// All the chromosomes; one of them; a short piece of DNA; one pair.
void genomeCandidates(Canvas& c) {
    const auto page = c.onPage({0, 8}, 0.85);
    for (const Point corner : {Point{-182, -96}, {8, -96}, {-182, 14}, {8, 14}})
        card(c, {corner.x, corner.y, corner.x + 174, corner.y + 103});
    {
        const auto scope = c.at({-78, -47}, 0, 0.48);
        kangaroo::nucleusWithChromosomes(c);
    }
    chromatid(c, Path::bowed({92, -84}, {132, -6}, 8), kangaroo::styleOf(kangaroo::kinds[0], From::father, 16));
    doubleHelix(c, Path::line({-128, 84}, {-30, 50}), {.width = 33});
    chromatid(c, Path::bowed({99, 28}, {99, 104}, -2), kangaroo::styleOf(kangaroo::kinds[1], From::father, 14));
    chromatid(c, Path::bowed({125, 28}, {125, 104}, 2), kangaroo::styleOf(kangaroo::kinds[1], From::mother, 14));
}

/// All in one color, so that only length, centromere and bands tell.
void pairCandidates(Canvas& c) {
    const Kind& blue = kangaroo::kinds[2];
    const auto draw = [&](double x, double length, Color color, Banding banding) {
        chromatid(c, Path::line({x, -84}, {x, length - 84}), {.color = color, .width = 19, .banding = banding});
    };
    for (const double x : {-113.0, 113.0}) card(c, Rect::around({x, -7}, {122, 178}));
    draw(-130, 110, blue.light, {0.34, 3, 7});
    draw(-96, 110, blue.dark, {0.34, 3, 7});
    draw(96, 110, blue.light, {0.48, 12, 7});
    draw(130, 68, blue.dark, {0.24, 5, 4});
}

/// A close-up of the threads in the nucleus that stands to its left, in a window that is white and opaque like
/// every zoom window, cooling a little towards its edge. The edge is the pale blue of the line from the nucleus,
/// not gold, so that on a page of gold-edged names to drag the window never reads as one more of them.
void chromatinCloseUp(Canvas& c) {
    const Rect window{-80, -72, 114, 56};
    c.shape(Path::box(window, 16),
            Paint::radial(window.centre(), window.size() * 1.15, {white, white, hex(0xE6EDF6)}), palette::mist,
            1.8);
    c.stroke(Path::line({-116, 42}, {-80, 12}), palette::mist, 1.6);
    const Path thread = Path::curve({{-62, 30},
                                     {-50, -20},
                                     {-30, -52},
                                     {-8, -30},
                                     {-20, 10},
                                     {0, 36},
                                     {28, 20},
                                     {24, -24},
                                     {48, -52},
                                     {76, -36},
                                     {62, 4},
                                     {76, 34},
                                     {98, 16}});
    c.rope(thread, palette::purple, 3.2);
    // At this size the DNA can be seen to go twice around each bead.
    constexpr int beads = 17;
    for (int i = 0; i < beads; ++i) {
        const double t = (i + 0.5) / beads;
        const auto placed = c.at(thread.at(t), angleOf(thread.tangent(t)));
        const Path bead = Path::circle({}, 8.6);
        c.shape(bead, Paint::lit(bead.bounds(), white, hex(0xB9A6F0)), palette::darkPurple, 0.8);
        for (const double x : {-2.8, 2.8})
            c.rope(Path::bowed({x - 1.5, -8}, {x + 1.5, 8}, 1.6), kangaroo::kinds[0].dark, 3);
    }
}

void femaleAndMale(Canvas& c) {
    for (const Sex sex : {Sex::female, Sex::male}) {
        const double side = sex == Sex::female ? -1 : 1;
        blank(c, Path::box(Rect::around({side * 103, -10}, {96, 100}), 12));
        portrait(c, {side * 26.5, -10}, 24, sex);
        sexLabel(c, sex, sex == Sex::female ? "Female" : "Male", {side * 103, 51}, 13);
    }
}

const Album test("class/img_0_3/", [](Album& album) {
    album.add("answers", {430, 276}, genomeCandidates);
    album.add("content", {351, 194}, pairCandidates);
    album.add("chromatin", {234, 152}, chromatinCloseUp);
    album.add("chromosome", {72, 136}, [](Canvas& c) {
        chromatid(c, Path::bowed({8, -66}, {12, 66}, 7), kangaroo::styleOf(kangaroo::kinds[0], From::father, 25));
    });
    album.add("chromatinLabel", {117, 30}, [](Canvas& c) { dragLabel(c, "Chromatin"); });
    album.add("chromosomeLabel", {117, 30}, [](Canvas& c) { dragLabel(c, "Chromosome"); });
    album.add("femaleMale", {310, 124}, femaleAndMale);
    album.add("X", {29, 86}, allosome(kangaroo::x, 37));
    album.add("Y", {29, 37}, allosome(kangaroo::y, 37));
    album.add("human", {306, 310}, [](Canvas& c) { c.figure("student", c.box(1)); });
});

} // namespace
} // namespace sporivex::art
