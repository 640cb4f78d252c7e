/*
 * Puts the pictures of two dividing cells on a page and moves them from one stage to the next. The
 * `add` functions create the pictures, and the functions that return a Script move them or swap
 * one form for another. Both sides meet in the order of the lists: pictures, tables of poses and
 * the tables of poles and sisters share their indices, so none can be reordered alone. A Moment
 * picks the table that a movement starts from or ends at. Where one form turns into another,
 * hidden pictures for each step are added beforehand and then shown in turn.
 */
#include "class/Meiosis/scenes/sisters_parting.h"

#include "class/Meiosis/scenes/daughter_cells.h"
#include "class/furrow.h"

namespace sporivex::meiosis::parting {
namespace {

/// From the centre of the screen. What is not given is left as it is.
Pose place(double dx, double dy, std::optional<double> degrees = {}, std::optional<double> scale = {}) {
    return {.x = _CX + dx, .y = _CY + dy, .xScale = scale, .yScale = scale, .rotation = degrees};
}

/// One picture in each of the poses.
Nodes addCopies(Layer& page, std::string_view name, Size source, const Poses& poses) {
    Nodes copies;
    for (const Pose& pose : poses) copies.add(page.row(name, source, {}).posed(pose));
    return copies;
}

/// The pictures `stem`1, `stem`2 and so on, one in each of the poses.
Nodes addNumbered(Layer& page, const std::string& stem, Size source, const Poses& poses) {
    Nodes pictures;
    // The number comes from the count before the picture is added, so the first pose gets 1 and
    // the eighth 8.
    for (const Pose& pose : poses)
        pictures.add(addCopies(page, stem + std::to_string(pictures.size() + 1), source, {pose}));
    return pictures;
}

/// The astral microtubules at their poses, then, over them in the same poses, the picture that draws their rays
/// at the size shown (the shared one, at this size, shows thin stubs). Each is cut to the inside of its cell.
Nodes addAsters(Layer& page, const Poses& poses) {
    // The lower layer fills the front of the list: with two poses, 0 and 1 lie beneath, and 2 and
    // 3 over them. bothAsterLayers repeats its poses to match.
    Nodes asters = addCopies(page, "microtubule astral", {702.35, 89.65}, poses);
    // Only where the picture over them draws a ray, as the cells' own asters do: their own run on to a cut.
    const Mask underOnly =
        Mask::fromPicture("class/img_2_1/" + std::string(daughters::secondSpindleAsters) + ".png");
    for (Node& beneath : asters) beneath.masked(underOnly, {}, 0.25);
    asters.add(addCopies(page, daughters::secondSpindleAsters, daughters::secondSpindleAstersSource, poses));
    const Mask inside = Mask::fromPicture(daughters::cellInside);
    // The modulo gives both layers the same poses, so picture 2 gets pose 0. They are posed again
    // here because the poses also say where this mask stands.
    for (std::size_t i = 0; i < asters.size(); ++i) asters[i].masked(inside).posed(poses.at(i % poses.size()));
    return asters;
}

/// The asters of the right cell, then the left, standing at `asters`, with the mask that cuts them to the inside
/// of their cell, at `cells` and scaled by `cellScale`.
Poses withinCells(Poses asters, const std::array<Point, 2>& cells, Point cellScale) {
    // Asters and cells pair up by index, the right cell first. Each pose must have x and y, while
    // a missing scale counts as 1; a third aster would throw.
    for (std::size_t i = 0; i < asters.size(); ++i) {
        Pose& pose = asters[i];
        const Pose mask = daughters::insideCell(
            {pose.x.value(), pose.y.value()}, pose.xScale.value_or(1), cells.at(i), cellScale);
        pose.maskX = mask.maskX;
        pose.maskY = mask.maskY;
        pose.maskScaleX = mask.maskScaleX;
        pose.maskScaleY = mask.maskScaleY;
    }
    return asters;
}

/// The poses of the asters' pictures and of those laid over them.
Poses bothAsterLayers(const Poses& poses) {
    Poses both = poses;
    both.insert(both.end(), poses.begin(), poses.end());
    return both;
}

/// Where everything but the kinetochore microtubules stands.
struct Frame {
    Poses polar;
    // The right cell's outer pole, the left cell's outer pole, then the right cell's inner pole
    // and the left cell's. Spindles::centrosomeOf turns this into a count from the left.
    Poses centrosomes;
};

/// The asters, with the masks that keep their rays within the round cells, or within the stretched ones, whose
/// outline the long cells keep at their poles.
Poses astralPoses(Moment moment) {
    if (moment < Moment::stretched)
        return withinCells({place(79, -31), place(-108, -31)}, {at(78, -31), at(-108, -31)}, {1, 1});
    // The scales 1.08 and 0.75 and the left cell's place at -130 repeat stretchedCellPoses. Change
    // them together, or the rays are cut along another outline than the cell's.
    return withinCells(
        {place(79, -31, 0, 1.05), place(-131, -31, 0, 1.05)}, {at(78, -31), at(-130, -31)}, {1.08, 0.75});
}

const Frame& frameAt(Moment moment) {
    static const Frame round{
        .polar = {place(-108, -29), place(81, -29)},
        .centrosomes = {place(154, -31), place(-183, -31, 180), place(6, -32, 180), place(-38, -30)}};
    static const Frame stretched{
        .polar = {place(-127, -29, 0, 1.15), place(81, -29, 0, 1.15)},
        .centrosomes = {place(160, -31), place(-212, -31, 180), place(-4, -32, 180), place(-49, -30)}};
    return moment < Moment::stretched ? round : stretched;
}

// Even indices stand in the left cell and odd ones in the right. Every moment but `atPoles` gets
// the places on the stretched plates.
const Poses& daughterPoses(Moment moment) {
    static const Poses onPlates{place(-136, 17, -25),
                                place(78, -64, -60),
                                place(-127, -66, 65),
                                place(79, 14, 60),
                                place(-133, 5, -55),
                                place(78, -65, -100),
                                place(-127, -62, 120),
                                place(80, 13, 105)};
    // These places give the pairs of chromatidsOfPoles: indices 0 and 6, at -163 and -153, share
    // the leftmost pole, and 2 and 4, at -97 and -103, the next.
    static const Poses atPoles{place(-163, 5, -25),
                               place(47, -61, -80),
                               place(-97, -59, 115),
                               place(110, 6, 60),
                               place(-103, 8, -125),
                               place(109, -57, -90),
                               place(-153, -59, 100),
                               place(46, 6, 130)};
    return moment == Moment::atPoles ? atPoles : onPlates;
}

/// For each pole, where its two chromatids stand in a list of eight.
constexpr std::array<std::array<std::size_t, 2>, poleCount> chromatidsOfPoles{{{0, 6}, {2, 4}, {1, 7}, {3, 5}}};

} // namespace

Script showInTurn(const Nodes& beneath, const std::vector<Nodes>& between, Millis time) {
    return furrow::stepThrough(beneath, between, time);
}

Nodes poseEach(const Nodes& nodes, const Poses& poses) {
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i].posed(poses.at(i));
    return nodes;
}

// Each node has its own tween and all run side by side, so the whole lasts the delay plus the
// time. Too few poses throw; spare ones are ignored.
Script glide(const Nodes& nodes, const Poses& poses, const Motion& how) {
    Scripts glides;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        glides.emplace_back(tween(nodes[i], poses.at(i)).after(how.delay).over(how.time));
    }
    return together(std::move(glides));
}

Script gather(const Nodes& nodes, const Poses& poses, Millis time) {
    // The upright legs overlap the sideways ones a little, so that each turns its corner smoothly; by then the
    // two of a pole are already clear of each other's width.
    const Millis sideways = time * 2 / 5;
    // With a `time` of 1000 ms the sideways leg runs from 0 to 400 and the upright one from 350 to
    // 1000, so they overlap for 50 ms.
    const Millis upright = time * 7 / 20;
    Scripts glides;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        glides.emplace_back(tween(nodes[i], {.x = poses.at(i).x}).over(sideways));
        glides.emplace_back(tween(nodes[i], {.y = poses.at(i).y}).after(upright).over(time - upright));
    }
    return together(std::move(glides));
}

// The two come in the order of chromatidsOfPoles, which pullTo relies on to match nodes with
// poses. A pole of 4 or more throws.
Nodes boundFor(std::size_t pole, const Nodes& chromatids) {
    const auto& pair = chromatidsOfPoles.at(pole);
    return {chromatids[pair[0]], chromatids[pair[1]]};
}

Nodes sistersOf(Colour chromosome, const Nodes& chromatids) {
    // The first of each pair goes to the left pole of its cell, the second to the right one: pink
    // parts into 6 and 2, bound for poles 0 and 1.
    constexpr std::array<std::array<std::size_t, 2>, 4> sisters{{{6, 2}, {7, 3}, {0, 4}, {1, 5}}};
    return {chromatids[sisters.at(chromosome)[0]], chromatids[sisters.at(chromosome)[1]]};
}

// Members are initialised in the order in which the struct declares them, so the centrosomes are
// added last and lie over the microtubules. Reordering the members changes what covers what.
Spindles::Spindles(Layer& page, Moment moment)
    : astral(addAsters(page, astralPoses(moment))),
      polar(addCopies(page, "microtubule polar", {562.1, 83.6}, frameAt(moment).polar)),
      kinetochore(addCopies(page, "microtubule kinetochore 2", {447, 186}, kinetochoreFiberPoses(moment))),
      centrosomes(addCentrosomes(page, moment)) {}

Node& Spindles::centrosomeOf(std::size_t pole) const {
    // The centrosomes of the round cells stand at 154, -183, 6 and -38, so from the left their
    // indices are 1, 3, 2, 0.
    constexpr std::array<std::size_t, poleCount> fromTheLeft{1, 3, 2, 0};
    return centrosomes[fromTheLeft.at(pole)];
}

Nodes addRoundCells(Layer& page) { return daughters::Cells(page, daughters::inLessons).bodies().both(); }

Nodes addLongCells(Layer& page) {
    return addCopies(page, "cellMembrane", {763.025, 543}, {place(-130, -30), place(78, -30)});
}

std::vector<Nodes> addLengtheningCells(Layer& page) {
    constexpr int steps = 10;
    std::vector<Nodes> between;
    // Counts from 1 because the step is part of the picture's name. Each entry of the outer list
    // is one step with both cells, the shape showInTurn takes.
    for (int step = 1; step <= steps; ++step) {
        between.push_back(
            addCopies(
                page, "anaphase2 cell " + std::to_string(step), {763.025, 543}, {place(-130, -30), place(78, -30)})
                .hidden());
    }
    return between;
}

// The delay becomes a pause before the first picture, so that with the same `how` this keeps time
// with a glide.
Script lengthen(const Nodes& cells, const std::vector<Nodes>& between, const Motion& how) {
    return sequence(hold(how.delay), showInTurn(cells, between, how.time));
}

std::vector<Nodes> addDentingCells(Layer& page) {
    constexpr int steps = 6;
    std::vector<Nodes> between;
    for (int step = 1; step <= steps; ++step) {
        between.push_back(addCopies(page,
                                    "telophase2 denting " + std::to_string(step),
                                    {763.025, 543},
                                    {place(-130, -30), place(78, -30)})
                              .hidden());
    }
    return between;
}

// Takes the pole's two chromatids out of each step, so that only these and their two end forms are
// hidden or shown. The other poles can straighten at another time.
Script straighten(std::size_t pole, const Nodes& daughters, const Nodes& chromatids,
                  const std::vector<Nodes>& between, Millis time) {
    std::vector<Nodes> two;
    for (const Nodes& pictures : between) two.push_back(boundFor(pole, pictures));
    return showInTurn({boundFor(pole, daughters), boundFor(pole, chromatids)}, two, time);
}

// Each picture has its daughter's whole pose, and odd indices are mirrored as in
// addDaughterChromosomes; otherwise the two would not lie the same way round.
std::vector<Nodes> addBendingDaughters(Layer& page) {
    const auto& stretched = daughterPoses(Moment::stretched);
    return furrow::inBetweensOfEach(stretched.size(), [&](std::size_t i, int step) -> Node& {
        const std::string name = "anaphase2 c" + std::to_string(i + 1) + " bending " + std::to_string(step);
        Node& picture = page.row(name, {384, 384}, {}).posed(stretched[i]);
        if (i % 2 == 1) picture.mirrored();
        return picture;
    });
}

std::vector<Nodes> addUnwindingChromatids(Layer& page, const Nodes& chromatin) {
    // Of the threads, the one that each chromatid is.
    constexpr std::array<std::size_t, 8> threadOf{5, 0, 3, 7, 1, 4, 6, 2};
    // Each thread occurs once in `threadOf`, so no two chromatids unwind in one place: chromatid 1
    // goes to the thread at index 5, chromatid 2 to the one at 0. The threads must already stand
    // in their places, as their positions are read here.
    return furrow::inBetweensOfEach(threadOf.size(), [&](std::size_t i, int step) -> Node& {
        const std::string name = "chromatid " + std::to_string(i + 1) + " unwinding " + std::to_string(step);
        return page.row(name, {112, 256}, chromatin[threadOf.at(i)].position);
    });
}

std::vector<Nodes> addPartingChromosomes(Layer& page) {
    constexpr int steps = 10;
    std::vector<Nodes> between;
    for (int step = 1; step <= steps; ++step) {
        Nodes pictures;
        for (const Pose& standing : chromosomePoses(Moment::stretched)) {
            // The chromosome's number comes first, then the step: the third chromosome's last
            // picture ends in "3 10". `part` finds the pictures by Colour, so their order must
            // stay that of chromosomePoses.
            const std::string name =
                "anaphase2 parting " + std::to_string(pictures.size() + 1) + " " + std::to_string(step);
            pictures.add(page.row(name, {128, 256}, {standing.x.value(), standing.y.value()}).hidden());
        }
        between.push_back(pictures);
    }
    return between;
}

// With `which` holding just pink, the chromosome at 0 and the chromatids at 6 and 2 are hidden,
// and each step shows the picture at 0. The rest stay untouched and can part in another call.
Script part(const std::vector<Colour>& which, const Nodes& chromosomes, const Nodes& chromatids,
            const std::vector<Nodes>& between, const Motion& how) {
    Nodes beneath;
    for (Colour chromosome : which) beneath.add({chromosomes[chromosome], sistersOf(chromosome, chromatids)});
    std::vector<Nodes> parting;
    for (const Nodes& pictures : between) {
        Nodes these;
        for (Colour chromosome : which) these.add(pictures[chromosome]);
        parting.push_back(these);
    }
    return sequence(hold(how.delay), showInTurn(beneath, parting, how.time));
}

Nodes addPlates(Layer& page) {
    return addCopies(page, "metaphase plate", {144.8, 701.6}, {place(-108, -31), place(78, -31)});
}

Nodes addCentrosomes(Layer& page, Moment moment) {
    return addCopies(page, "centrioles A1", {65, 137}, frameAt(moment).centrosomes);
}

Nodes addChromosomes(Layer& page, Moment moment) {
    return poseEach(daughters::Cells(page, daughters::inLessons).chromosomes().all(), chromosomePoses(moment));
}

// Sisters stand side by side about where their chromosome was: orange, at -130 on the stretched
// plate, becomes the chromatids at -135 and -124.
Nodes addChromatids(Layer& page, Moment moment) {
    const Poses onPlates{place(-135, 10),
                         place(74, -68),
                         place(-121, -68),
                         place(84, 8),
                         place(-124, 10),
                         place(85, -68),
                         place(-131, -69),
                         place(73, 9)};
    const Poses atPoles{place(-164, 2),
                        place(41, -62),
                        place(-89, -58),
                        place(115, 2),
                        place(-97, 7),
                        place(119, -59),
                        place(-162, -60),
                        place(41, 2)};
    // The pictures lie on their side, 200.9 wide and 35.7 high, so a turn of -90 stands them
    // upright. This pose holds no place and so leaves theirs alone.
    return addNumbered(page, "chromatid ", {200.9, 35.7}, moment == Moment::atPoles ? atPoles : onPlates)
        .posed({.rotation = -90});
}

Nodes addDaughterChromosomes(Layer& page, Moment moment) {
    Nodes daughters = addNumbered(page, "anaphase2 c", {162.4, 105.7}, daughterPoses(moment));
    // Odd indices are the right cell's. The bending and trailing pictures mirror the same ones, so
    // a change here has to be made there too.
    for (std::size_t i = 1; i < daughters.size(); i += 2) daughters[i].mirrored();
    return daughters;
}

const Poses& stretchedCellPoses() {
    // The second pose has no x: the right cell stays where it is while the left one moves out to
    // -130.
    static const Poses poses{{.x = _CX - 130, .xScale = 1.08, .yScale = 0.75}, {.xScale = 1.08, .yScale = 0.75}};
    return poses;
}

// One row for each Moment in the order of the enum, and in each row two fibers for each pole from
// the left, as fibersOf slices them. The shortening is in the scale: 0.7 when stretched, 0.45 at
// the poles.
const Poses& kinetochoreFiberPoses(Moment moment) {
    // clang-format off
    static const std::array<Poses, 4> byMoment{{
        {place(-132, -52, -40, 0.9),  place(-160, -9, 15, 0.45), place(-87, -8, -40, 0.85),  place(-59, -52, 20, 0.45),
         place(55, -51, -40, 0.85),   place(31, -9, 15, 0.45),   place(104, -8, -40, 0.85),  place(128, -51, 15, 0.45)},
        {place(-146, -55, -45, 0.7),  place(-143, -10, 5, 0.7),  place(-69, -11, -50, 0.7),  place(-69, -49, 10, 0.7),
         place(38, -54, -45, 0.7),    place(42, -10, 5, 0.7),    place(117, -8, -45, 0.7),   place(117, -52, 5, 0.7)},
        {place(-168, -55, -45, 0.7),  place(-175, -10, 5, 0.7),  place(-87, -11, -50, 0.7),  place(-85, -49, 10, 0.7),
         place(35, -54, -45, 0.7),    place(36, -10, 5, 0.7),    place(121, -8, -45, 0.7),   place(122, -52, 5, 0.7)},
        {place(-186, -50, -50, 0.45), place(-187, -14, 5, 0.45), place(-74, -10, -50, 0.45), place(-66, -43, 10, 0.45),
         place(18, -51, -55, 0.45),   place(18, -14, 10, 0.45),  place(139, -11, -50, 0.45), place(141, -47, 10, 0.45)},
    }};
    // clang-format on
    return byMoment.at(static_cast<std::size_t>(moment));
}

// Each row follows the order of Colour, with pink and orange in the left cell. There is no row for
// `atPoles`, when the chromosomes have parted, and asking for it throws.
const Poses& chromosomePoses(Moment moment) {
    static const std::array<Poses, 3> byMoment{{
        {place(-79, -64), place(54, 11), place(-138, 12), place(104, -62)},
        {place(-107, -67), place(78, 11), place(-107, 11), place(78, -67)},
        {place(-126, -67), place(78, 11), place(-130, 11), place(78, -67)},
    }};
    return byMoment.at(static_cast<std::size_t>(moment));
}

// One `how` for all the glides keeps cells, masks and fibers together on the way. Poses are
// matched by index alone, so pass each list whole and in the order it was added.
Script stretch(const Nodes& cells, const Spindles& spindles, const Nodes& chromosomes, const Motion& how) {
    const Frame& frame = frameAt(Moment::stretched);
    return together(glide(cells, stretchedCellPoses(), how),
                    glide(spindles.astral, bothAsterLayers(astralPoses(Moment::stretched)), how),
                    glide(spindles.polar, frame.polar, how),
                    glide(spindles.kinetochore, kinetochoreFiberPoses(Moment::stretched), how),
                    glide(spindles.centrosomes, frame.centrosomes, how),
                    glide(chromosomes, chromosomePoses(Moment::stretched), how));
}

// For pole 1 the nodes are fibers 2 and 3, then daughters 2 and 4, with their poses in the same
// order. Each list in `alongside` adds two nodes and the same two places, so its pictures are
// where the daughters are whenever they are shown.
Script pullTo(std::size_t pole, const Spindles& spindles, const Nodes& daughters, Millis time,
              const std::vector<Nodes>& alongside) {
    const Poses& shortened = kinetochoreFiberPoses(Moment::atPoles);
    const Poses& arrived = daughterPoses(Moment::atPoles);
    const auto& pair = chromatidsOfPoles.at(pole);
    Nodes moving{spindles.fibersOf(pole), boundFor(pole, daughters)};
    Poses poses{shortened[2 * pole], shortened[2 * pole + 1], arrived[pair[0]], arrived[pair[1]]};
    for (const Nodes& pictures : alongside) {
        moving.add(boundFor(pole, pictures));
        poses.insert(poses.end(), {arrived[pair[0]], arrived[pair[1]]});
    }
    return glide(moving, poses, hold(time));
}

} // namespace sporivex::meiosis::parting
