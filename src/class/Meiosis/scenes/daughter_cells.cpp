#include "class/Meiosis/scenes/daughter_cells.h"

#include "class/Meiosis/scenes/germ_cell.h"
#include "class/furrow.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace sporivex::meiosis::daughters {
namespace {

constexpr Size nucleusSize{368, 432};
constexpr Size centrosomeSize{65, 137};
constexpr Size cellSize{721, 721};

} // namespace

Script Genome::glide(const Colours<Point>& places, const Motion& motion) const {
    const auto take = [&motion](const Nodes& chromosome, Point place) {
        Motion own = motion.moveTo(place);
        own.targets = chromosome;
        return own;
    };
    return together(
        take(pink, places.pink), take(purple, places.purple), take(orange, places.orange), take(blue, places.blue));
}

Twins Cells::twins(std::string_view picture, Size source, const Sides<Point>& places) {
    return {{layer_.row(picture, source, places.left), layer_.row(picture, source, places.right)}};
}

Node& Cells::furrowed() { return layer_.row("27c", {1327, 905}, at(-15, -31)); }

Twins Cells::bodies() { return twins("27f", {721, 721}, layout_.cells); }

Twins Cells::nuclei(const Sides<Point>& places) { return twins("singleNucleus", nucleusSize, places); }

Sides<Nodes> Cells::breakingEnvelopes() {
    const auto framesAt = [this](Point place) {
        Nodes frames;
        for (const char* frame : {"nucleus 2", "nucleus 3", "nucleus 4", "nucleus 5"})
            frames.add(layer_.row(frame, nucleusSize, place));
        return frames;
    };
    return {framesAt(layout_.nuclei.left), framesAt(layout_.nuclei.right)};
}

Twins Cells::nucleoli(const Sides<Point>& places) { return twins("nucleoulus", layout_.nucleolusSize, places); }

Genome Cells::chromosomes(const Colours<Point>& places) {
    const Colours<Size>& sizes = layout_.chromosomeSizes;
    return {{.pink = layer_.row("crossedover ch4", sizes.pink, places.pink),
             .purple = layer_.row("crossedover ch3", sizes.purple, places.purple),
             .orange = layer_.row("crossedover ch2", sizes.orange, places.orange),
             .blue = layer_.row("crossedover ch1", sizes.blue, places.blue)}};
}

Genome Cells::chromatin() {
    const Colours<Point>& pure = layout_.pureThreads;
    const Colours<Point>& recombinant = layout_.recombinantThreads;
    // The rows leave a sister as far from its sister as from the other chromosome: a student would count four
    // chromosomes. They stay where they stand, unseen.
    const std::array<Size, 8> sizes{{{42.25, 188.5},
                                     {25, 189.75},
                                     {24.75, 182.75},
                                     {31.5, 205.25},
                                     {42.25, 198.5},
                                     {25, 189.75},
                                     {31.5, 205.25},
                                     {24.75, 182.75}}};
    const std::array<Point, 8> rows{pure.blue,
                                    pure.orange,
                                    pure.purple,
                                    pure.pink,
                                    recombinant.blue,
                                    recombinant.orange,
                                    recombinant.pink,
                                    recombinant.purple};
    for (std::size_t i = 0; i < rows.size(); ++i)
        layer_.row("chromatin" + std::to_string(i + 1), sizes.at(i), rows.at(i)).hidden();
    // How far apart the middles of a chromosome's two threads lie: a little less than a coil is wide, so that the
    // two touch along their whole length. Each keeps to the side that its row stands on.
    const auto placesOf = [](Point pair, Point pureRow, Point recombinantRow, double apart) {
        const double side = pureRow.x < recombinantRow.x ? -1 : 1;
        return std::pair(pair + Point{side * apart / 2, 0}, pair - Point{side * apart / 2, 0});
    };
    const Colours<Point>& pairs = layout_.sisterPairs;
    const auto [blueOne, blueOther] = placesOf(pairs.blue, pure.blue, recombinant.blue, 9);
    const auto [orangeOne, orangeOther] = placesOf(pairs.orange, pure.orange, recombinant.orange, 5.8);
    const auto [purpleOne, purpleOther] = placesOf(pairs.purple, pure.purple, recombinant.purple, 6);
    const auto [pinkOne, pinkOther] = placesOf(pairs.pink, pure.pink, recombinant.pink, 7);
    const std::array<Point, 8> seen{
        blueOne, orangeOne, purpleOne, pinkOne, blueOther, orangeOther, pinkOther, purpleOther};
    Genome threads;
    const std::array<Nodes*, 8> into{&threads.blue,
                                     &threads.orange,
                                     &threads.purple,
                                     &threads.pink,
                                     &threads.blue,
                                     &threads.orange,
                                     &threads.pink,
                                     &threads.purple};
    for (std::size_t i = 0; i < seen.size(); ++i)
        into.at(i)->add(layer_.row("chromatin" + std::to_string(i + 1), sizes.at(i), seen.at(i)));
    // Between the divisions each chromosome is still two sisters, which lie against each other. Cohesin holds them
    // now only at the centromere: along the arms it was cut in anaphase I. The tie goes with its pair wherever the
    // pages take it.
    for (auto [pair, picture] : {std::pair(&threads.blue, 1),
                                 std::pair(&threads.orange, 2),
                                 std::pair(&threads.purple, 3),
                                 std::pair(&threads.pink, 4)}) {
        const SisterTies tie(layer_, {germ_cell::sisterThreads((*pair)[0], (*pair)[1], picture)});
        pair->add(tie.ties());
    }
    return threads;
}

Twins Cells::asters(const Sides<Point>& places) {
    auto& right = layer_.row("microtubuleA", {122, 137}, places.right);
    return {{layer_.row("microtubuleB", {114, 151}, places.left), right}};
}

Twins Cells::innerAsters() {
    const Twins inner = asters({at(-35, -32), at(3, -32)});
    inner.both().posed({.rotation = 180});
    return inner;
}

Twins Cells::centrosomes(const Sides<Point>& places) {
    auto& right = layer_.row("centrioles A1", centrosomeSize, places.right);
    return {{layer_.row("centrioles A1", centrosomeSize, places.left).turned(180), right}};
}

Twins Cells::innerCentrosomes(const Sides<Point>& places) {
    // The right cell's inner pole is its left one.
    auto& right = layer_.row("centrioles A1", centrosomeSize, places.right).turned(180);
    return {{layer_.row("centrioles A1", centrosomeSize, places.left), right}};
}

Pose insideCell(Point picture, double pictureScale, Point cell, Point cellScale, double degrees) {
    const Size file = Mask::fromPicture(cellInside).size;
    if (file.width <= 0) return {};
    // At mask scale 1 the mask stands at its file's size, in the picture's own units, which turn with it.
    const double across = cellSize.width / 4 / file.width / pictureScale;
    const double turn = degrees * std::numbers::pi / 180;
    const Point away = cell - picture;
    return {.maskX = (away.x * std::cos(turn) + away.y * std::sin(turn)) / pictureScale,
            .maskY = (away.y * std::cos(turn) - away.x * std::sin(turn)) / pictureScale,
            .maskScaleX = across * cellScale.x,
            .maskScaleY = across * cellScale.y};
}

Nodes keptInside(const Nodes& pictures, const std::vector<Point>& cells) {
    const Mask inside = Mask::fromPicture(cellInside);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Node& picture = pictures[i];
        picture.masked(inside).posed(
            insideCell(picture.position, picture.scale.x, cells.at(i), {1, 1}, picture.rotation));
    }
    return pictures;
}

Nodes Cells::astralFibers(std::string_view picture) {
    constexpr Size source{702.35, 89.65};
    const bool isLit = picture == "microtubule astralHighlight";
    const std::string over = std::string(secondSpindleAsters) + (isLit ? " lit" : "");
    Nodes fibers{layer_.row(picture, source, at(79, -31)), layer_.row(picture, source, at(-108, -31))};
    // The picture beneath shows only where the one over it draws its rays, which stop short of the membrane each by
    // its own amount: its own, thinner, all run on to one straight line there.
    const Mask underOnly = Mask::fromPicture("class/img_2_1/" + over + ".png");
    for (Node& beneath : fibers) beneath.masked(underOnly, {}, 0.25);
    fibers.add(layer_.row(over, secondSpindleAstersSource, at(79, -31)));
    fibers.add(layer_.row(over, secondSpindleAstersSource, at(-108, -31)));
    // The rays of the outer poles would run out over the membrane: each cell's are cut to the inside of the cell
    // where it comes to rest.
    const Sides<Point>& cells = inLessons.cells;
    return keptInside(fibers, {cells.right, cells.left, cells.right, cells.left});
}

Nodes bareThreads(const Genome& threads) {
    Nodes bare;
    for (const Nodes& pair : {threads.blue, threads.orange, threads.purple, threads.pink})
        bare.add(pair.slice(0, 2));
    return bare;
}

Nodes tiesOf(const Genome& threads) {
    Nodes ties;
    for (const Nodes& pair : {threads.blue, threads.orange, threads.purple, threads.pink})
        ties.add(pair.slice(2, pair.size() - 2));
    return ties;
}

std::vector<Nodes> addCondensingThreads(Layer& page, const Genome& threads) {
    // The threads, in the order of their pictures' numbers.
    const Nodes numbered{threads.blue[0],
                         threads.orange[0],
                         threads.purple[0],
                         threads.pink[0],
                         threads.blue[1],
                         threads.orange[1],
                         threads.pink[1],
                         threads.purple[1]};
    return furrow::inBetweensOfEach(numbered.size(), [&](std::size_t i, int step) -> Node& {
        const std::string name = "chromatin" + std::to_string(i + 1) + " condensing " + std::to_string(step);
        return page.row(name, {160, 288}, numbered[i].position);
    });
}

Script tiesThroughWinding(const Genome& threads, bool windsUp, Millis time) {
    // Where the lessons' chromosomes have their centromeres, and how wide the two sisters lie there, as the
    // pictures draw them: each sister's rod a little off the middle, on either side.
    struct Waist {
        Point centromere;
        double across;
    };
    constexpr double longLength = 210.5 / 4 * 0.98;
    constexpr double shortLength = 168.4 / 4 * 0.86;
    constexpr double longRod = longLength * 0.125;
    constexpr double shortRod = shortLength * 0.1419;
    const Colours<Point>& at = inLessons.chromosomes;
    const std::array<Waist, 4> waists{{{at.blue + Point{0, -0.1 * longLength}, longRod * 1.58},
                                       {at.orange + Point{0, -0.03 * shortLength}, shortRod * 1.58},
                                       {at.purple + Point{0, -0.03 * shortLength}, shortRod * 1.58},
                                       {at.pink + Point{0, -0.1 * longLength}, longRod * 1.58}}};
    constexpr int steps = 8;
    const Millis each = time / steps;
    const Nodes ties = tiesOf(threads);
    Scripts moves;
    for (std::size_t i = 0; i < ties.size() && i < waists.size(); ++i) {
        Node& tie = ties[i];
        const Point startScale = tie.scale;
        const Point startAt = tie.position;
        const double startTurn = tie.rotation;
        // On the chromosome the tie reaches a little past both rods, and keeps its thickness.
        const double onChromosome = waists.at(i).across * 1.12 / tie.bounds().width();
        const auto poseAt = [&](double towardChromosome) {
            const Point place = startAt + (waists.at(i).centromere - startAt) * towardChromosome;
            return Pose{.x = place.x,
                        .y = place.y,
                        .xScale = std::lerp(startScale.x, onChromosome, towardChromosome),
                        .rotation = std::lerp(startTurn, 0.0, towardChromosome)};
        };
        Scripts own;
        for (int k = 0; k < steps; ++k) {
            // The pictures loosen the coil by a smooth step of their number: the same for the tie.
            const int step = windsUp ? k + 1 : steps - k;
            const double loose = 1 - (step - 0.5) / steps;
            const double eased = loose * loose * (3 - 2 * loose);
            own.push_back(tween(tie, poseAt(1 - eased)).atOnce());
            own.push_back(hold(k + 1 < steps ? each : time - each * (steps - 1)));
        }
        own.push_back(tween(tie, poseAt(windsUp ? 1 : 0)).atOnce());
        moves.push_back(sequence(std::move(own)));
    }
    return together(std::move(moves));
}

} // namespace sporivex::meiosis::daughters
