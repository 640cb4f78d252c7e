/*
 * Paints an animal cell's body, nucleus and organelles, and whole sperm and egg cells, in flat
 * layers from back to front, so the order of calls decides what covers what. One group of
 * functions works on an outline in the caller's coordinates; the other takes a centre and a size,
 * opens a scope with `Canvas::at`, and draws in fixed local units that the scope turns and scales,
 * line widths included. Clips, sheets and placements last as long as the local variable that holds
 * them, so the braces around some steps matter. Random details come from fixed seeds, so the same
 * arguments give the same picture.
 */
#include "kit/cell.h"

#include <array>
#include <cmath>

namespace sporivex::art {
namespace {

// The number of tries follows from the bounding box, not the outline: a box of 100 by 52 at 260
// per speckle gives 20, and those that miss the shape are clipped away, so the density inside
// stays the same for any shape. Two layers on one outline need different seeds, or the second
// would land on the places of the first.
void speckle(Canvas& c, const Path& outline, Color color, double areaPerSpeck, double largest, unsigned seed = 7) {
    const Rect box = outline.bounds();
    const auto inside = c.clippedTo(outline);
    Random random(seed);
    for (int i = 0; i < box.width() * box.height() / areaPerSpeck; ++i) {
        const Point place = random.within(box);
        c.fill(Path::circle(place, random.between(0.4, 1) * largest), color);
    }
}

/// A flattened sac seen in section: a pale inside within its membrane.
void cisterna(Canvas& c, const Path& middle, Color color, double width) {
    // Each stroke is narrower than the one before and leaves a rim of it showing: 0.14 of the
    // width on either side for the dark membrane. As each covers the whole path before the next
    // begins, branches of one path open into each other without a dark line across the join.
    c.stroke(middle, darker(color), width);
    c.stroke(middle, color, width * 0.72);
    c.stroke(middle, lighter(color, 0.62), width * 0.26);
}

/// The outline of a flattened sac along `middle`: `thickness` across, a little fuller near its rounded ends.
Path flattenedSac(const Path& middle, double thickness, double swelling) {
    // The root rounds off the last 2.8 units to nothing at the tip, and the exponential adds the
    // swelling, greatest 2.6 units from the end. With a thickness of 3.9 and a swelling of 2, the
    // sac is about 5.9 across there and 3.9 far from the ends.
    return middle.tube([&middle, thickness, swelling](double t) {
        const double fromEnd = std::min(t, 1 - t) * middle.length();
        const double intoTip = std::max(0.0, 1 - fromEnd / 2.8);
        return (thickness + swelling * std::exp(-std::pow((fromEnd - 2.6) / 3, 2))) *
               std::sqrt(1 - intoTip * intoTip);
    });
}

} // namespace

void cytoplasm(Canvas& c, const Path& outline, double opacity) {
    const Rect box = outline.bounds();
    // The blue stage shows through a sheer cell and would turn it grey, so the paint is that much warmer.
    const auto warmed = [opacity](Color color) { return mix(color, hex(0xFFC070), 1.3 * (1 - opacity)); };
    // At an opacity of 0.5 both colours are mixed 0.65 of the way to the warm tone, and the shaded
    // one is laid on at 0.575, so that side stays a little denser. At 1 neither is changed.
    c.fill(outline, Paint::lit(box, sheer(warmed(palette::cytoplasmLight), opacity),
                               sheer(warmed(palette::cytoplasmShade), std::lerp(opacity, 1.0, 0.15))));
    speckle(c, outline, sheer(palette::membrane, 0.2), 260, 1.1);
    speckle(c, outline, sheer(white, 0.4), 420, 1.5, 12);
    const auto inside = c.clippedTo(outline);
    // The clip keeps the glow within the cell. Its size is a tenth of the height, 8 for a cell 80
    // high, and stops growing at 12.
    c.glow(outline, sheer(palette::membrane, 0.5), std::min(12.0, box.height() / 10));
}

void membrane(Canvas& c, const Path& outline, double thickness) {
    c.stroke(outline, palette::membraneEdge, thickness);
    c.stroke(outline, palette::membrane, thickness * 0.7);
    c.stroke(outline, hex(0xFFE3C4), thickness * 0.18);
}

// The membrane goes on last to cover the rim of the cytoplasm; `opacity` thins only the cytoplasm.
void cellBody(Canvas& c, const Path& outline, double opacity, double thickness) {
    cytoplasm(c, outline, opacity);
    membrane(c, outline, thickness);
}

void nucleoplasm(Canvas& c, const Path& outline, double opacity) {
    const Rect box = outline.bounds();
    // Opacity is applied to the sheet as a whole, unlike in `cytoplasm`, which thins each colour.
    // The clip below is declared later and so ends first, before the sheet is laid down.
    const auto sheet = c.sheet(opacity);
    c.fill(outline, Paint::lit(box, palette::nucleusLight, palette::nucleusShade));
    speckle(c, outline, sheer(palette::envelope, 0.13), 110, 0.9);
    const auto inside = c.clippedTo(outline);
    c.glow(outline, sheer(palette::envelope, 0.45), std::min(10.0, box.height() / 10));
}

void envelope(Canvas& c, const Path& outline, const EnvelopeStyle& style) {
    const double share = 1.0 / style.pores;
    // The gap between two pieces, 1.45 thicknesses, as a fraction of the outline. With 10 pores, a
    // thickness of 4 and a length of 290, it is 0.02 of a share of 0.1, so a whole piece spans
    // 0.08. `pores` must be above zero, and the gap smaller than a share, or no piece has any
    // length.
    const double pore = style.thickness * 1.45 / outline.length();
    Random random(3);
    for (int i = 0; i < style.pores; ++i) {
        const double ruin = 1 - style.wholeness;
        // The first piece can begin before 0, so the outline has to be a closed one.
        const double middle = (i + 0.3 + ruin * random.between(-0.2, 0.2)) * share;
        // Three random numbers are drawn for each piece even when `wholeness` is 1 and they have
        // no effect. Each piece thus keeps its own numbers as `wholeness` falls, and shrinks and
        // drifts steadily over a series of pictures instead of jumping.
        const double half = (share - pore) / 2 * std::pow(style.wholeness, random.between(0.7, 1.4));
        const Path piece =
            outline.part(middle - half, middle + half).offset(ruin * random.between(-0.6, 1.4) * style.thickness);
        c.stroke(piece, darker(style.color, 0.2), style.thickness);
        c.stroke(piece, style.color, style.thickness * 0.78);
        c.stroke(piece, lighter(style.color, 0.82), style.thickness * 0.3);
    }
}

void nucleus(Canvas& c, const Path& outline, const EnvelopeStyle& style) {
    nucleoplasm(c, outline);
    envelope(c, outline, style);
}

Path nucleolusOutline(Point centre, double radius) {
    return Path::trace(
               [](double t) {
                   // The two ripples make 5 and 8 whole turns, so the curve meets itself where it
                   // closes. Together they move the radius by at most 0.38 about 9.3, which keeps
                   // the knot within its nominal 10.
                   return polar(9.3 + 0.22 * polar(1, 1800 * t).x + 0.16 * polar(1, 2880 * t).y, 360 * t);
               },
               120, true)
        .transformed(Affine::placement(centre, 0, {radius / 10, radius / 10}));
}

void nucleolus(Canvas& c, Point centre, double radius) {
    // Everything below is in units where the radius is 10, so the number of speckles does not
    // depend on the size asked for.
    const auto scope = c.at(centre, 0, radius / 10);
    // It has no membrane: it is a knot of granules around a few paler cores.
    const Path knot = nucleolusOutline({}, 10);
    c.shape(knot, Paint::lit(knot.bounds(), hex(0x7F8FDA), darker(palette::nucleolus, 0.1)),
            darker(palette::nucleolus, 0.25), 0.5);
    speckle(c, knot, sheer(darker(palette::nucleolus), 0.35), 3, 0.55);
    speckle(c, knot, sheer(palette::nucleusShade, 0.3), 5, 0.45, 12);
    // The second number is a diameter. Each core fades to the same colour at no opacity, so its
    // circle shows no edge.
    for (const auto& [core, size] :
         {std::pair(Point{-3, -3.2}, 7.0), {Point{4, 0}, 5.0}, {Point{-1.5, 4.4}, 4.4}}) {
        c.fill(Path::circle(core, size / 2),
               Paint::radial(core, {size, size},
                             {sheer(palette::nucleusShade, 0.6), sheer(palette::nucleusShade, 0)}));
    }
}

void mitochondrion(Canvas& c, Point centre, double width, double degrees) {
    const auto scope = c.at(centre, degrees, width / 40);
    const Path spine = Path::bowed({-19.5, 1.8}, {19.5, 1.8}, -3.2);
    // Full girth at the middle and nothing at either end. The exponent of 3.4 makes the ends
    // blunter than an ellipse's: a tenth of the way along, the girth is already about 0.73 of the
    // full one.
    const auto bean = [](double girth) {
        return [girth](double t) { return girth * std::pow(1 - std::pow(std::abs(2 * t - 1), 3.4), 0.5); };
    };
    const Path outer = spine.tube(bean(19));
    const Color edge = darker(palette::mitochondrion, 0.42);
    c.shape(outer, Paint::lit(outer.bounds(), palette::mitochondrion), edge);

    // The inner membrane, folded into cristae from each side in turn.
    const Path matrix = spine.part(0.06, 0.94).tube(bean(14.4));
    std::vector<Path> cristae;
    for (int i = 0; i < 6; ++i) {
        const double t = 0.21 + 0.116 * i;
        const Point side = spine.normal(t) * (i % 2 == 0 ? 1 : -1);
        // Each crista is rooted 8.4 from the spine, beyond the matrix's half girth of at most 7.2,
        // so that it starts outside the matrix, and ends 2.8 past the spine on the other side.
        cristae.push_back(Path::bowed(spine.at(t) + side * 8.4, spine.at(t) - side * 2.8, 0.9));
    }
    // The sheet confines the erasing below to the matrix; without it the outer body would be cut
    // through as well.
    const auto sheet = c.sheet();
    c.shape(matrix, Paint::lit(matrix.bounds(), hex(0xFFEBD6), hex(0xFBB890)), edge, 0.5);
    {
        const auto inside = c.clippedTo(matrix);
        for (const Path& crista : cristae) c.stroke(crista, edge, 3.1);
    }
    // Erasing 2.1 out of a stroke of 3.1 leaves an edge of 0.5 on each side, like the matrix's
    // own. The clip has ended, so the root also breaks through the matrix's edge and the fold
    // opens to the space between the membranes, while the taper keeps the tip closed.
    for (const Path& crista : cristae)
        c.erase(crista.tube([](double t) { return 2.1 * std::sqrt(1 - std::pow(t, 14)); }));
}

void golgi(Canvas& c, Point centre, double width, double degrees) {
    const auto scope = c.at(centre, degrees, width / 52);
    // The sacs ripen, and deepen in colour, from the top of the stack to the face that buds vesicles.
    double ripeness = 0;
    for (const char* course : {"M-17,-8 C-10,-13.5 6,-14 16,-9", "M-22,-1 C-14,-8.5 11,-10 22,-2.5",
                               "M-18,5 C-11,-3.5 10,-4.5 19,4", "M-12,9.5 C-7,1.5 7,1 12,9"}) {
        const Path middle = Path::svg(course);
        const Path sac = flattenedSac(middle, 3.9, 2);
        // The four sacs take 0, 0.3, 0.6 and 0.9 of the ripe colour.
        const Color color = mix(lighter(palette::golgi, 0.15), hex(0xE88A1A), ripeness);
        c.shape(sac, Paint::downward(sac.bounds(), lighter(color, 0.2), color), darker(color, 0.42), 0.7);
        c.stroke(middle.part(0.07, 0.93), lighter(color, 0.7), 1.1);
        ripeness += 0.3;
    }
    for (const auto& [place, radius] : {std::pair(Point{-23, 6}, 2.0),
                                        {Point{23.4, 7.5}, 1.8},
                                        {Point{-17, 11.6}, 1.6},
                                        {Point{17, 11.4}, 2.2},
                                        {Point{-3.6, 11}, 2.8},
                                        {Point{4.4, 12}, 2.1}})
        vesicle(c, place, radius);
}

void roughEr(Canvas& c, Point centre, double width, double degrees) {
    const auto scope = c.at(centre, degrees, width / 58);
    // A stack of flattened sacs, joined by short necks into one space, their outer faces studded with ribosomes.
    constexpr double thickness = 4.6;
    const std::array sacs{Path::svg("M-21,-11.5 C-12,-8 -2,-13.5 8,-11.5 C13,-10.5 17,-10.5 21,-12.5"),
                          Path::svg("M-25,-0.5 C-12,4 -3,-2 8,0 C15,1.2 20,0.8 25,-1.5"),
                          Path::svg("M-19.5,11 C-10,14.5 -2,9 7,11.5 C12,12.8 16,12.5 19.5,10.5")};
    const Color edge = darker(palette::roughEr, 0.4);
    const Path necks = Path::svg("M-9,-10.5 L-9,0.5 M11,0.5 L11,11.6");
    // The necks go first, so that the sacs cover their ends.
    c.stroke(necks, edge, 3.4);
    c.stroke(necks, lighter(palette::roughEr, 0.15), 2.2);
    for (const Path& middle : sacs) {
        const Path sac = flattenedSac(middle, thickness, 0.6);
        c.shape(sac, Paint::downward(sac.bounds(), lighter(palette::roughEr, 0.3), palette::roughEr), edge, 0.7);
        c.stroke(middle.part(0.05, 0.95), lighter(palette::roughEr, 0.7), 1);
    }
    // A second pass, so that no sac is painted over a neighbour's ribosomes. A sac 43 long has a
    // count of 15 and gets 14 on each face, as both ends are left bare.
    for (const Path& sac : sacs) {
        const int count = static_cast<int>(sac.length() / 2.7);
        for (int i = 1; i < count; ++i) {
            const double t = static_cast<double>(i) / count;
            for (const double side : {-1.0, 1.0}) {
                const Point place = sac.at(t) + sac.normal(t) * side * (thickness / 2 + 1);
                c.shape(Path::circle(place, 0.95), palette::ribosome, darker(palette::ribosome, 0.4), 0.3);
            }
        }
    }
}

void smoothEr(Canvas& c, Point centre, double width, double degrees) {
    const auto scope = c.at(centre, degrees, width / 28);
    // A net of smooth, branching tubules: three-way joins close a few loops, and loose ends reach out.
    constexpr std::array joins{Point{-4.5, -17}, Point{6, -14.5}, Point{-8.5, -6.5}, Point{1, -7},
                               Point{8.5, -3},   Point{-5, 4},    Point{5, 6.5},     Point{-7.5, 14.5},
                               Point{2, 16},     Point{8.5, 12.5}};
    struct Tubule {
        int from;
        int to;
        double bow;
    };
    // `from` and `to` are indices into `joins`, as is the first number of each loose end;
    // reordering the joins means renumbering both tables.
    constexpr std::array tubules{Tubule{0, 1, 1.2}, Tubule{1, 3, -0.8}, Tubule{3, 0, 0.9}, Tubule{0, 2, -1.1},
                                 Tubule{2, 5, -1},  Tubule{3, 5, 1},    Tubule{1, 4, 1.1}, Tubule{3, 4, -0.9},
                                 Tubule{4, 6, 1},   Tubule{5, 6, -1.2}, Tubule{5, 7, -1},  Tubule{7, 8, -0.9},
                                 Tubule{8, 6, 0.8}, Tubule{6, 9, 0.9},  Tubule{9, 8, 1}};
    constexpr std::array looseEnds{std::pair(0, Point{-8.5, -22.5}), std::pair(1, Point{8.9, -23.6}),
                                   std::pair(2, Point{-11.5, -0.5}), std::pair(7, Point{-10.5, 22}),
                                   std::pair(8, Point{3.5, 23}),     std::pair(9, Point{11.5, 19})};
    // A line of no length, only there to give the sum below something to start from. The tubules
    // have to become one path for `cisterna` to merge them at the joins.
    Path net = Path::line(joins[0], joins[0]);
    for (const Tubule& tubule : tubules)
        net = net + Path::bowed(joins.at(tubule.from), joins.at(tubule.to), tubule.bow);
    for (const auto& [from, end] : looseEnds) net = net + Path::bowed(joins.at(from), end, 0.8);
    cisterna(c, net, palette::smoothEr, 3.9);
}

void vesicle(Canvas& c, Point centre, double radius, Color color) {
    const Path ball = Path::circle(centre, radius);
    // The edge is 0.3 of the radius up to 0.8, so a tiny vesicle is not all edge: 0.48 at a radius
    // of 1.6.
    c.shape(ball, Paint::lit(ball.bounds(), color), darker(color), std::min(0.8, radius * 0.3));
}

void sperm(Canvas& c, Point head, double length, double degrees, const Path& tail) {
    const Color skin = hex(0xEAF2FA);
    const Color edge = hex(0x7C93AD);
    // The tail is in the caller's coordinates and is drawn before the scope opens, so `degrees`
    // does not turn it; the caller has to lead it to the head. `length` is the head's, and at 40
    // the tail thins from 6.6 to 0.6.
    c.shape(tail.tube([length](double t) { return length * 0.15 * (1.1 - t); }), skin, edge, length * 0.025);

    const auto scope = c.at(head, degrees, length / 20);
    c.shape(Path::capsule({-13, 0}, {11, 4.4}), palette::mitochondrion, darker(palette::mitochondrion), 0.5);
    for (const double x : {-16.0, -14.0, -12.0})
        c.stroke(Path::line({x - 0.5, -1.7}, {x + 0.5, 1.7}), hex(0xFFDCC4), 0.6);
    const Path outline =
        Path::svg("M-10,0 C-10,-5 -5,-7 -1,-7 C4,-7 10,-3.5 10,0 C10,3.5 4,7 -1,7 C-5,7 -10,5 -10,0 Z");
    c.fill(outline, skin);
    {
        // The clip has to end before the outline is stroked, or the outer half of that line would
        // be lost.
        const auto inside = c.clippedTo(outline);
        c.fill(Path::circle({11, 0}, 8), lighter(palette::golgi, 0.4));
    }
    c.stroke(outline, edge, 0.6);
    const Path core = Path::oval({-1.5, 0}, {14, 11.2});
    c.shape(core, Paint::lit(core.bounds(), palette::nucleusLight, palette::nucleusShade), palette::envelope, 0.6);
}

void eggCell(Canvas& c, Point centre, double radius) {
    const Path coat = Path::circle(centre, radius * 1.15);
    c.shape(coat, hex(0xF6C9D8, 0.75), hex(0xD98CA8), radius * 0.025);
    for (int degrees = 0; degrees < 360; degrees += 8) {
        // These ticks start at 1.05 radii, just clear of the membrane, which reaches about 1.04.
        c.stroke(Path::line(centre + polar(radius * 1.05, degrees), centre + polar(radius * 1.11, degrees)),
                 sheer(white, 0.6), radius * 0.016);
    }
    const Path outline = Path::circle(centre, radius);
    cellBody(c, outline, 1, radius * 0.075);
    // The area per speckle grows with the square of the radius, so eggs of every size get about as
    // many granules.
    speckle(c, outline.offset(radius * 0.08), sheer(palette::golgi, 0.35), radius * radius / 14, radius * 0.04);
}

} // namespace sporivex::art
