// The student catches the chromosomes, lines them up and pulls the sisters apart.

#include "class/Mitosis/scenes/dividing_cell.h"
#include "class/chapters.h"
#include "page/interaction_page.h"
#include "platform/draw_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace sporivex::mitosis {
namespace {

using namespace dividing;

/// The fiber picture joins a pole to a kinetochore corner to corner: its ends lie here about its middle.
constexpr Point fiberEnd{55.3, 22.7};
/// How far a pull from a pole must go to count; exactly that far is not enough.
constexpr double pullToCount = 120;
/// A fiber's mask hides a square of its picture this wide, from this far from its middle at rest.
constexpr double maskWidth = 128;
constexpr double maskRest = 40;

/// How far back from its kinetochore toward its pole a fiber's growing tip must stop to end in clear cytoplasm,
/// `clearance` units short of every part of the chromosomes in `parts` that lies on its way. Each part is a
/// rounded rod, or a bead, as wide as its picture: a fiber may pass close by the rounded end of one. A fiber whose
/// way crosses another chromosome before its own stops on the pole's side of that one: a tip that lay on the
/// other's arms, or in the gap beyond them, would read as growing to the wrong kinetochore.
double tipBack(Point kinetochore, Point pole, const Nodes& parts, double clearance) {
    struct Rod {
        Point from;
        Point to;
        double radius;
    };
    std::vector<Rod> rods;
    for (const Node& part : parts) {
        const Rect shape = part.bounds();
        const Size size{shape.width() * part.scale.x, shape.height() * part.scale.y};
        const double radius = std::min(size.width, size.height) / 2;
        const Point half{size.width / 2 - radius, size.height / 2 - radius};
        rods.push_back({part.position - half, part.position + half, radius + 1});
    }
    const Point way = pole - kinetochore;
    const double length = std::hypot(way.x, way.y);
    const auto isClear = [&](double back) {
        const Point point = kinetochore + way * (back / length);
        return std::none_of(rods.begin(), rods.end(), [point](const Rod& rod) {
            const Point near{std::clamp(point.x, rod.from.x, rod.to.x), std::clamp(point.y, rod.from.y, rod.to.y)};
            return std::hypot(point.x - near.x, point.y - near.y) < rod.radius;
        });
    };
    // The first stretch that is not clear, from the kinetochore, lies on the fiber's own chromosome; any later one
    // on another, from which the tip keeps twice as far, so that it reads as still on its way.
    double clearSince = 0;
    int stretches = 0;
    bool wasClear = true;
    for (double back = 0; back < length; back += 0.5) {
        const bool clear = isClear(back);
        if (!clear) {
            if (wasClear) ++stretches;
            clearSince = back + 0.5;
        }
        wasClear = clear;
    }
    const double stop = clearSince + (stretches > 1 ? 2 * clearance : clearance);
    return stop < length ? stop : length / 2;
}

/// A pull away from one pole grows its four fibers. Their masks follow the finger unit for unit and would uncover
/// each fiber to its kinetochore some way before the pull counts, so that a finger let go there would see finished
/// fibers spring back. While the finger is on its way, `standIns`, laid exactly over the fibers, masked alike and
/// hidden at rest, show instead: each is uncovered at a slower pace of its own, which leaves its growing tip in
/// clear cytoplasm short of its chromosome, made of `chromosomes`, as long as the pull would not count. Once it
/// would, they give way to the fibers, which reach their kinetochores. `along`, a picture over the chromosomes on
/// one of the fibers, is uncovered as that one's stand-in is.
struct Along {
    Node* picture = nullptr;
    std::size_t fiber = 0;
};
void pullFibers(InteractionPage& page, Point pole, const Nodes& fibers, const Nodes& standIns, Way way,
                const Nodes& chromosomes, Along along = {}, const Script& closing = hold(600ms)) {
    const bool isLeft = way == Way::rightward;
    const double forward = isLeft ? 1 : -1;
    const double rest = forward * maskRest;
    coverFibers(fibers, rest);
    coverFibers(standIns, rest);
    standIns.hidden();
    if (along.picture) coverFibers(*along.picture, rest);

    std::vector<double> paces;
    for (const Node& fiber : fibers) {
        const Affine placed = Affine::placement(fiber.position, fiber.rotation, fiber.scale);
        // The left pole's fibers grow toward their picture's second corner, the right pole's toward its first.
        const Point atPole = placed(isLeft ? -fiberEnd : fiberEnd);
        const Point atKinetochore = placed(isLeft ? fiberEnd : -fiberEnd);
        const double length = std::hypot(atKinetochore.x - atPole.x, atKinetochore.y - atPole.y);
        // The mask fades in what it covers near its edge: the tip's faint end runs on that far beyond it.
        const double faintEnd = maskFeatherOnScreen * std::hypot(fiberEnd.x, fiberEnd.y) / fiberEnd.x;
        const double share = 1 - tipBack(atKinetochore, atPole, chromosomes, faintEnd + 6) / length;
        // The mask's near edge, which the tip follows, lies half its width from its offset.
        const double tipAcross = -fiberEnd.x + 2 * fiberEnd.x * share;
        paces.push_back((tipAcross + maskWidth / 2 - maskRest) / pullToCount);
    }

    page.traceReleases([](const Touch& touch) { printNumbers({touch.displacement().x}); });
    Pull pull = Grow{
        .handle = page.hitCircle(pole, 40), .fibers = fibers, .way = way, .distance = pullToCount, .rest = rest};
    // Past the last place that does not count, the stand-ins grow on quickly to the kinetochores, and there give
    // way to the fibers, which stand exactly as they do by then.
    const Nodes growing{standIns, along.picture ? Nodes{*along.picture} : Nodes{}};
    const auto hasReached = std::make_shared<bool>(false);
    const double uncovered = rest + forward * (maskWidth / 2 + fiberEnd.x + 1);
    const auto giveWay = [fibers, standIns, along] {
        fibers.posed({.alpha = 1});
        standIns.hidden();
        if (along.picture) along.picture->posed({.maskX = fibers[along.fiber].maskOffset.x});
    };
    const Script reach = together(tween(growing, {.maskX = uncovered}).over(120ms),
                                  sequence(hold(120ms), call([giveWay, hasReached] {
                                               // The finger may have gone back meanwhile.
                                               if (*hasReached) giveWay();
                                           })));
    pull.feedback =
        [own = pull.feedback, fibers, standIns, growing, along, paces, forward, rest, hasReached, reach](
            double dx) -> Script {
        const double pulled = forward * dx;
        if (pulled <= 0) return own(dx);
        if (pulled > pullToCount) {
            if (*hasReached) return own(dx);
            *hasReached = true;
            return together(own(dx), reach);
        }
        return together(own(dx), stop(growing), call([=] {
                            *hasReached = false;
                            fibers.posed({.alpha = 0});
                            for (std::size_t i = 0; i < standIns.size(); ++i)
                                standIns[i].posed({.alpha = 1, .maskX = rest + forward * paces.at(i) * pulled});
                            if (along.picture)
                                along.picture->posed({.maskX = rest + forward * paces.at(along.fiber) * pulled});
                        }));
    };
    pull.fellShort = together(pull.fellShort, stop(growing), call([fibers, standIns, along, rest, hasReached] {
                                  *hasReached = false;
                                  fibers.posed({.alpha = 1});
                                  standIns.posed({.alpha = 0, .maskX = rest});
                                  if (along.picture) along.picture->posed({.maskX = rest});
                              }));
    // A release may count where no move did. Fibers that the moves left short of their kinetochores stay so.
    pull.passed = call([&page, fibers, forward, hasReached, uncovered, reach, giveWay] {
        if (*hasReached) return;
        *hasReached = true;
        if (forward * fibers.first().maskOffset.x >= forward * uncovered) {
            page.run(reach);
            return;
        }
        giveWay();
    });
    page.pullPast({pull}, closing);
}

/// Copies of `fibers`, laid exactly on them, for `pullFibers`.
Nodes standInsFor(Layer& cell, const Nodes& fibers) {
    Nodes standIns;
    for (const Node& fiber : fibers)
        standIns.add(cell.row("class/img_2_1/microtubule kinetochore 2", {447, 186}, fiber.position)
                         .posed({.xScale = fiber.scale.x, .yScale = fiber.scale.y, .rotation = fiber.rotation}));
    return standIns;
}

/// Each tap on a pole runs the step for its next chromatid, from the top down.
void tapPoles(InteractionPage& page, const std::function<Script(std::size_t chromatid)>& step) {
    TapSteps left{page.hitCircle(at(-156, -37), 40).named("left")};
    TapSteps right{page.hitCircle(at(124, -37), 40).named("right")};
    for (std::size_t i = 0; i < chromosomeCount; ++i) {
        left.steps.push_back(step(i));
        right.steps.push_back(step(i + chromosomeCount));
    }
    page.tapSteps({left, right}, hold(1200ms));
}

/// While the chromosomes are being caught, the right pole's fiber to the lowest one crosses the lower arms of the
/// one above it on its way. Behind them it would seem to come out of that chromosome and tie the two together:
/// this stretch of it, laid exactly over it and over the chromosomes, runs it across that one with a clear gap
/// about it.
Node& passingOver(Layer& cell, const Nodes& fibers) {
    const Node& fiber = fibers[darkPurple + chromosomeCount];
    return cell.row("class/img_2_1/microtubule kinetochore 2 passing over", {447, 186}, fiber.position)
        .posed({.xScale = fiber.scale.x, .yScale = fiber.scale.y, .rotation = fiber.rotation});
}

double degreesOf(Point way) { return std::atan2(way.y, way.x) * 180 / std::numbers::pi; }

Point between(Point from, Point to, double progress) { return from + (to - from) * progress; }

/// Whether one of `parts` of `group` lies over a fiber from `pole` to `kinetochore` anywhere along its way but its
/// last few units, which lie under its own chromosome.
bool liesOverTheWay(const Node& group, const Nodes& parts, Point pole, Point kinetochore) {
    const Point way = pole - kinetochore;
    const double length = std::hypot(way.x, way.y);
    for (const Node& part : parts) {
        const Rect shape = part.bounds();
        const Rect box = Rect::around(group.position + part.position,
                                      {shape.width() * part.scale.x, shape.height() * part.scale.y});
        for (double along = 6; along < length; along += 1.5) {
            const Point point = kinetochore + way * (along / length);
            if (point.x > box.left && point.x < box.right && point.y > box.top && point.y < box.bottom) return true;
        }
    }
    return false;
}

/// A chromosome's two kinetochore fibers while the student carries it: a stand-in for each keeps one end at
/// its pole and the other on the kinetochore, wherever the chromosome goes, and glides with it onto the
/// plate. The fibers themselves wait hidden meanwhile and swing to the plate with it, where they take over.
class CarriedFibers {
public:
    CarriedFibers(Layer& cell, const Nodes& fibers, Chromosome which) {
        for (const std::size_t one : {std::size_t{which}, which + chromosomeCount}) {
            Node& fiber = fibers[one];
            const Pose onThePlate = swingFiber(fibers, one, Step::aligned).to;
            const bool isLeft = one < chromosomeCount;
            standIns_.add(cell.row("class/img_2_1/microtubule kinetochore 2", {447, 186}, fiber.position)
                              .posed({.xScale = fiber.scale.x,
                                      .yScale = fiber.scale.y,
                                      .rotation = fiber.rotation,
                                      .alpha = 0}));
            own_.add(fiber);
            caught_.push_back(endsOf(fiber.position, fiber.rotation, fiber.scale.x, isLeft));
            aligned_.push_back(
                endsOf({*onThePlate.x, *onThePlate.y}, *onThePlate.rotation, *onThePlate.xScale, isLeft));
        }
    }

    /// Copies of the stand-ins over the other chromosomes, `others`, with what each of those is made of: its
    /// group and the pictures that take room in it. Made once those are.
    struct Other {
        const Node* group;
        Nodes parts;
    };
    void addFronts(Layer& cell, std::vector<Other> others) {
        for (const Node& standIn : standIns_)
            fronts_.add(cell.row("class/img_2_1/microtubule kinetochore 2", {447, 186}, standIn.position)
                            .posed({.xScale = standIn.scale.x,
                                    .yScale = standIn.scale.y,
                                    .rotation = standIn.rotation,
                                    .alpha = 0}));
        others_ = std::make_shared<std::vector<Other>>(std::move(others));
    }

    /// The carried chromosome comes to the front, over the copies of its fibers, which come over every other
    /// chromosome, and `over` above it.
    Script pickUp(Node& carried, const Nodes& over) const {
        return call([fibers = *this, &carried, over] {
            for (Node& front : fibers.fronts_) front.toFront();
            carried.toFront();
            for (Node& one : over) one.toFront();
            fibers.reach(carried.position);
            fibers.standIns_.posed({.alpha = 1});
            fibers.own_.posed({.alpha = 0});
        });
    }
    Script follow(const Node& carried) const {
        return call([fibers = *this, &carried] { fibers.reach(carried.position); });
    }
    /// Where the chromosome was caught, the fibers themselves stand exactly as their stand-ins do.
    Script putBack() const { return together(show(own_), hide(Nodes{standIns_, fronts_})); }
    /// In short straight steps, so that the ends stay on the kinetochores all the way, while the chromosome
    /// glides onto the plate in `time`.
    Script carryOn(Page& page, const Node& carried, Millis time) const {
        return call([fibers = *this, &page, &carried, time] {
            constexpr int steps = 6;
            const Point dropped = carried.position;
            Scripts swings;
            for (std::size_t i = 0; i < fibers.standIns_.size(); ++i) {
                Scripts swing;
                for (int step = 1; step <= steps; ++step) {
                    const double progress = static_cast<double>(step) / steps;
                    const Ends& from = fibers.caught_[i];
                    const Ends& to = fibers.aligned_[i];
                    const Ends now{.pole = between(from.pole, to.pole, progress),
                                   .kinetochore = between(from.kinetochore + dropped, to.kinetochore, progress),
                                   .kinetochoreEnd = from.kinetochoreEnd,
                                   .rotation = std::lerp(from.rotation, to.rotation, progress)};
                    // The copy in front stays while the end still lies near another chromosome, and goes as it
                    // draws clear: on the plate the fibers pass behind the chromosomes again.
                    Pose front = poseOf(now);
                    front.alpha = fibers.frontAlpha(now);
                    swing.emplace_back(together(tween(fibers.standIns_[i], poseOf(now)).over(time / steps),
                                                tween(fibers.fronts_[i], front).over(time / steps)));
                }
                swings.push_back(sequence(swing));
            }
            page.run(sequence(together(swings), fibers.putBack()));
        });
    }

private:
    struct Ends {
        Point pole;
        Point kinetochore;
        /// Which corner of the picture lies on the kinetochore, from its middle.
        Point kinetochoreEnd;
        double rotation;
    };

    static Ends endsOf(Point place, double rotation, double scale, bool isLeft) {
        const Affine placed = Affine::placement(place, rotation, {scale, scale});
        const Point one = placed(fiberEnd);
        const Point other = placed(-fiberEnd);
        // The left pole's end lies further left, the right pole's further right.
        const bool isOneAtPole = isLeft == (one.x < other.x);
        return {.pole = isOneAtPole ? one : other,
                .kinetochore = isOneAtPole ? other : one,
                .kinetochoreEnd = isOneAtPole ? -fiberEnd : fiberEnd,
                .rotation = rotation};
    }

    /// Joins the pole to the kinetochore, turned as near as it can be to `ends.rotation`.
    static Pose poseOf(const Ends& ends) {
        const Point way = ends.kinetochore - ends.pole;
        const double scale = std::hypot(way.x, way.y) / (2 * std::hypot(fiberEnd.x, fiberEnd.y));
        double rotation = degreesOf(way) - degreesOf(ends.kinetochoreEnd);
        while (rotation > ends.rotation + 180) rotation -= 360;
        while (rotation < ends.rotation - 180) rotation += 360;
        const Point middle = (ends.pole + ends.kinetochore) / 2;
        return {.x = middle.x, .y = middle.y, .xScale = scale, .yScale = scale, .rotation = rotation};
    }

    /// How near the last few units of a fiber from `pole` to `kinetochore` come to another chromosome: 0 where
    /// one lies over them.
    double nearestOther(Point pole, Point kinetochore) const {
        const Point way = (pole - kinetochore) / std::hypot(pole.x - kinetochore.x, pole.y - kinetochore.y);
        double nearest = 1e9;
        for (const Other& other : *others_) {
            for (const Node& part : other.parts) {
                const Rect shape = part.bounds();
                const Rect box = Rect::around(other.group->position + part.position,
                                              {shape.width() * part.scale.x, shape.height() * part.scale.y});
                for (double back = 1.5; back <= 6; back += 1.5) {
                    const Point point = kinetochore + way * back;
                    const double across = std::max({box.left - point.x, 0.0, point.x - box.right});
                    const double down = std::max({box.top - point.y, 0.0, point.y - box.bottom});
                    nearest = std::min(nearest, std::hypot(across, down));
                }
            }
        }
        return nearest;
    }

    /// Whether another chromosome lies over a fiber from `pole` to `kinetochore` anywhere along its way.
    bool crossesOther(Point pole, Point kinetochore) const {
        return std::any_of(others_->begin(), others_->end(), [&](const Other& other) {
            return liesOverTheWay(*other.group, other.parts, pole, kinetochore);
        });
    }

    /// How much of a fiber's copy in front shows, with its ends at `ends`. While the chromosome is held, it shows
    /// whole wherever the fiber crosses another one: one that seemed to pass under that one's arm on its way would
    /// read as tied to it.
    double frontAlpha(const Ends& ends, bool isHeld = false) const {
        constexpr double comesInFrom = 6;
        constexpr double comesInOver = 2;
        if (!others_) return 0;
        if (isHeld && crossesOther(ends.pole, ends.kinetochore)) return 1;
        const double near = nearestOther(ends.pole, ends.kinetochore);
        return std::clamp((comesInFrom - near) / comesInOver, 0.0, 1.0);
    }

    /// The kinetochore carried by `offset` from where it was caught. Passing behind another chromosome there,
    /// a fiber would seem to end on that one's edge rather than on its own kinetochore: as its end comes near
    /// one, its copy in front comes in, so that it runs on over it. It comes in whole while the end is still a few
    /// units clear, over two units of the way: a finger held still there would otherwise leave a see-through fiber
    /// lying across the other one.
    void reach(Point offset) const {
        for (std::size_t i = 0; i < caught_.size(); ++i) {
            Ends ends = caught_[i];
            ends.kinetochore = ends.kinetochore + offset;
            standIns_[i].posed(poseOf(ends));
            fronts_[i].posed(poseOf(ends)).alpha = frontAlpha(ends, true);
        }
    }

    std::vector<Ends> caught_;
    std::vector<Ends> aligned_;
    Nodes own_;
    Nodes standIns_;
    Nodes fronts_;
    std::shared_ptr<const std::vector<Other>> others_;
};

/// A chromosome in the finger is lifted clear of the others. The soft shadow it casts, a little below it, falls on
/// whatever it passes over: another chromosome's kinetochore and fibers that it covers read as lying beneath it,
/// still held, rather than as cut loose or as tied to the one carried. It lies under the carried one and the
/// copies of its fibers, over everything else, and fades as the chromosome is set down on the plate.
class LiftedShadow {
public:
    LiftedShadow(Layer& cell, const Handled& chromosome) : whole_(&chromosome.whole), sisters_(chromosome.sisters) {
        const bool isLong = chromosome.which == purple || chromosome.which == darkPurple;
        const std::size_t which = chromosome.which;
        onThePlate_ = (at(onThePlate.at(which).x, onThePlate.at(which).y) +
                       at(onThePlate.at(which + chromosomeCount).x, onThePlate.at(which + chromosomeCount).y)) /
                          2 +
                      cast;
        shadow_ = &cell.row(isLong ? "class/img_2_1/lifted chromosome shadow long"
                                   : "class/img_2_1/lifted chromosome shadow short",
                            isLong ? Size{184, 392} : Size{184, 336},
                            placeNow())
                       .scaled(chromosomeScale)
                       .hidden();
    }

    /// Before the carried one and its fibers come to the front, so that it lies under them.
    Script pickUp() const {
        return call([shadow = *this] {
            shadow.shadow_->toFront();
            shadow.keepUnder();
        });
    }
    Script lift() const { return show(*shadow_); }
    Script follow() const {
        return call([shadow = *this] { shadow.keepUnder(); });
    }
    /// While the placed one glides onto the plate in `time`, as its sisters do. It stays dark while the glide may
    /// still carry the chromosome over the end of one beside the plate, and fades only as it settles: else the two
    /// would lie end to end with nothing between them, and read as one long chromosome.
    Script setDown(Millis time) const {
        const Millis fading = time * 2 / 5;
        return together(stop(*shadow_),
                        tween(*shadow_, {.x = onThePlate_.x, .y = onThePlate_.y}).over(time),
                        fadeOut(*shadow_).after(time - fading).over(fading));
    }
    Script putBack() const { return together(stop(*shadow_), hide(*shadow_)); }

private:
    /// How far below the chromosome the shadow falls.
    static constexpr Point cast{1, 3};
    /// The pictures' scale, as the chromatids'.
    static constexpr double chromosomeScale = 0.7;

    Point placeNow() const { return whole_->position + (sisters_[0].position + sisters_[1].position) / 2 + cast; }
    void keepUnder() const { shadow_->posed({.x = placeNow().x, .y = placeNow().y}); }

    const Node* whole_;
    Nodes sisters_;
    Point onThePlate_;
    Node* shadow_ = nullptr;
};

Activity c_1_2_11() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer();
    const Nodes fibers = cellWithSpindle(cell, Step::caught);
    const Nodes standIns = standInsFor(cell, leftOf(fibers));
    const Duplicated chromosomes = duplicatedChromosomes(cell, Step::caught, true);
    coverFibers(rightOf(fibers), 0);
    page->opening(tween(cell, stretched));
    pullFibers(*page, at(-126, -40), leftOf(fibers), standIns, Way::rightward, chromosomes.all());
    stageColumns(*page, Stage::prophase);

    return {std::move(page),
            "With the envelope gone, the chromosomes drift. Drag from the left centrosome (MTOC) and let go "
            "well past the middle, to grow kinetochore microtubules to them.",
            "1.2.11"};
}

Activity c_1_2_11_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    auto& body = cellWithPoles(cell).first();
    polarFibers(cell);
    const Nodes fibers = kinetochoreFibers(cell, Step::caught);
    const Nodes standIns = standInsFor(cell, rightOf(fibers));
    const Duplicated chromosomes = duplicatedChromosomes(cell, Step::caught, true);
    // Once every chromosome is held from both poles, the plate on which the next page lines them up comes in.
    auto& plate = metaphasePlate(cell).hidden().toBack();
    body.toBack();
    // Where it crosses the dark pink one's arms it runs over them instead, masked as it is, so that it grows with
    // it.
    pullFibers(*page,
               at(122, -40),
               rightOf(fibers),
               standIns,
               Way::leftward,
               chromosomes.all(),
               {.picture = &passingOver(cell, fibers), .fiber = darkPurple},
               together(hold(600ms), fadeIn(plate).over(400ms)));
    stageColumns(*page, Stage::prophase);

    return {std::move(page),
            "Now drag from the right MTOC to the left, letting go well past the middle of the cell, so that every "
            "chromosome is held from both poles.",
            "1.2.11-2"};
}

Activity c_1_2_12() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    auto& body = cellWithPoles(cell).first();
    metaphasePlate(cell).toBack();
    body.toBack();
    polarFibers(cell);
    const Nodes fibers = kinetochoreFibers(cell, Step::caught);

    // How far sideways each must be carried to stand on the plate; any height will do.
    const std::array<Slot, chromosomeCount> shifts{
        Slot::xBetween(-25, -13), Slot::xBetween(-51, -39), Slot::xBetween(-1, 12), Slot::xBetween(35, 48)};
    std::vector<CarriedFibers> carried;
    for (const Chromosome which : {purple, pink, darkPink, darkPurple}) carried.emplace_back(cell, fibers, which);
    const std::vector<Handled> chromosomes = handledChromosomes(cell, Step::caught);
    for (CarriedFibers& its : carried) {
        std::vector<CarriedFibers::Other> others;
        for (const Handled& other : chromosomes) {
            if (&carried.at(other.which) != &its) others.push_back({&other.whole, other.sisters});
        }
        its.addFronts(cell, std::move(others));
    }
    // Over the chromosomes: from where the top one's fibers pass under its sisters' arms they run on over them
    // to the kinetochores, as the lessons show them.
    const Nodes reaches = fibersOnToKinetochores(cell);
    std::vector<LiftedShadow> shadows;
    for (const Handled& chromosome : chromosomes) shadows.emplace_back(cell, chromosome);
    // As on the page before, while both the dark purple one and the dark pink one it crosses stand where they were
    // caught: once either is taken up, it would lie over the cytoplasm alone, its pale rim showing. While only the
    // dark pink one is moved, the fiber itself runs over it wherever it is set down; while the dark purple one is,
    // its own copies in front do.
    auto& crossing = passingOver(cell, fibers);
    const Node& crossingFiber = fibers[darkPurple + chromosomeCount];
    auto& runningOver =
        cell.row("class/img_2_1/microtubule kinetochore 2 running over", {447, 186}, crossingFiber.position)
            .posed({.xScale = crossingFiber.scale.x,
                    .yScale = crossingFiber.scale.y,
                    .rotation = crossingFiber.rotation,
                    .alpha = 0});
    struct Crossing {
        bool isPinkMoved = false;
        bool isPinkHeld = false;
        bool isPurpleMoved = false;
    };
    const auto state = std::make_shared<Crossing>();
    // Whether the one it names has left where it was caught, and whether it is in the finger.
    const auto crossingFor = [&crossing, &runningOver, state](Chromosome which, bool isMoved, bool isHeld) {
        return call([&crossing, &runningOver, state, which, isMoved, isHeld] {
            if (which == darkPink) {
                state->isPinkMoved = isMoved;
                state->isPinkHeld = isHeld;
            } else {
                state->isPurpleMoved = isMoved;
            }
            crossing.posed({.alpha = state->isPinkMoved || state->isPurpleMoved ? 0.0 : 1.0});
            runningOver.posed(
                {.alpha = state->isPinkMoved && !state->isPinkHeld && !state->isPurpleMoved ? 1.0 : 0.0});
            // A chromosome taken up comes to the front, and stays there when it goes back or is set down.
            crossing.toFront();
            runningOver.toFront();
        });
    };
    // At rest every fiber passes behind the chromosomes it does not hold, but for the stretch laid over the dark
    // pink one. A chromosome in the finger lies over every fiber but its own: it is lifted clear of the others.
    std::vector<Piece> pieces;
    for (const Handled& chromosome : chromosomes) {
        const CarriedFibers& its = carried.at(chromosome.which);
        const bool isTop = chromosome.which == purple;
        // As the top one's fibers swing to it on the plate, they are carried on to its kinetochores, wherever it
        // was set down: the reaches start where it lies and settle with it.
        const Script reached =
            isTop ? sequence(call([reaches, &whole = chromosome.whole] {
                                 shiftReaches(reaches, whole.position + topShiftWhenCaught());
                             }),
                             together(settleReaches(reaches, 250ms), fadeIn(reaches).after(50ms).over(50ms)))
                  : Script();
        const bool crosses = chromosome.which == darkPurple || chromosome.which == darkPink;
        const auto crossingIf = [&](bool isMoved, bool isHeld) {
            return crosses ? crossingFor(chromosome.which, isMoved, isHeld) : Script();
        };
        const LiftedShadow& shadow = shadows.at(static_cast<std::size_t>(&chromosome - chromosomes.data()));
        pieces.push_back(
            {.parts = chromosome.whole,
             .slot = shifts.at(chromosome.which),
             .placed = together(chromosome.lineUp(250ms),
                                swingFiber(fibers, chromosome.which, Step::aligned).over(250ms),
                                swingFiber(fibers, chromosome.which + chromosomeCount, Step::aligned).over(250ms),
                                its.carryOn(*page, chromosome.whole, 250ms),
                                crossingIf(true, false),
                                shadow.setDown(250ms),
                                reached),
             .pressed = sequence(shadow.pickUp(),
                                 together(its.pickUp(chromosome.whole, isTop ? reaches : Nodes{}),
                                          crossingIf(true, true),
                                          shadow.lift())),
             .dragged = together(its.follow(chromosome.whole), shadow.follow()),
             .missed = together(its.putBack(), crossingIf(false, false), shadow.putBack())});
    }
    page->traceReleases([](const Touch& touch) { printLine(touch.target.name); });
    page->dragToSlots(pieces, hold(600ms), {.placed = Used::swallowsUntilPaused});
    stageColumns(*page, Stage::metaphase);

    return {std::move(page),
            "The cell has reached metaphase. Drag each of the four chromosomes sideways to center it on the dashed "
            "metaphase plate, even those that already touch it.",
            "1.2.12"};
}

Activity c_1_2_13() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    auto& body = cellWithPoles(cell).first();
    polarFibers(cell);
    kinetochoreFibers(cell, Step::aligned);
    const std::vector<Handled> chromosomes = handledChromosomes(cell, Step::aligned);
    fibersOnToKinetochores(cell).posed({.alpha = 1});
    // What a tap breaks is the cohesin: the bead that joined the sisters fades, and each keeps its own centromere.
    const Cohesin cohesin(cell);
    // The page before ends with the chromosomes on the plate, which stays a moment as anaphase begins.
    auto& plate = metaphasePlate(cell).toBack();
    body.toBack();
    page->opening(together(fadeIn(cohesin.bands.posed({.alpha = 0})).over(400ms), fadeOut(plate).over(600ms)));
    std::vector<Tap> taps;
    for (const Handled& chromosome : chromosomes)
        taps.push_back({chromosome.whole, together(fadeOut(chromosome.centromere), cohesin.cut(chromosome.which))});
    page->tapEach(taps, hold(600ms), Used::swallowsUntilPaused);
    stageColumns(*page, Stage::anaphase);

    return {std::move(page),
            "Anaphase begins. Tap each of the four chromosomes to break the cohesin that holds its sister "
            "chromatids together at the centromere.",
            "1.2.13"};
}

Activity c_1_2_14() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    const Nodes fibers = cellWithSpindle(cell, Step::aligned);
    const Duplicated parted = duplicatedChromosomes(cell, Step::aligned, true);
    const Nodes reaches = fibersOnToKinetochores(cell).posed({.alpha = 1});
    parted.centromeres.hidden();
    const SettingOff bent(cell, Step::aligned);
    bent.bent.hidden();
    // The top chromosome's fibers leave its kinetochores as they start to pull.
    const auto reachOf = [&](std::size_t i) {
        if (i == purple) return Script(hide(reaches[0]));
        if (i == purple + chromosomeCount) return Script(hide(reaches[1]));
        return Script();
    };
    tapPoles(*page, [&](std::size_t i) {
        return together(
            hide(parted.chromatids[i]), hide(parted.ownCentromeres[i]), reachOf(i), pullToPole(bent, fibers, i));
    });
    stageColumns(*page, Stage::anaphase);

    return {std::move(page),
            "Tap the MTOC at each end of the cell four times, to shorten its microtubules and pull four daughter "
            "chromosomes toward it.",
            "1.2.14"};
}

Activity c_1_2_14_2() {
    auto page = InteractionPage::make(folder);
    auto& cell = page->layer(stretched);
    const Nodes fibers = cellWithSpindle(cell, Step::pulled);
    const Nodes straight = chromatids(cell, released).hidden();
    const Nodes bent = bentChromatids(cell, Step::pulled);
    const Nodes own = ownCentromeres(cell, released).hidden();
    std::vector<std::vector<Nodes>> straightening;
    for (std::size_t i = 0; i < chromatidCount; ++i) straightening.push_back(straighteningChromatid(cell, i));
    // Each straightens out through pictures between its two forms while the straight one fades in.
    tapPoles(*page, [&](std::size_t i) {
        return together(hide(bent[i]),
                        crossFade(fibers[i], straight[i]),
                        fadeIn(own[i]),
                        furrow::stepThrough(straight[i], straightening[i], defaultTweenTime));
    });
    stageColumns(*page, Stage::anaphase);

    return {std::move(page),
            "Tap each MTOC four more times to break down its kinetochore microtubules and set all eight daughter "
            "chromosomes free.",
            "1.2.14-2"};
}

} // namespace

Chapter spindleActivities() {
    return {PAGE(c_1_2_11), PAGE(c_1_2_11_2), PAGE(c_1_2_12), PAGE(c_1_2_13), PAGE(c_1_2_14), PAGE(c_1_2_14_2)};
}

} // namespace sporivex::mitosis
