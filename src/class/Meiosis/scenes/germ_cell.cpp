#include "class/Meiosis/scenes/germ_cell.h"

#include <cmath>
#include <numbers>

namespace sporivex::meiosis::germ_cell {

ImageTable organelles(const OrganellePlaces& places) {
    return {{"golgi", {262, 125}, places[0]},
            {"mitochondrium", {189, 144}, places[1]},
            {"RER", {191, 190}, places[2]},
            {"ribosome", {91, 73}, places[3]},
            {"SER", {139, 245}, places[4]}};
}

void golgiAndMitochondrion(Layer& layer) {
    const ImageTable all = organelles();
    layer.table({all.begin(), all.begin() + 2});
}

void erAndRibosomes(Layer& layer) {
    const ImageTable all = organelles();
    layer.table({all.begin() + 2, all.end()});
}

ImageTable strands(const StrandPlaces& places) {
    return {{"chromatin1", {84.5, 397}, places[0]},
            {.name = "chromatin2", .source = {50, 379.5}, .position = places[1], .rotation = -25},
            {"chromatin3", {49.5, 365.5}, places[2]},
            {"chromatin4", {63, 410.5}, places[3]}};
}

StrandPlaces besideTheOriginals(const StrandPlaces& originals, const StrandPlaces& copies) {
    // How far apart the middles of the two threads of each colour lie: a little less than a coil's width, so that
    // the coils touch. Blue, orange, purple, pink.
    constexpr std::array<double, 4> across{18, 11.6, 12, 14};
    const ImageTable rows = strands(originals);
    StrandPlaces beside{};
    for (std::size_t i = 0; i < beside.size(); ++i) {
        const double radians = rows[i].rotation * std::numbers::pi / 180;
        // Down the thread, as its picture is turned (clockwise).
        const Point along{-std::sin(radians), std::cos(radians)};
        const Point apart = copies[i] - originals[i];
        const double lengthwise = apart.x * along.x + apart.y * along.y;
        const Point sideways = apart - along * lengthwise;
        beside[i] = originals[i] + sideways * (across[i] / std::hypot(sideways.x, sideways.y));
    }
    return beside;
}

Nodes standIns(Layer& layer, const Nodes& copies, const StrandPlaces& beside) {
    copies.hidden();
    return layer.table(strands(beside));
}

Sisters sisterThreads(Node& one, Node& other, int picture) {
    // Where the pictures draw the centromere of each colour, and how much of its box each coil fills.
    struct Shape {
        double centromere, coil;
    };
    constexpr std::array<Shape, 4> blueOrangePurplePink{
        {{-0.0869, 0.89}, {-0.0217, 0.984}, {-0.0216, 0.986}, {-0.0873, 0.94}}};
    constexpr std::array<std::size_t, 8> colourOf{0, 1, 2, 3, 0, 1, 3, 2};
    const Shape shape = blueOrangePurplePink.at(colourOf.at(static_cast<std::size_t>(picture - 1)));
    return {one, other, shape.centromere, shape.coil};
}

Sisters tiedSisters(Node& one, Node& other, int picture) {
    Sisters pair = sisterThreads(one, other, picture);
    // A third of the way in from each end of the coil: the long pair's coils reach 0.44 from the middle of
    // their pictures, the short pair's 0.36.
    const bool isLong = picture == 1 || picture == 4;
    pair.arms = isLong ? std::vector{-0.3, 0.28} : std::vector{-0.24, 0.23};
    return pair;
}

SisterTies sisterTies(Layer& layer, const Nodes& originals, const Nodes& copies,
                      std::span<const Point> copiesGoTo) {
    std::vector<Sisters> pairs;
    std::vector<Point> places;
    for (std::size_t i = 0; i < originals.size(); ++i) {
        pairs.push_back(tiedSisters(originals[i], copies[i], static_cast<int>(i + 1)));
        places.insert(places.end(),
                      {originals[i].position, copiesGoTo.empty() ? copies[i].position : copiesGoTo[i]});
    }
    // Each tie is a ring whose far half lies beneath the originals, the first threads that the layer holds.
    return {layer, pairs, places, &originals.first()};
}

Node& membrane(Layer& layer, double sourceWidth, std::string_view picture) {
    return layer.row(picture, {sourceWidth, 905}, at(0, -31));
}

Node& nucleus(Layer& layer) { return layer.row("nucleus A1", {771, 670}, nucleusPlace); }

Node& nucleolus(Layer& layer) { return layer.row("nucleoulus", {89, 89}, at(-97, 16)); }

Node& centrosome(Layer& layer, double x) {
    return layer.row("centrioles A1", {65, 137}, at(x, -35)).turned(x < 0 ? 180 : 0);
}

Node& litCentrosome(Layer& layer, Point place) { return layer.row("centriole grey higlited", {82, 173}, place); }

Cell beforeCopying(Layer& layer, double sourceWidth, std::string_view membranePicture) {
    auto& outline = membrane(layer, sourceWidth, membranePicture);
    auto& inner = nucleus(layer);
    const Nodes threads = layer.table(strands());
    golgiAndMitochondrion(layer);
    nucleolus(layer);
    auto& centrioles = centrosome(layer, 149);
    erAndRibosomes(layer);
    return {outline, centrioles, threads, inner};
}

} // namespace sporivex::meiosis::germ_cell
