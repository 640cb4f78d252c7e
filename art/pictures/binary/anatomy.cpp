// Whole bacteria: the labeled cell, the family of clones, and the cell that a plasmid protects.

#include "kit/bacterium.h"
#include "kit/signs.h"
#include "studio/album.h"

#include <array>
#include <cmath>
#include <numbers>

namespace sporivex::art {
namespace {

constexpr double tilt = -25;

/// Whether a place is clear of an oval, with a little room to spare.
bool isOutside(Point place, Point centre, Size size) {
    return !Path::oval(centre, {size.width + 8, size.height + 8}, 2.6).contains(place);
}

// The labeled cell, in the coordinates of its page. Its labels' boxes reach only so far, which is why the cell is
// plump and is cut open off centre.
namespace labeled {

const Rod body{.size = {272, 152}};
const Rod face{.size = {262, 134}, .capsule = 0, .wall = 3.4, .membrane = 4.4};
const Affine bodyToPage = Affine::placement({-25.2, -25.4}, tilt, {1, 1});
constexpr Point faceCentre{-29, -30};
const Affine faceToPage = Affine::placement(faceCentre, tilt, {1, 1});
constexpr Point nucleoidCentre{22, 0};
constexpr Size nucleoidSize{166, 88};
constexpr Point plasmidCentre{-107, -15};
constexpr double plasmidRadius = 12;
/// The ribosome that the label names; its leader ends on the near edge of it, so that the dot lies on the ribosome
/// without hiding it. It lies far enough into the label's box that the whole dot, white rim and all, is drawn over
/// it, and still clear of the membrane.
constexpr Point namedRibosome{-135.3, -27.6};
constexpr Point ribosomePill{-180, -62};

Point onNamedRibosome() {
    const Point toward = namedRibosome - ribosomePill;
    return namedRibosome - toward * (2.0 / length(toward));
}

Path lowerFlagellum() { return flagellumAlong(Path::curve({{100, -44}, {122, -22}, {128, 46}}), 2.25, 6); }

std::vector<Path> hairs() {
    std::vector<Path> inBox;
    for (const Path& hair : piliOf(body, 11)) {
        const Path placed = hair.transformed(bodyToPage);
        if (placed.at(1).x > -155 && placed.at(1).y < 66) inBox.push_back(placed);
    }
    return inBox;
}

Point nearest(const Points& candidates, Point wanted) {
    return *std::min_element(candidates.begin(), candidates.end(),
                             [wanted](Point a, Point b) { return length(a - wanted) < length(b - wanted); });
}

Point pilusNear(Point wanted) {
    Points tips;
    for (const Path& hair : hairs()) tips.push_back(hair.at(0.85));
    return nearest(tips, wanted);
}

void cell(Canvas& c) {
    const auto page = c.onPage({0, -30});
    pili(c, hairs(), 1.4);
    flagellum(c, lowerFlagellum(), 4.2);
    flagellum(c, flagellumAlong(Path::curve({{98, -76}, {134, -66}, {147, 4}}), 2.25, 5.5), 4.2);
    {
        const auto placed = c.at(bodyToPage(Point{}), tilt);
        wholeRod(c, body);
    }
    {
        const auto placed = c.at(faceCentre, tilt);
        cutFace(c, face);
        ribosomes(c, face, 400, 2, [](Point place) {
            const Point onPage = faceToPage(place);
            return isOutside(place, nucleoidCentre, nucleoidSize) && length(onPage - plasmidCentre) > 18 &&
                   length(onPage - namedRibosome) > 9;
        });
        nucleoid(c, nucleoidCentre, nucleoidSize, 2.4);
    }
    ribosome(c, namedRibosome, 2.4);
    plasmid(c, plasmidCentre, plasmidRadius);
}

/// The point on the cut wall nearest to `wanted`, so that the leader of the wall ends on the wall itself
/// and not on the membrane inside it.
Point onCutWall(Point wanted) {
    const Path middle = face.outline(-0.3).transformed(faceToPage);
    Point best = middle.at(0);
    for (int i = 1; i <= 2000; ++i) {
        const Point candidate = middle.at(i / 2000.0);
        if (length(candidate - wanted) < length(best - wanted)) best = candidate;
    }
    return best;
}

void addLabel(Album& album, const std::string& name, Size size, Point centre, std::string_view words,
              Point pillCentre, const Points& parts) {
    album.add(name, size, [=](Canvas& c) {
        const auto page = c.onPage(centre);
        label(c, words, pillCentre, parts, 9.8);
    });
}

void addAll(Album& album) {
    album.add("base", {312, 219}, cell);
    addLabel(album, "flagella", {68, 102}, {110, 19}, "Flagellum", {106, 61}, {lowerFlagellum().at(0.62)});
    addLabel(album, "pills", {60, 51}, {14, 55}, "Pili", {27, 71}, {pilusNear({8, 50}), pilusNear({32, 40})});
    addLabel(album, "capsule", {102, 15}, {-55, 77}, "Capsule", {-29, 77}, {{-82, 72}});
    addLabel(album, "cellWall", {126, 27}, {-182, 61}, "Cell wall", {-176, 64}, {onCutWall({-123, 51.5})});
    addLabel(album, "cytoplasmicMembrane", {109, 40}, {-202, -8}, "Cell\nmembrane", {-208, -10}, {{-149.6, -3}});
    addLabel(album, "ribosomes", {77, 62}, {-173, -56}, "Ribosome", ribosomePill, {onNamedRibosome()});
    addLabel(album, "plasmid", {50, 79}, {-131, -63}, "Plasmid", {-131, -93},
             {plasmidCentre + polar(plasmidRadius, -108)});
    addLabel(album, "nucleoid", {60, 59}, {-44, -86}, "Nucleoid", {-46, -107}, {{-20, -58}});
}

} // namespace labeled

/// Without labels or plasmid: a lesson shows it whole, a question asks for its nucleoid, and their pages lay a
/// plasmid over it. It is one of the daughters that fission has just made, so its nucleoid keeps one old strand and
/// one new one in their colours. The question's copy draws the nucleoid a little slimmer and shorter, so that every
/// loop a student can see lies well inside the band that takes the tap.
void plainCell(Canvas& c, Size nucleoidSize) {
    const Rod rod{.size = {260, 120}, .capsule = 7.5, .wall = 4.5, .membrane = 4.2};
    flagellum(c, flagellumAlong(Path::curve({{64, -72}, {120, -80}, {184, -52}}), 2.5, 8), 4.2);
    flagellum(c, flagellumAlong(Path::curve({{70, -46}, {120, -28}, {176, 22}}), 2.5, 8), 4.2);
    flagellum(c, flagellumAlong(Path::curve({{60, -14}, {96, 22}, {128, 82}}), 2.5, 8), 4.2);

    constexpr Point nucleoidCentre{8, 0};
    const auto placed = c.at(Point{-42, -17} - polar(nucleoidCentre.x, tilt), tilt);
    pili(c, piliOf(rod, 11), 1.3);
    openRod(c, rod);
    ribosomes(c, rod, 400, 1.8, [&](Point place) {
        return isOutside(place, nucleoidCentre, nucleoidSize) && length(place - Point{-83, -9}) > 24;
    });
    nucleoid(c, nucleoidCentre, nucleoidSize, 1.9, 1, {}, DnaStrands::keepingFirst());
}

/// The clone that stands for every cell of the family, its flagella trailing to the left.
void clone(Canvas& c) {
    const Rod rod{.size = {72, 34}, .capsule = 3, .wall = 1.7, .membrane = 1.5};
    pili(c, piliOf(rod, 4.6), 0.8);
    flagellum(c, flagellumAlong(Path::bowed({-34, -4}, {-59, -17}, -3), 1.5, 2.6), 2);
    flagellum(c, flagellumAlong(Path::bowed({-34, 3}, {-60, -2}, -4), 1.5, 2.6), 2);
    openRod(c, rod);
    nucleoid(c, {4, 0}, {41, 19}, 1.15);
    plasmid(c, {-22, 1}, 3.4);
    for (const Point place : {Point{-16, -7}, {-14, 8}, {25, -3}, {22, 6}, {2, 9}}) ribosome(c, place, 0.8);
}

/// A gold rim of light round the clone, to lie under it: only outside its body, so that it adds light and never
/// tints the cell.
void cloneLit(Canvas& c) {
    const Rod rod{.size = {72, 34}, .capsule = 3, .wall = 1.7, .membrane = 1.5};
    for (int layer = 0; layer < 2; ++layer) c.glow(rod.outline(-0.5), palette::gold, 8);
    c.erase(rod.outline());
}

/// From each of two daughters to two of her own. The mask never uncovers the lower half of the picture.
void forks(Canvas& c) {
    const auto page = c.onPage({0, 47});
    for (const auto& [from, to] : {std::pair{-90, -126}, {-68, -46}, {76, 56}, {98, 136}}) {
        arrow(c, Path::line({1.0 * from, 10}, {1.0 * to, 40}), 4.2);
    }
}

// The protected cell, about the centre of its coat.

const Rod protectedRod{.size = {322, 172}};
constexpr Color coatProtein = hex(0x3FB8C9);
constexpr double geneRingRadius = 17;

constexpr Point ringCentre{-87, 43};
constexpr Point geneLabelCentre{-14, 48};
constexpr Point geneLeaderEnd{geneRingRadius + 3, 0};

void protectedCell(Canvas& c) {
    constexpr Point nucleoidCentre{20, -15};
    constexpr Size nucleoidSize{190, 88};
    const auto placed = c.at({-8, -1});
    openRod(c, protectedRod);
    ribosomes(c, protectedRod, 300, 2, [&](Point place) {
        return isOutside(place, nucleoidCentre, nucleoidSize) && length(place - ringCentre) > 25;
    });
    nucleoid(c, nucleoidCentre, nucleoidSize, 2.5);
    label(c, "Plasmid gene", geneLabelCentre, {ringCentre + geneLeaderEnd});
}

void plasmidWithGene(Canvas& c) {
    plasmid(c, {}, geneRingRadius);
    c.rope(Path::arc({}, geneRingRadius * 0.85, -35, 35), coatProtein, 8.5);
}

void coat(Canvas& c, Color color) {
    constexpr int count = 58;
    const Path course = protectedRod.outline(-7);
    for (int i = 0; i < count; ++i) proteinGlobule(c, course.at(1.0 * i / count), 8.2, color, 47.0 * i);
}

/// A ring of atoms: a regular polygon whose first corner lies at `startDegrees`.
Path atomRing(Point centre, int count, double radius, double startDegrees) {
    Points corners;
    for (int i = 0; i < count; ++i) corners.push_back(centre + polar(radius, startDegrees + 360.0 * i / count));
    return Path::polygon(corners);
}

/// A penicillin-like molecule: a benzene ring on a short chain, then the fused square and five-sided rings.
void antibiotic(Canvas& c, Point centre, double degrees) {
    const auto placed = c.at(centre, degrees, 0.95);
    const Color bond = darker(palette::wrongRed, 0.5);
    constexpr double side = 4.6;
    const std::array rings{atomRing({-10, 0}, 6, 3.1, 0),
                           atomRing({0.5 + side / 2, 0}, 4, side / std::sqrt(2.0), 45),
                           atomRing({0.5 + side + side / (2 * std::tan(std::numbers::pi / 5)), 0}, 5,
                                    side / (2 * std::sin(std::numbers::pi / 5)), 144)};
    c.stroke(Path::polyline({{-6.9, 0}, {-4.5, -1.4}, {-2, 0}, {0.5, -2.3}}), bond, 0.9);
    c.stroke(Path::line({-4.5, -1.4}, {-4.5, -4.3}), bond, 0.9);
    c.stroke(Path::line({0.5, 2.3}, {-1.6, 4.4}), bond, 0.9);
    for (const Path& atoms : rings) {
        c.shape(atoms, Paint::lit(atoms.bounds(), lighter(palette::wrongRed, 0.45), palette::wrongRed), bond, 0.9);
    }
    for (const Point oxygen : {Point{-4.5, -4.3}, {-1.6, 4.4}})
        c.shape(Path::circle(oxygen, 1.2), palette::wrongRed, bond, 0.5);
}

void coatLabel(Canvas& c) { label(c, "Protein coat", {142, -108}, {{132, -81}}); }

void coatAndAntibiotic(Canvas& c) {
    coat(c, coatProtein);
    antibiotic(c, {170, 48}, -75);
    antibiotic(c, {152, 87}, -25);
    antibiotic(c, {-166, 62}, 60);
    antibiotic(c, {-140, 104}, 10);
    antibiotic(c, {170, -62}, 65);
    antibiotic(c, {-160, -76}, -45);
    // High enough to keep clear of the narration on the widest screens.
    label(c, "Antibiotic", {150, 103}, {{150, 89}});
    coatLabel(c);
}

const Album anatomy("class/img_3_1/", [](Album& album) {
    labeled::addAll(album);
    album.add("bacteria", {382, 268}, [](Canvas& c) { plainCell(c, {142, 47}); });
    album.add("bacteriaAsked", {382, 268}, [](Canvas& c) { plainCell(c, {130, 30}); });
    album.add(
        "plasmide", {48, 48}, [](Canvas& c) { plasmid(c, {}, 12.5); }, 1.2);

    // Low in its box: the family is raised to the top of the screen, and the flagella keep clear of its edge.
    album.add("bacteria1", {98, 127}, [](Canvas& c) {
        const auto placed = c.at({9, 18}, 55, 1.04);
        clone(c);
    });
    album.add("bacteriaSmall", {106, 62}, [](Canvas& c) {
        const auto placed = c.at({9, -2});
        clone(c);
    });
    album.add("bacteriaSmall lit", {106, 62}, [](Canvas& c) {
        const auto placed = c.at({9, -2});
        cloneLit(c);
    });
    album.add("arrowLeft", {72, 62}, [](Canvas& c) { arrow(c, Path::bowed({30, -25}, {-30, 19}, 5), 6); });
    album.add("arrowRight", {72, 62}, [](Canvas& c) { arrow(c, Path::bowed({-26, -25}, {33, 19}, -5), 6); });
    album.add("2", {347, 82}, forks);

    album.add("cell", {378, 187}, protectedCell);
    album.add("plasid", {69, 69}, plasmidWithGene);
    album.add("plasmidH", {69, 69}, [](Canvas& c) {
        // Light round the ring only: its hole stays clear, so that the lit plasmid still reads as a ring.
        constexpr double outer = geneRingRadius + 4;
        constexpr double inner = geneRingRadius * 0.55;
        c.stroke(Path::circle({}, (outer + inner) / 2), sheer(palette::gold, 0.7), outer - inner);
        highlight(c, Path::circle({}, outer), palette::orange);
        c.stroke(Path::circle({}, inner), palette::orange, 1.2);
        plasmidWithGene(c);
        // The end of the gene's leader again, so that its dot still shows on the lit ring. The dark core runs on
        // past the white rim, exactly over the leader beneath, so that no seam shows where the two meet.
        const Point towardLabel = geneLabelCentre - ringCentre - geneLeaderEnd;
        c.stroke(Path::line(geneLeaderEnd + towardLabel * 0.17, geneLeaderEnd), white, 2.1);
        c.fill(Path::circle(geneLeaderEnd, 2.3), white);
        c.stroke(Path::line(geneLeaderEnd + towardLabel * 0.25, geneLeaderEnd), palette::ink, 0.9);
        c.fill(Path::circle(geneLeaderEnd, 1.6), palette::ink);
    });
    album.add("proteins", {366, 245}, coatAndAntibiotic);
    album.add("proteinsH", {366, 245}, [](Canvas& c) {
        // Light added to the coat, which keeps its own colour: a glow round it and its globules brightened.
        c.glow(protectedRod.outline(-7), palette::gold, 14);
        coat(c, lighter(coatProtein, 0.45));
        // The coat's name again, so that its leader's dot still shows on the lit coat.
        coatLabel(c);
    });
});

} // namespace
} // namespace sporivex::art
