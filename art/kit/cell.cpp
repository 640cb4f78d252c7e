#include "kit/cell.h"

#include <cmath>

namespace sporivex::art {
namespace {

void speckle(Canvas& c, const Path& outline, Color color, double areaPerSpeck, double largest) {
    const Rect box = outline.bounds();
    const auto inside = c.clippedTo(outline);
    Random random(7);
    for (int i = 0; i < box.width() * box.height() / areaPerSpeck; ++i) {
        const Point place = random.within(box);
        c.fill(Path::circle(place, random.between(0.4, 1) * largest), color);
    }
}

/// A flattened sac seen in section: a pale inside within its membrane.
void cisterna(Canvas& c, const Path& middle, Color color, double width) {
    c.stroke(middle, darker(color), width);
    c.stroke(middle, color, width * 0.72);
    c.stroke(middle, lighter(color, 0.62), width * 0.26);
}

} // namespace

void cytoplasm(Canvas& c, const Path& outline, double opacity) {
    const auto sheet = c.sheet(opacity);
    c.fill(outline, Paint::lit(outline.bounds(), palette::cytoplasmLight, palette::cytoplasmShade));
    speckle(c, outline, sheer(palette::membrane, 0.16), 330, 1.1);
    const auto inside = c.clippedTo(outline);
    c.glow(outline, sheer(palette::membrane, 0.5), std::min(12.0, outline.bounds().height() / 10));
}

void membrane(Canvas& c, const Path& outline, double thickness) {
    c.stroke(outline, palette::membraneEdge, thickness);
    c.stroke(outline, palette::membrane, thickness * 0.7);
    c.stroke(outline, hex(0xFFE3C4), thickness * 0.18);
}

void cellBody(Canvas& c, const Path& outline, double opacity, double thickness) {
    cytoplasm(c, outline, opacity);
    membrane(c, outline, thickness);
}

void nucleoplasm(Canvas& c, const Path& outline, double opacity) {
    const auto sheet = c.sheet(opacity);
    c.fill(outline, Paint::lit(outline.bounds(), palette::nucleusLight, palette::nucleusShade));
}

void envelope(Canvas& c, const Path& outline, const EnvelopeStyle& style) {
    const double share = 1.0 / style.pores;
    const double pore = style.thickness * 1.45 / outline.length();
    Random random(3);
    for (int i = 0; i < style.pores; ++i) {
        const double ruin = 1 - style.wholeness;
        const double middle = (i + 0.3 + ruin * random.between(-0.2, 0.2)) * share;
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

void nucleolus(Canvas& c, Point centre, double radius) {
    const auto scope = c.at(centre, 0, radius / 10);
    const Path ball = Path::circle({}, 9.7);
    c.shape(ball, Paint::lit(ball.bounds(), hex(0x8493D6), palette::nucleolus), darker(palette::nucleolus, 0.25),
            0.6);
    speckle(c, ball, sheer(darker(palette::nucleolus), 0.3), 12, 0.8);
}

void mitochondrion(Canvas& c, Point centre, double width, double degrees) {
    const auto scope = c.at(centre, degrees, width / 40);
    const Path spine = Path::bowed({-19.5, 1.8}, {19.5, 1.8}, -3.2);
    const auto bean = [](double girth) {
        return [girth](double t) { return girth * std::pow(1 - std::pow(std::abs(2 * t - 1), 3.4), 0.5); };
    };
    const Path outer = spine.tube(bean(19));
    c.shape(outer, Paint::lit(outer.bounds(), palette::mitochondrion), darker(palette::mitochondrion));

    // The inner membrane, folded into cristae from each side in turn.
    const Path matrix = spine.part(0.06, 0.94).tube(bean(14.4));
    c.shape(matrix, hex(0xFFDCC4), darker(palette::mitochondrion, 0.15), 0.5);
    for (int i = 0; i < 6; ++i) {
        const double t = 0.21 + 0.116 * i;
        const Point side = spine.normal(t) * (i % 2 == 0 ? 1 : -1);
        c.stroke(Path::bowed(spine.at(t) + side * 6.9, spine.at(t) - side * 2.6, 0.7), palette::mitochondrion, 2.5);
    }
}

void golgi(Canvas& c, Point centre, double width, double degrees) {
    const auto scope = c.at(centre, degrees, width / 52);
    double y = -6.5;
    for (const double half : {21.0, 18.5, 15.0, 10.5}) {
        const Path middle = Path::bowed({-half, y}, {half, y}, -half * 0.32);
        const Path sac = middle.tube([half](double t) {
            const double fromEnd = std::min(t, 1 - t) * 2 * half;
            return (3.1 + 2.2 * std::exp(-std::pow((fromEnd - 2) / 3, 2))) *
                   std::sqrt(std::min(1.0, fromEnd / 2.2));
        });
        c.shape(sac, Paint::downward(sac.bounds(), lighter(palette::golgi, 0.4), palette::golgi),
                darker(palette::golgi), 0.7);
        y += 4.9;
    }
    for (const Point place : {Point{-23, 0}, {22.5, 0.5}, {-17.5, 8.5}, {17, 9}, {-5, 12}, {5, 12.6}})
        vesicle(c, place, 2.1);
}

void roughEr(Canvas& c, Point centre, double width, double degrees) {
    const auto scope = c.at(centre, degrees, width / 58);
    const Path folds =
        Path::svg("M-22,-12 C-10,-16 6,-10 19,-13 C27,-14 27,-5 19,-4.5 C6,-3 -8,-8 -20,-4 C-28,-2 -27,5 -19,4.5 "
                  "C-6,2 6,6 17,4 C25,3 25,12 17,12.5 C6,14 -6,10 -17,13");
    cisterna(c, folds, palette::roughEr, 4.6);
    constexpr int ribosomes = 60;
    for (int i = 0; i <= ribosomes; ++i) {
        const double t = 1.0 * i / ribosomes;
        c.fill(Path::circle(folds.at(t) + folds.normal(t) * (i % 2 == 0 ? 2.6 : -2.6), 0.85), palette::ribosome);
    }
}

void smoothEr(Canvas& c, Point centre, double width, double degrees) {
    const auto scope = c.at(centre, degrees, width / 28);
    const Path tubules =
        Path::svg("M-3,-21 C0,-16 1,-13 -1,-9 C-8,-7 -8,1 -2,3 C5,3 7,-7 -1,-9 M0,-14 C5,-15 8,-18 8.5,-22.5 "
                  "M-6,-5 C-9,-7 -10,-10 -11,-13 M4,-3 C7,-4 10,-3 11.5,0 M-2,3 C0,7 2,9 1,12 C0,15 -3,18 -5,21 "
                  "M1,10 C5,10 8,13 9,18 M0,7 C-4,7 -8,8 -10,12");
    cisterna(c, tubules, palette::smoothEr, 4.3);
}

void vesicle(Canvas& c, Point centre, double radius, Color color) {
    const Path ball = Path::circle(centre, radius);
    c.shape(ball, Paint::lit(ball.bounds(), color), darker(color), std::min(0.8, radius * 0.3));
}

void sperm(Canvas& c, Point head, double length, double degrees, const Path& tail) {
    const Color skin = hex(0xEAF2FA);
    const Color edge = hex(0x7C93AD);
    c.shape(tail.tube([length](double t) { return length * 0.15 * (1.1 - t); }), skin, edge, length * 0.025);

    const auto scope = c.at(head, degrees, length / 20);
    c.shape(Path::capsule({-13, 0}, {11, 4.4}), palette::mitochondrion, darker(palette::mitochondrion), 0.5);
    for (const double x : {-16.0, -14.0, -12.0})
        c.stroke(Path::line({x - 0.5, -1.7}, {x + 0.5, 1.7}), hex(0xFFDCC4), 0.6);
    const Path outline =
        Path::svg("M-10,0 C-10,-5 -5,-7 -1,-7 C4,-7 10,-3.5 10,0 C10,3.5 4,7 -1,7 C-5,7 -10,5 -10,0 Z");
    c.fill(outline, skin);
    {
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
        c.stroke(Path::line(centre + polar(radius * 1.05, degrees), centre + polar(radius * 1.11, degrees)),
                 sheer(white, 0.6), radius * 0.016);
    }
    const Path outline = Path::circle(centre, radius);
    cellBody(c, outline, 1, radius * 0.075);
    speckle(c, outline.offset(radius * 0.08), sheer(palette::golgi, 0.35), radius * radius / 14, radius * 0.04);
}

} // namespace sporivex::art
