#include "class/Mitosis/scenes/growing_cell.h"

#include "class/furrow.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sporivex::mitosis::growing {

Script zoomIntoMite(Node& cell, Node& itsNucleus) {
    return sequence(fadeIn(cell).moveTo(at(-110, -38)).scaleTo(1).over(800ms),
                    fadeIn(itsNucleus).moveTo(at(0, -21)).scaleTo(1).after(1s).over(800ms));
}

Node& part(Layer& cell, std::string_view name, Size source, Point centre) {
    return cell.row(name, source, centre).scaled(0.8);
}

/// How long the plain window takes to come in or go.
constexpr Millis backingFade = 150ms;

Script ZoomBacking::growsIn(Millis delay, Millis time) const {
    return together(moveTo(window, {}).scaleTo(1).after(delay).over(time),
                    fadeIn(window).after(delay).over(backingFade));
}

Script ZoomBacking::shrinksOut(const Pose& to, Millis delay, Millis time) const {
    return together(
        tween(window, {.x = to.x, .y = to.y, .xScale = to.xScale, .yScale = to.yScale}).after(delay).over(time),
        fadeOut(window).after(delay + time - backingFade).over(backingFade));
}

ZoomBacking zoomBacking(Layer& page, const Pose& zoom, std::string_view window, Size source, Point centre,
                        bool scaled) {
    auto& backing = page.layer(zoom);
    Node& plain = backing.row(window, source, centre);
    if (scaled) plain.scaled(0.8);
    return {backing};
}

Node& cellWithNucleus(Layer& cell) { return part(cell, "cell2", {1327, 905}, at(0, -38)); }
Node& membrane(Layer& cell) { return part(cell, "class/img_2_1/cellMembrane", {1327, 905}, at(0, -38)); }
Node& nucleus(Layer& cell, Point centre) { return part(cell, "class/img_2_1/nucleus A1", {771, 670}, centre); }
Node& nucleolus(Layer& cell, Point centre) { return part(cell, "nucleoulus", {89, 89}, centre); }
Node& centrosome(Layer& cell, Point centre) { return part(cell, "centrioles A1", {65, 137}, centre); }

// The shared lit picture draws a pole's centrosome. The young cell's own is slimmer and stands another way, so its
// own lit copy is used instead, in the same box and place, and the pair does not change as it lights up.
Node& litCentrosome(Layer& cell, Point centre) { return part(cell, "centriole grey higlited", {82, 173}, centre); }

Nodes strands(Layer& cell, const Places& places) {
    return {part(cell, "chromatin1", {56, 315}, places[0]),
            part(cell, "chromatin2", {62, 332}, places[1]),
            part(cell, "chromatin3", {52, 249}, places[2]),
            part(cell, "chromatin4", {52, 262}, places[3])};
}

namespace {

std::vector<Point> pairwise(const Places& places, const Places& copyPlaces) {
    std::vector<Point> both;
    for (std::size_t i = 0; i < places.size(); ++i) both.insert(both.end(), {places[i], copyPlaces[i]});
    return both;
}

} // namespace

Script glide(const Nodes& fourStrands, const Places& places, Millis delay, Millis time) {
    Scripts glides;
    for (std::size_t i = 0; i < places.size(); ++i)
        glides.emplace_back(moveTo(fourStrands[i], places[i]).after(delay).over(time));
    return together(glides);
}

SisterTies sisterTies(Layer& cell, const Nodes& threads, const Places& places, const Places& copyPlaces,
                      const Node& beneath) {
    // Where the pictures draw each centromere, how much of its box each coil fills, and how far it leans off the
    // box's middle, away from the neighbouring pairs. The long pair has its centromere high on its thread, the
    // short pair nearer the middle, just where the condensed chromosomes have it.
    constexpr std::array<double, 4> centromeres{-0.276, -0.262, -0.098, -0.093};
    constexpr std::array<double, 4> coils{10.0 / 14, 10.0 / 15.5, 10.0 / 13, 10.0 / 13};
    constexpr std::array<double, 4> leans{-1.6 / 14, -2.35 / 15.5, 1.1 / 13, 1.1 / 13};
    // Cohesin holds the sisters together along their arms as well, until prophase: a few smaller ties there keep
    // each pair together. They lie at uneven places, a different pattern on each pair, so that the pair reads as
    // two threads held here and there rather than as the rails and rungs of a ladder.
    const std::array<std::vector<double>, 4> arms{{{-0.41, 0.12}, {0.02, 0.3}, {0.22}, {-0.26}}};
    const std::array<std::vector<double>, 4> turns{{{-6, 5}, {4, -6}, {5}, {-5}}};
    // Each ring goes round the outside of both coils, as a band round two threads, where one that stopped on
    // them would read as a rung between two rails; those along the arms are drawn a little deeper than a line,
    // so that they read as rings.
    constexpr double tieReach = 0.9;
    constexpr double armTie = 0.85;
    std::vector<Sisters> pairs;
    for (std::size_t i = 0; i < places.size(); ++i)
        pairs.push_back(
            {threads[i], threads[i], centromeres[i], coils[i], arms[i], leans[i], tieReach, armTie, turns[i]});
    return {cell, pairs, pairwise(places, copyPlaces), &beneath};
}

const std::array<Organelle, 5>& organelles() {
    static const std::array<Organelle, 5> all{{
        {"golgi", {262, 165}, at(95, -16), at(94, -48), "golgiLabel", {294, 305}, at(120, 22)},
        {"mitochondrium", {189, 144}, at(0, -108), at(38, -108), "mitochondriumLabel", {752, 71}, at(-80, -105)},
        {"protein", {102, 92}, at(72, -98), at(91, -83), "proteinLabel", {362, 66}, at(110, -108)},
        {"RER", {291, 190}, at(10, 22), at(60, 17), "rerLabel", {127, 209}, at(30, 47)},
        {"SER", {139, 245}, at(45, -23), at(59, -68), "SERLabel", {526, 64}, at(120, -72)},
    }};
    return all;
}

Nodes organellePairs(Layer& cell) {
    Nodes pairs;
    for (const Organelle& organelle : organelles()) {
        for (const Point place : {organelle.home, organelle.copyPlace})
            pairs.add(part(cell, organelle.name, organelle.source, place));
    }
    return pairs;
}

Nodes youngCell(Layer& cell, Point centrosomeAt, Point nucleolusAt) {
    cellWithNucleus(cell);
    nucleolus(cell, nucleolusAt);
    centrosome(cell, centrosomeAt);
    return strands(cell, linedUp);
}

namespace {

struct Layout {
    Point nucleus, nucleolus, centrosome, upperCentrosome;
    const Places& strands;
    const Places& copies;
};

PlainCell cellAfterS(Layer& cell, const Layout& layout) {
    auto& itsMembrane = membrane(cell);
    auto& itsNucleus = nucleus(cell, layout.nucleus);
    auto& itsNucleolus = nucleolus(cell, layout.nucleolus);
    auto& itsCentrosome = centrosome(cell, layout.centrosome);
    auto& upper = centrosome(cell, layout.upperCentrosome);
    const Nodes threads = strands(cell, layout.strands);
    const Nodes copies = strands(cell, layout.copies);
    return {itsMembrane,
            itsNucleus,
            itsNucleolus,
            itsCentrosome,
            upper,
            threads,
            copies,
            sisterTies(cell, threads, layout.strands, layout.copies, threads.first())};
}

} // namespace

PlainCell plainCell(Layer& cell) {
    return cellAfterS(cell,
                      {at(0, -38), nucleolusPlace, centrosomePlace, upperCentrosomePlace, spread, copiesSpread});
}

PlainCell crowdedCell(Layer& cell, Point nucleolusAt, Point newCentrosomeAt) {
    return cellAfterS(cell, {at(-46, -38), nucleolusAt, at(126, -37), newCentrosomeAt, linedUp, copiesLinedUp});
}

namespace {

constexpr Millis nucleusGlide = 1s;
constexpr Millis centrosomeGlide = 1200ms;

/// The centrosome's way to the far side. Coming from the left, it goes round below the moving nucleus, turning so
/// that it lies along the envelope, rather than straight across it; from anywhere else it glides straight there.
Script centrosomeToFarSide(const PlainCell& cell, Millis delay) {
    Node& centrosome = cell.upperCentrosome;
    const Point from = centrosome.position;
    const Point nucleusFrom = cell.nucleus.position;
    const Point nucleusTo = at(0, -38);
    if (from.x > nucleusFrom.x)
        return moveTo(centrosome, upperCentrosomePlace).turnTo(0).after(delay).over(centrosomeGlide);

    constexpr int legs = 12;
    constexpr double startAngle = 180;
    constexpr double endAngle = -15;
    // Just clear of the envelope below it, and of the membrane under that.
    constexpr double below = 79;
    const double reachFrom = nucleusFrom.x - from.x;
    const double reachTo = (upperCentrosomePlace.x - nucleusTo.x) / std::cos(endAngle * std::numbers::pi / 180);
    const auto orbit = [&](double s) {
        const double nucleusShare = std::min(1.0, s * centrosomeGlide.count() / nucleusGlide.count());
        const Point middle = nucleusFrom + (nucleusTo - nucleusFrom) * nucleusShare;
        const double angle = (startAngle + (endAngle - startAngle) * s) * std::numbers::pi / 180;
        const double reach = reachFrom + (reachTo - reachFrom) * s;
        return middle + Point{reach * std::cos(angle), below * std::sin(angle)};
    };
    // Bent so that the way starts and ends exactly where the centrosome stands and where it must go.
    const Point startError = from - orbit(0);
    const Point endError = upperCentrosomePlace - orbit(1);
    Scripts steps{hold(0ms).after(delay)};
    for (int leg = 1; leg <= legs; ++leg) {
        const double s = static_cast<double>(leg) / legs;
        const Point place = orbit(s) + startError * (1 - s) + endError * s;
        steps.emplace_back(moveTo(centrosome, place).turnTo(startAngle * (1 - s)).over(centrosomeGlide / legs));
    }
    return sequence(steps);
}

} // namespace

Script spreadOut(const PlainCell& cell, const Nodes& clutter, Millis delay) {
    return together(beside(centrosomeToFarSide(cell, delay)),
                    fadeOut(clutter).after(delay),
                    moveTo(cell.nucleus, at(0, -38)).after(delay).over(nucleusGlide),
                    moveTo(cell.nucleolus, nucleolusPlace).after(delay).over(1s),
                    moveTo(cell.centrosome, centrosomePlace).after(delay).over(1s),
                    glide(cell.strands, spread, delay, 1s),
                    glide(cell.copies, copiesSpread, delay, 1s),
                    cell.ties.glide(pairwise(spread, copiesSpread), delay, 1s));
}

Nodes chromatids(Layer& cell, const SisterOffsets& offsets) {
    struct Pair {
        std::string_view name;
        double sourceHeight;
        double dy;
    };
    constexpr std::array<Pair, 4> pairs{
        {{"pink", 277, -38}, {"darkpink", 277, -6}, {"purple", 334, -62}, {"darkpurple", 335, -42}}};
    Nodes sisters;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const Pair& pair = pairs[i / 2];
        sisters.add(part(cell, pair.name, {52, pair.sourceHeight}, at(offsets[i], pair.dy)));
    }
    return sisters;
}

std::vector<Nodes> condensingChromatids(Layer& cell, const SisterOffsets& offsets) {
    constexpr std::array<std::pair<std::string_view, double>, 4> pairs{
        {{"pink", -38}, {"darkpink", -6}, {"purple", -62}, {"darkpurple", -42}}};
    std::vector<Nodes> steps(furrow::inBetweenCount);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            const auto& [name, dy] = pairs.at(i / 2);
            const std::string picture = "condensing " + std::string(name) + " " + std::to_string(step + 1);
            steps[step].add(part(cell, picture, {64, 336}, at(offsets.at(i), dy)).hidden());
        }
    }
    return steps;
}

std::vector<Nodes> stepsOf(const std::vector<Nodes>& all, std::size_t which) {
    std::vector<Nodes> own;
    for (const Nodes& step : all) own.emplace_back(Nodes{step[which]});
    return own;
}

namespace {

const std::array<Point, 4> beadPlaces{at(-45, -59), at(-7, -80), at(17, -11), at(54, -43)};

} // namespace

Nodes centromeres(Layer& cell) {
    Nodes beads;
    for (const Point place : beadPlaces) beads.add(cell.row("centromer", {62, 45}, place).scaled(0.9));
    return beads;
}

Pose centromereTie(std::size_t pair) {
    const Point place = beadPlaces.at(pair);
    // Round the pair's waist: its ends lie just outside both chromatids, so that it reads as a ring round the two
    // rather than a clip pushed into them. It is wider than the bead, which comes in as it fades.
    return {.x = place.x, .y = place.y, .xScale = 0.66, .yScale = 0.42, .rotation = 0};
}

} // namespace sporivex::mitosis::growing
