// The spindle of both divisions: its three kinds of microtubule, its poles and its equator.

#include "kit/spindle.h"
#include "kit/signs.h"
#include "pictures/shared/cell.h"
#include "studio/album.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sporivex::art {
namespace {

using Fibers = std::vector<Path>;

/// Polar microtubules are paler, so that those which hold a chromosome stand out in front of them.
constexpr Color polarColor = lighter(palette::microtubule, 0.22);

Drawing plain(const Fibers& fibers, double width, Color color = palette::microtubule) {
    return [=](Canvas& c) {
        for (const Path& one : fibers) fiber(c, one, width, color);
    };
}

/// Each fiber narrows to its growing tip, which lies free in the cytoplasm.
Drawing growing(const Fibers& fibers, double width, Color color) {
    return [=](Canvas& c) {
        for (const Path& one : fibers) growingFiber(c, one, width, color);
    };
}

/// Polar fibers lit: a gold glow about each, which keeps its own colour and narrowing tip exactly as the plain
/// picture beneath draws it, so that lighting them only adds light and never covers or takes away a fiber.
Drawing highlighted(const Fibers& fibers) {
    return [=](Canvas& c) {
        for (const Path& one : fibers) growingFiber(c, one, 3.2, palette::gold);
        for (const Path& one : fibers) growingFiber(c, one, 1, polarColor);
    };
}

double crossing(const Path& fiber, double x);
Fibers polarFibers();
Fibers leaderRays();

/// Of each fiber, the part that lies on its own pole's side of the middle, a little short of it, narrowing to a
/// tip of its own: drawn over the whole fiber, it shows nothing new, and while the middle is hidden it shows no
/// piece of a fiber beyond the middle, cut off from its pole.
Fibers shortOfMiddle(const Fibers& fibers) {
    constexpr double short_ = 3;
    Fibers parts;
    for (const Path& one : fibers) {
        const double side = one.at(0).x < 0 ? -1 : 1;
        parts.push_back(one.part(0, crossing(one, side * short_)));
    }
    return parts;
}

/// The page that grows the polar fibers until they overlap lets each group of them reach across the middle at its
/// own pace, so that their growing tips never stand on one line: of each half, the fibers of `group`, and one of
/// the two leader rays. They lie exactly on `polarFibers` and `leaderRays`.
Fibers reachingGroup(double side, int group) {
    constexpr std::array<int, 5> leftGroups{1, 0, 2, 1, 0};
    constexpr std::array<int, 5> rightGroups{2, 1, 0, 2, 1};
    const Fibers fibers = polarFibers();
    const Fibers rays = leaderRays();
    Fibers some;
    for (std::size_t i = 0; i < 5; ++i) {
        if ((side < 0 ? leftGroups : rightGroups).at(i) == group) some.push_back(fibers.at(side < 0 ? i : i + 5));
    }
    if (group == (side < 0 ? 2 : 1)) some.push_back(rays.at(side < 0 ? 0 : 1));
    return some;
}

/// The same light round fibers that keep their own colour, for fibers that run to an orange chromosome.
Drawing lit(const Fibers& fibers) {
    return [=](Canvas& c) {
        for (const Path& one : fibers) c.stroke(one, palette::gold, 3.2);
        for (const Path& one : fibers) fiber(c, one, 1.15, palette::microtubule);
    };
}

Fibers joined(Fibers some, const Fibers& more) {
    some.insert(some.end(), more.begin(), more.end());
    return some;
}

/// The pages stand the edges of this box just inside the membrane, on both sides.
constexpr Size astralBox = quarter(1277, 163);

/// The middles of the two centrosomes that the pages stand at the poles, in this box.
constexpr std::array<Point, 2> astralPoles{Point{-127, 2}, Point{128, 2}};

/// From each centrosome a fan of long rays runs outward to the membrane, which they anchor the spindle to, and
/// shorter rays, kept within the box, make up the rest of the star. The side that faces the spindle is
/// left to its fibers.
Fibers bothAsters(const std::array<Point, 2>& poles = astralPoles) {
    // The pages stand the box's sides just inside the membrane, so the long rays run out to them.
    const double edge = astralBox.width / 2 - 0.8;
    const double ceiling = astralBox.height / 2 - 1.4;
    Fibers rays;
    Random random(5);
    for (const double side : {-1.0, 1.0}) {
        const Point pole = poles.at(side < 0 ? 0 : 1);
        const auto ray = [&](Point tip, double bow) {
            // Each grows out of the centrosome's haze, which is taller than it is wide, so that every ray points
            // back at the centrioles; the centrosome drawn over them hides their roots.
            const Point way = (tip - pole) / length(tip - pole);
            const double root = 0.5 / std::hypot(way.x / 5.3, way.y / 10);
            rays.push_back(Path::bowed(pole + way * root, tip, side * bow));
        };
        constexpr int reaching = 9;
        for (int i = 0; i < reaching; ++i) {
            const double y = std::lerp(-ceiling, ceiling, (i + 0.5) / reaching) + random.between(-0.8, 0.8);
            ray({side * edge, y}, random.between(-0.8, 0.8));
        }
        for (const double degrees : {-58.0, -78.0, -100.0, -124.0, -150.0, 58.0, 78.0, 100.0, 124.0, 150.0}) {
            const Point way = polar(1, degrees);
            const double room = ceiling + (way.y > 0 ? -pole.y : pole.y);
            const double reach = std::min(21.0, room / std::abs(way.y)) * random.between(0.85, 1);
            ray(pole + Point{-side * way.x, way.y} * reach * (std::abs(degrees) > 110 ? 0.7 : 1), 0.4);
        }
        // One more runs up and out, between the short rays and the long, to where the pages' leader lines
        // that name the astral microtubules end.
        ray(Point{side * 144.6, -18}, side * 0.3);
    }
    return rays;
}

/// In telophase a new nucleus stands just inside each centrosome: the rays of `bothAsters` that lean inward stop
/// `inward` short of the pole's middle across, so that none touches its envelope. Every other ray, and the part
/// of each that is kept, lies exactly where it lies there, so that the two pictures fade into each other cleanly.
Fibers telophaseAsters(double inward = 3.5) {
    Fibers rays;
    for (const Path& ray : bothAsters()) {
        const Point root = ray.at(0);
        const Point tip = ray.at(1);
        const Point pole = root.x < 0 ? astralPoles[0] : astralPoles[1];
        const double towardMiddle = root.x < 0 ? 1 : -1;
        const double past = towardMiddle * (tip.x - pole.x);
        if (past <= inward) {
            rays.push_back(ray);
            continue;
        }
        // The rays are nearly straight: the share of its length that ends `inward` across from the pole.
        const double rootPast = towardMiddle * (root.x - pole.x);
        const double kept = std::clamp((inward - rootPast) / (past - rootPast), 0.0, 1.0);
        // What would be left of a ray that barely leaves the centrosome's haze is dropped.
        if (kept * ray.length() > 2.5) rays.push_back(ray.part(0, kept));
    }
    return rays;
}

/// From telophase on the cell rounds up, and its membrane curves away from the box's sides, where the long rays
/// of the asters end: all on one straight line there, they would read as cut. Each of them stops short of its
/// side by an amount of its own.
Fibers endingFree(Fibers rays) {
    const double side = astralBox.width / 2 - 0.8;
    Random shortOf(29);
    for (Path& ray : rays) {
        if (std::abs(ray.at(1).x) >= side - 0.01) ray = ray.part(0, 1 - shortOf.between(0.3, 3) / ray.length());
    }
    return rays;
}

/// Draws the rays of `endingFree` as `plain` does, but for the long ones, which narrow to their tips.
Drawing freeEnded(const Fibers& rays, double width) {
    return [=](Canvas& c) {
        // Every other ray ends well short of the sides.
        const double longFrom = astralBox.width / 2 - 4;
        for (const Path& ray : rays) {
            if (std::abs(ray.at(1).x) < longFrom) {
                fiber(c, ray, width, palette::microtubule);
            } else {
                growingFiber(c, ray, width, palette::microtubule, 5);
            }
        }
    };
}

/// Those of `rays` that grow from the pole on the `side` of the middle, left below 0: each pole's own half of the
/// asters, which can move and shrink about its own centrosome.
Fibers ofOnePole(const Fibers& rays, double side) {
    Fibers half;
    for (const Path& ray : rays) {
        if (ray.at(0).x * side > 0) half.push_back(ray);
    }
    return half;
}

/// Lies over the centrosomes, so it leaves a gap for each. The gold stops at the edge of the box. Each ray keeps
/// the microtubules' own colour and lies exactly on its plain picture, so the highlight only adds light and never
/// reads as the membrane's orange.
void highlightedAsters(Canvas& c, const std::array<Point, 2>& poles = astralPoles) {
    const auto sheet = c.sheet();
    const Fibers rays = bothAsters(poles);
    const auto trimmed = [](const Path& ray) { return ray.part(0, 1 - 0.9 / ray.length()); };
    for (const Path& ray : rays) c.stroke(trimmed(ray), palette::gold, 3.4);
    for (const Path& ray : rays) fiber(c, ray, 1.4, palette::microtubule);
    for (const Point pole : poles) c.erase(Path::oval(pole, {13, 22}));
}

/// Where the activities that grow the asters stand their centrosomes' pairs of centrioles in this box, which they
/// show smaller and further out, at the scale at which they show the young cell's centrosome: each pair stands a
/// little inward of its centrosome's middle, and the asters drawn about these grow out of them.
constexpr std::array<Point, 2> prophasePoles{Point{-136.25 + mite::slimPairInward, 0},
                                             Point{135 - mite::slimPairInward, 0}};
/// The meiosis II spindles show the asters' picture at this share of its size, where its rays would be thin stubs.
constexpr double secondSpindleShare = 702.35 / 1277;
/// Laid over that smaller picture, in a box as wide and taller about the same middle, drawn at the size shown:
/// its rays lie on those beneath and are wider, so that they cover them, and a few more rays radiate from each
/// centrosome up, down and outward, spaced as the full-size asters' rays are, so that each pole reads as a star of
/// microtubules rather than a tuft. `isLit` adds the gold light
/// round every ray, as the highlight beneath it gives its own.
Drawing secondSpindleAsters(bool isLit) {
    return [isLit](Canvas& c) {
        constexpr double width = 1.25;
        Fibers rays;
        for (const Path& ray : bothAsters())
            rays.push_back(ray.transformed(Affine::placement({}, 0, {secondSpindleShare, secondSpindleShare})));
        Random random(11);
        for (const Point pole : astralPoles) {
            const Point middle = pole * secondSpindleShare;
            const double outward = middle.x > 0 ? 1 : -1;
            for (const double degrees : {-118.0, -78.0, -38.0, 38.0, 78.0, 118.0}) {
                const Point unit{outward * polar(1, degrees).x, polar(1, degrees).y};
                const double reach = random.between(13, 17);
                rays.push_back(Path::bowed(middle + unit * 3, middle + unit * reach, random.between(-0.5, 0.5)));
            }
        }
        // The long rays all run out to the sides of the box, which lie just inside the membrane: ended there
        // they would stop on one straight line, as if cut. Each stops a little short of it instead, by its own
        // amount, and narrows to its tip, as a microtubule does that meets the membrane.
        const double side = astralBox.width / 2 * secondSpindleShare - 1;
        Random shortOf(23);
        for (Path& ray : rays) {
            if (std::abs(ray.at(1).x) < side) continue;
            ray = ray.part(0, 1 - shortOf.between(0.4, 2.8) / ray.length());
        }
        const auto draw = [&](const Path& ray, double wide, Color color) {
            if (std::abs(ray.at(1).x) < side - 3) {
                fiber(c, ray, wide, color);
            } else {
                growingFiber(c, ray, wide, color, 4);
            }
        };
        if (isLit) {
            for (const Path& ray : rays) draw(ray, width + 2, palette::gold);
        }
        for (const Path& ray : rays) draw(ray, width, palette::microtubule);
    };
}

/// Fans out from a pole at `root` on the x axis and runs level to `tip`. The fibers lie a little off
/// centre, so that those of the opposite pole slide in between them. A `ragged` half lets some of them grow
/// a little further than `tip`, as microtubules do, so that their ends do not line up.
Fibers halfSpindle(double root, double tip, bool isRagged = false) {
    const double side = tip > root ? 1 : -1;
    constexpr std::array<double, 5> further{3.5, 0, 6, 1.5, 4.5};
    Fibers fibers;
    int i = 0;
    for (const double y : {-16.0, -8.9, -1.8, 5.3, 12.4}) {
        const double end = tip + (isRagged ? side * further.at(i++) : 0);
        fibers.push_back(Path::trace([=](double t) {
            return Point{std::lerp(root, end, t), side * y * (1 - 0.85 * std::pow(1 - t, 4))};
        }));
    }
    return fibers;
}

Fibers polarFibers() { return joined(halfSpindle(-121, 26, true), halfSpindle(121, -20, true)); }

/// The half spindle that a pull grows out of its pole, or only the fibers `which` of it: its tips narrow to their
/// ends, so that it reads as growing where it stops.
Drawing pulledHalfSpindle(std::vector<std::size_t> which) {
    return [which = std::move(which)](Canvas& c) {
        // A little short of each other, but no more than the midzone's fibers reach in under them.
        constexpr std::array<double, 5> shortOf{1, 0, 1.4, 0.4, 1.1};
        const Fibers fibers = halfSpindle(-70.7, 70.6);
        for (const std::size_t i : which) {
            const Path& one = fibers.at(i);
            growingFiber(c, one.part(0, 1 - shortOf.at(i) / one.length()), 1.2, polarColor, 6);
        }
    };
}

/// One polar fiber from each pole that fans out lower than the rest and then runs level, under the bundle, through
/// where the pages' "Polar Microtubules" leader lines end, both before and after the cell stretches.
Fibers leaderRays() {
    Fibers rays;
    for (const auto& [root, level, tip] :
         {std::array<double, 3>{-121, -91, 30}, std::array<double, 3>{121, 98, -24}}) {
        rays.push_back(Path::trace([=](double t) {
            const double x = std::lerp(root, tip, t);
            const double fanned = std::clamp((x - root) / (level - root), 0.0, 1.0);
            return Point{x, 1.2 + 11 * (1 - std::pow(1 - fanned, 3))};
        }));
    }
    return rays;
}

/// The three middle fibers of each half, which still overlap at the equator in anaphase, when the rest have
/// gone from there. They lie exactly on those of `polarFibers`.
Fibers centralBundle() {
    Fibers both;
    for (const Fibers& half : {halfSpindle(-121, 26, true), halfSpindle(121, -20, true)})
        both.insert(both.end(), half.begin() + 1, half.end() - 1);
    return both;
}

/// The activities pull two halves of 142.5 units, from poles 133 units apart, and then push the poles 20 units
/// further apart. This lies across the equator and carries each half's fibers on, level, past the other's tips,
/// so the two slide along each other. Its middle is the middle between the two halves, which lie 2 units apart
/// on y, so each half's fibers lie 1 unit off its centre.
void polarOverlap(Canvas& c) {
    constexpr double tips = 5.9; // from the middle to where each stretched half ends
    constexpr double reach = 17.5;
    // The tips that have grown past the middle narrow to their ends, which do not line up.
    constexpr std::array<double, 5> shortOf{1.5, 0, 2.5, 0.8, 2};
    for (const double side : {-1.0, 1.0}) {
        std::size_t i = 0;
        for (const double y : {-16.0, -8.9, -1.8, 5.3, 12.4}) {
            const double level = side * (y + 1);
            const double end = reach - shortOf.at(side > 0 ? i : shortOf.size() - 1 - i);
            ++i;
            // Each starts beneath the full width of its half's fiber, before that fiber narrows to its tip.
            growingFiber(c, Path::line({side * (-tips - 8.7), level}, {side * end, level}), 1.2, polarColor, 6);
        }
    }
}

/// Three microtubules that share both their ends.
Fibers bundle(Point from, Point to, double bow, double spread) {
    return {Path::bowed(from, to, bow - spread), Path::bowed(from, to, bow), Path::bowed(from, to, bow + spread)};
}

/// From each pole to one homolog of the upper pair and one of the lower.
Fibers kinetochoreFibers() {
    return joined(joined(bundle({-122, -4}, {-7, -51.5}, -3, 2.8), bundle({122, -4}, {17, -51.5}, 1, 2.8)),
                  joined(bundle({-122, 5}, {-8, 46}, 5, 2.8), bundle({122, 7}, {17, 46}, -7, 2.8)));
}

/// One more fiber of the upper right bundle of `kinetochoreFibers`, which leaves the pole a little lower than the
/// rest and runs to the same centromere through where the lessons' "Kinetochore microtubules" leader line ends,
/// once the cell has stretched: so that the line names a fiber that ends on a chromosome, and not the polar fiber
/// just below the bundle.
Fibers kinetochoreLeaderRay() { return {Path::bowed({122, -4}, {17, -51.5}, -3.2)}; }

/// Beside the upper bundles of `kinetochoreFibers`, from the same poles to the centromeres of the pair on the plate
/// of meiosis I, which stand a little higher than that picture's box lets its bundles reach.
Fibers kinetochoreReach() {
    return joined(bundle({-122, -4}, {-8.5, -58.5}, -3, 2.8), bundle({122, -4}, {18.5, -58.5}, 1, 2.8));
}

/// The plate's sheet, seen a little from the side, in a box about the origin.
struct PlateSheet {
    explicit PlateSheet(const Rect& box) : box(box), half(box.width() / 2) {}
    double top(double x) const { return box.top + tilt * (half - x) / (2 * half); }
    double bottom(double x) const { return box.bottom - tilt * (half + x) / (2 * half); }
    /// The middle of the band along one edge, -1 on the left and 1 on the right.
    Path edge(double side) const {
        const double x = side * (half - band / 2);
        return Path::line({x, top(x) + 2.5}, {x, bottom(x) - 2.5});
    }

    static constexpr double tilt = 6;
    static constexpr double band = 4.2;
    Rect box;
    double half;
};

/// An imaginary plane, seen a little from the side: no body of its own, only the faintest tint of light across
/// it, thin dashed edges and a dashed line down its middle where the chromosomes line up, so that it reads as a
/// place in the cell and never as a wall or a plate the cell builds. Its edges stand clear of a column of
/// chromosomes on that line, so the plane still shows once they are all on it. Some pages show it from behind
/// the cytoplasm, which lets only a little of it through against the dark stage, and others in front of it: so
/// each dash is a pale blue stroke with a core a little deeper, both lighter than the stage and darker than the
/// cytoplasm, which reads either way as a fine dashed line. A dash with a light rim round a core darker than the
/// stage would show from behind as a row of hollow capsules, like the vesicles of a forming cell plate.
void metaphasePlate(Canvas& c) {
    const PlateSheet plate(c.box(0.4));
    const double half = plate.half;
    const auto top = [&](double x) { return plate.top(x); };
    const auto bottom = [&](double x) { return plate.bottom(x); };
    const Path sheet =
        Path::polygon({{-half, top(-half)}, {half, top(half)}, {half, bottom(half)}, {-half, bottom(-half)}});
    const Color light = hex(0xF2F8FF);
    c.fill(sheet, Paint::linear({-half, 0}, {half, 0},
                                {sheer(light, 0.3), sheer(light, 0.16), sheer(light, 0.12), sheer(light, 0.16),
                                 sheer(light, 0.3)}));
    const Color pale = hex(0xBCCCEE);
    const Color core = hex(0x7F98D0);
    const auto dashes = [&](const Path& line, double width, double dash, double gap) {
        c.dashed(line, pale, width, dash, gap);
        c.dashed(line, core, width * 0.45, dash, gap);
    };
    for (const double side : {-1.0, 1.0}) dashes(plate.edge(side), 2.2, 6, 4.5);
    const double reach = c.box(9).bottom;
    dashes(Path::line({0, -reach}, {0, reach}), 1.8, 8, 7.8);
}

/// The dashes along the plate's edges alone, for a page that lays them over the cell, whose cytoplasm veils the
/// plate.
void metaphasePlateEdges(Canvas& c) {
    const PlateSheet plate(c.box(0.4));
    for (const double side : {-1.0, 1.0}) {
        c.dashed(plate.edge(side), sheer(white, 0.7), 2.6, 6, 4.5);
        c.dashed(plate.edge(side), sheer(hex(0x2A4A78), 0.85), 1.5, 6, 4.5);
    }
}

/// Where a fiber crosses the upright line at `x`, as a share of its length, searching from its start.
double crossing(const Path& fiber, double x) {
    double inside = 0;
    double beyond = 1;
    const bool isRising = fiber.at(1).x > fiber.at(0).x;
    for (int step = 0; step < 40; ++step) {
        const double middle = (inside + beyond) / 2;
        ((fiber.at(middle).x < x) == isRising ? inside : beyond) = middle;
    }
    return (inside + beyond) / 2;
}

/// Each fiber, which the pages hide from the upright line at `cut` on, carried on from a little before that line
/// into the hidden part, by its own length, narrowing to its growing tip, so that the ends are staggered as a
/// growing spindle's are rather than cut square on one line. Each grows from its start towards its end, and
/// `cut` gives the line of the fibers that start left of the middle; those that start right of it are cut as far
/// right. Laid unmasked over the masked picture, in the same place.
Drawing tipsPast(const Fibers& fibers, double cut, double width, Color color, bool isLit = false) {
    constexpr double feather = 7;
    constexpr std::array<double, 7> further{3, 10, 5.5, 13, 1.5, 8, 11.5};
    return [=](Canvas& c) {
        std::size_t i = 0;
        for (const Path& one : fibers) {
            const double side = one.at(0).x < 0 ? 1 : -1;
            const double line = side * cut;
            const double grows = one.at(1).x > one.at(0).x ? 1 : -1;
            const double length = one.length();
            const double from = crossing(one, line - grows * feather);
            const double to = crossing(one, line + grows * further.at(i++ % further.size()));
            if (to <= from || (to - from) * length < 2) continue;
            const Path tip = one.part(from, to);
            const double taper = std::min(9.0, (to - from) * length * 0.8);
            // A lit fiber is gold about its own colour, as `highlighted` draws it.
            if (isLit) growingFiber(c, tip, 3.2, palette::gold, taper);
            growingFiber(c, tip, width, color, taper);
        }
    };
}

/// The young spindle's pictures are hidden in a square this wide about their middle.
constexpr double youngHidden = -64;

/// The fiber picture that the pages turn and scale to join a pole to a centromere, corner to corner.
Fibers poleToCentromere() { return bundle({-55.3, -22.7}, {55.3, 22.7}, 0, 2.1); }

/// Where the metaphase pages pose that picture for the top chromosome, and how it meets it. Its fibers
/// pass under the sister on their side and would end there, in the arm, short of the kinetochore.
struct ShortFiber {
    Point place;
    double degrees;
    double scale;
    /// Whether it runs from the pole to the picture's bottom-right corner, or to its top-left.
    bool isToBottomRight;
    /// Where the fibers pass under the edge of the sister: on from there they are drawn over it.
    double armEdge;
    /// Where the middle fiber meets the centromere's rim, on the side that faces its pole: the kinetochore.
    Point kinetochore;
};

/// Carries a short kinetochore fiber on from where it passes under the chromatid's edge to the kinetochore,
/// drawn as the fiber itself is, so that it reads as the same fiber, in the frame of the page that shows it.
/// From a little before the edge each strand lies exactly on its own strand of the fiber beneath; from the
/// edge it runs on in one even arc, leaving in the strand's own direction, and the three keep the order
/// and the spacing they had at the edge, so that they meet the kinetochore side by side.
Drawing fiberToKinetochore(Point centre, ShortFiber pose) {
    return [=](Canvas& c) {
        const auto page = c.onPage(centre);
        const Affine placed = Affine::placement(pose.place, pose.degrees, {pose.scale, pose.scale});
        const double side = pose.isToBottomRight ? 1 : -1;
        const double width = 1.1 * pose.scale;
        const Fibers strands = poleToCentromere();
        // From the pole toward the chromosome, `u` from 0 to 1.
        const auto alongOf = [&](const Path& path) {
            return [=](double u) { return path.at(pose.isToBottomRight ? u : 1 - u); };
        };
        const auto edgeOf = [&](const auto& along) {
            double edge = 1;
            while (edge > 0 && side * (along(edge).x - pose.armEdge) > 0) edge -= 0.0005;
            return edge;
        };
        const Path middle = strands.at(1).transformed(placed);
        const Point middleStart = alongOf(middle)(edgeOf(alongOf(middle)));
        for (const Path& inPicture : strands) {
            const Path path = inPicture.transformed(placed);
            const auto along = alongOf(path);
            const double edge = edgeOf(along);
            const double from = edge - 4 / path.length();
            const Point start = along(edge);
            const Point way = (along(edge) - along(edge - 0.01)) / length(along(edge) - along(edge - 0.01));
            const Point end = pose.kinetochore + (start - middleStart);
            // A circle's arc leaves and meets its chord at the same angle: the end's way is the start's,
            // mirrored about the chord.
            const Point chord = end - start;
            const double reach = length(chord);
            const Point across = chord / reach;
            const Point arriving = across * (2 * (way.x * across.x + way.y * across.y)) - way;
            const Point first = start + way * (reach / 3);
            const Point second = end - arriving * (reach / 3);
            fiber(c, Path::trace([&](double t) {
                      if (t < 0.5) return along(std::lerp(from, edge, 2 * t));
                      const double b = 2 * t - 1;
                      const double a = 1 - b;
                      return start * (a * a * a) + first * (3 * a * a * b) + second * (3 * a * b * b) +
                             end * (b * b * b);
                  }),
                  width, palette::microtubule);
        }
    };
}

Drawing pole(double degrees) {
    return [=](Canvas& c) { spindlePole(c, {}, c.box(0.6).size(), degrees); };
}

/// The rays of `pole`'s aster without its centrosome, exactly as `pole` draws them: laid where the aster grows
/// while its centrioles, a picture of their own, settle into its middle.
Drawing raysOfPole() {
    return [](Canvas& c) {
        for (const Path& ray : asterRays({}, c.box(0.6).size())) fiber(c, ray, 0.9);
    };
}

void mtocLabel(Canvas& c) {
    const auto page = c.onPage({86, -91});
    label(c, "MTOC", {83, -95}, {{111, -54}}, 13);
}

/// Stands between the two halves of the young spindle, which lie outside its box, and points to each.
void spindleLabel(Canvas& c) {
    const auto page = c.onPage({-10, -31});
    constexpr Point middle{-11, -36};
    for (const double side : {-1.0, 1.0})
        arrow(c, Path::line(middle + Point{side * 28, 0}, middle + Point{side * 55, 0}), 5.5);
    pill(c, "Spindle\napparatus", middle, 12);
}

const Album spindle("class/img_2_1/", [](Album& album) {
    constexpr double stretched = 1.05;
    album.add("microtubule astral", astralBox, plain(bothAsters(), 1.4), stretched);
    album.add(
        "microtubule astralHighlight", astralBox, [](Canvas& c) { highlightedAsters(c); }, stretched);
    album.add("microtubule astral telophase", astralBox, freeEnded(endingFree(telophaseAsters()), 1.4), stretched);
    // Each pole's half of it, in the same box, for when the two poles go their own ways.
    album.add("microtubule astral telophase left", astralBox,
              freeEnded(ofOnePole(endingFree(telophaseAsters()), -1), 1.4), stretched);
    album.add("microtubule astral telophase right", astralBox,
              freeEnded(ofOnePole(endingFree(telophaseAsters()), 1), 1.4), stretched);
    album.add("microtubule astral prophase", astralBox, plain(bothAsters(prophasePoles), 1.4), stretched);
    album.add(
        "microtubule astralHighlight prophase", astralBox, [](Canvas& c) { highlightedAsters(c, prophasePoles); },
        stretched);
    album.add("microtubule astral second spindle", quarter(702.35, 240), secondSpindleAsters(false), stretched);
    album.add("microtubule astral second spindle lit", quarter(702.35, 240), secondSpindleAsters(true), stretched);
    album.add("microtubule polar", quarter(970.9, 144.4), growing(polarFibers(), 1, polarColor), stretched);
    album.add("microtubule polar young tips", quarter(970.9, 144.4),
              tipsPast(polarFibers(), youngHidden, 1, polarColor), stretched);
    album.add("microtubule polar1Highlight young tips", quarter(970.9, 144.4),
              tipsPast(polarFibers(), youngHidden, 1, polarColor, true), stretched);
    album.add("microtubule kinetochore young tips", quarter(983.25, 425.6),
              tipsPast(kinetochoreFibers(), youngHidden, 1.1, palette::microtubule), stretched);
    album.add("microtubule polar1Highlight", quarter(970.9, 144.4), highlighted(polarFibers()), stretched);
    // Where the polar fibers grow until they overlap: each pole's halves, which stop short of the middle, and over
    // them the whole fibers, in groups that grow on across it.
    album.add("microtubule polar1Highlight halves", quarter(970.9, 144.4),
              highlighted(shortOfMiddle(polarFibers())), stretched);
    album.add("microtubule polar1Highlight leader rays halves", quarter(970.9, 144.4),
              highlighted(shortOfMiddle(leaderRays())), stretched);
    for (const auto& [side, name] : {std::pair(-1.0, "left"), std::pair(1.0, "right")}) {
        for (int group = 0; group < 3; ++group)
            album.add("microtubule polar1Highlight reach " + std::string(name) + " " + std::to_string(group),
                      quarter(970.9, 144.4), highlighted(reachingGroup(side, group)), stretched);
    }
    album.add("microtubule polar1Highlight leader rays", quarter(970.9, 144.4), highlighted(leaderRays()),
              stretched);
    album.add("microtubule polar1Highlight leader rays young tips", quarter(970.9, 144.4),
              tipsPast(leaderRays(), youngHidden, 1, polarColor, true), stretched);
    album.add("microtubule polar 1", quarter(570, 152), pulledHalfSpindle({0, 1, 2, 3, 4}));
    // Laid exactly over it where a pull uncovers it, each with its mask a little ahead of the half's own, so that
    // the growing tips do not end on the mask's one edge.
    album.add("microtubule polar 1 tips ahead", quarter(570, 152), pulledHalfSpindle({1, 3}));
    album.add("microtubule polar 1 tips between", quarter(570, 152), pulledHalfSpindle({4}));
    album.add("microtubule polar midzone", quarter(970.9, 144.4), growing(centralBundle(), 1, polarColor),
              stretched);
    album.add("microtubule polar overlap", quarter(160, 136), polarOverlap);
    album.add("microtubule kinetochore", quarter(983.25, 425.6), plain(kinetochoreFibers(), 1.1), stretched);
    album.add("microtubule kinetochoreHighlight", quarter(983.25, 425.6), lit(kinetochoreFibers()), stretched);
    album.add("microtubule kinetochore leader ray", quarter(983.25, 425.6), plain(kinetochoreLeaderRay(), 1.1),
              stretched);
    album.add("microtubule kinetochoreHighlight leader ray", quarter(983.25, 425.6), lit(kinetochoreLeaderRay()),
              stretched);
    // Laid over those two, in a box as wide and taller about the same middle.
    album.add("microtubule kinetochore reach", quarter(983.25, 505.6), plain(kinetochoreReach(), 1.1), stretched);
    album.add("microtubule kinetochore reachHighlight", quarter(983.25, 505.6), lit(kinetochoreReach()), stretched);
    // Corner to corner: pages turn and scale it to join a pole to a centromere, either end first.
    album.add("microtubule kinetochore 2", quarter(447, 186), plain(poleToCentromere(), 1.1), 1.6);
    // Over it where the pages hide all but its end at a pole, the first corner or the second: its tips there.
    album.add("microtubule kinetochore 2 tips first", quarter(447, 186),
              tipsPast(poleToCentromere(), -24, 1.1, palette::microtubule), 1.6);
    album.add("microtubule kinetochore 2 tips second", quarter(447, 186),
              tipsPast(bundle({55.3, 22.7}, {-55.3, -22.7}, 0, -2.1), -24, 1.1, palette::microtubule), 1.6);
    // Over the sisters of the top chromosome, from its fiber of each pole on to the kinetochore on that side.
    album.add("microtubule kinetochore reach left", quarter(128, 96),
              fiberToKinetochore({-16, -119}, {.place = {-76, -85},
                                               .degrees = -50,
                                               .scale = 1.2,
                                               .isToBottomRight = true,
                                               .armEdge = -18.3,
                                               .kinetochore = {-12.25, -119.35}}),
              2);
    album.add("microtubule kinetochore reach right", quarter(128, 96),
              fiberToKinetochore({-3, -119}, {.place = {53, -83},
                                              .degrees = 10,
                                              .scale = 1.05,
                                              .isToBottomRight = false,
                                              .armEdge = -0.3,
                                              .kinetochore = {-6.3, -120.25}}),
              2);

    // The same for the pairs beside the spindle of meiosis I, whose fibers would end in the outer arms.
    album.add("microtubule kinetochore reach blue", quarter(64, 64),
              fiberToKinetochore({2, -99}, {.place = {-83, -72},
                                            .degrees = -40,
                                            .scale = 1.5,
                                            .isToBottomRight = true,
                                            .armEdge = -0.5,
                                            .kinetochore = {1, -101}}),
              4);
    album.add("microtubule kinetochore reach pink", quarter(64, 64),
              fiberToKinetochore({35, -99}, {.place = {80, -71},
                                             .degrees = 10,
                                             .scale = 0.9,
                                             .isToBottomRight = false,
                                             .armEdge = 36.8,
                                             .kinetochore = {35, -100.8}}),
              4);
    album.add("microtubule kinetochore reach purple", quarter(128, 96),
              fiberToKinetochore({-86, 18}, {.place = {-124, -4},
                                             .degrees = 5,
                                             .scale = 0.85,
                                             .isToBottomRight = true,
                                             .armEdge = -88,
                                             .kinetochore = {-83.3, 23.5}}),
              2);
    album.add("microtubule kinetochore reach orange", quarter(128, 96),
              fiberToKinetochore({-50, 18}, {.place = {38, -2},
                                             .degrees = -35,
                                             .scale = 1.55,
                                             .isToBottomRight = false,
                                             .armEdge = -47,
                                             .kinetochore = {-51.8, 23.5}}),
              2);

    // And in telophase II, where the fiber of the left cell's right pole ends on the upper arm of its chromosome.
    album.add("microtubule kinetochore reach telophase", quarter(64, 64),
              fiberToKinetochore({-96, 3}, {.place = {-74, -10},
                                            .degrees = -50,
                                            .scale = 0.45,
                                            .isToBottomRight = false,
                                            .armEdge = -97.2,
                                            .kinetochore = {-97, 6}}),
              4);

    album.add("microtubuleA", quarter(122, 137), pole(0), stretched);
    album.add("microtubuleB", quarter(114, 151), pole(180), stretched);
    album.add("microtubuleA rays", quarter(122, 137), raysOfPole(), stretched);
    album.add("microtubuleB rays", quarter(114, 151), raysOfPole(), stretched);
    album.add("metaphase plate", quarter(160, 870), metaphasePlate, 1.25);
    album.add("metaphase plate edges", quarter(160, 870), metaphasePlateEdges, 1.25);
    album.add("mtoc", quarter(239.25, 319.5), mtocLabel);
    album.add("msa", quarter(460.5, 770.25), spindleLabel);
});

} // namespace
} // namespace sporivex::art
