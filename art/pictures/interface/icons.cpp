/*
 * Draws the keys, menu signs, pointing hand, stage background and cells that the interface albums
 * share. The drawings are laid out about the origin, so a caller places, tilts or shrinks one by
 * holding the result of Canvas::at while it draws. The functions do the same inside themselves,
 * and a scale of -1 in x gives them their mirrored keys and cell halves. Nothing is kept between
 * calls, but later strokes cover earlier ones, so the order of statements matters.
 */
#include "pictures/interface/icons.h"

#include "kit/cell.h"
#include "kit/chromosome.h"
#include "kit/signs.h"
#include "kit/spindle.h"

#include <cmath>

namespace sporivex::art {
namespace {

Paint stageLight() {
    return Paint::radial({0, -25}, {680, 480}, {palette::stageMiddle, hex(0x1C4059), palette::stageEdge});
}

} // namespace

void arrowKey(Canvas& c, ArrowKey key, Size size) {
    buttonFace(c, Path::box(Rect::around({}, size), 10));
    const auto facing = c.at({}, 0, {key == ArrowKey::previous ? -1.0 : 1.0, 1});
    // Solid, because the test shows the same picture at half the height, where a stroke would thin out.
    const auto sized = c.at({key == ArrowKey::end ? -3.0 : 1.0, 0}, 0, std::min(1.0, size.height / 46));
    // Both scopes above apply here: the triangle spans x -5 to 8 on the next key and -8 to 5 on
    // the previous one. The end key moves it 3 to the left to make room for the bar.
    c.shape(Path::svg("M-6,-12.5 L7,0 L-6,12.5 Z"), palette::ink, palette::ink, 3);
    if (key == ArrowKey::end) c.stroke(Path::line({12.5, -12.2}, {12.5, 12.2}), palette::ink, 3.6);
}

void seeThroughKey(Canvas& c, Size size) {
    const Path outline = Path::box(Rect::around({}, size), 10);
    // Only its foot is solid: above, a picture may run under it and must read whole, so the face is all but clear
    // and the rim only a faint trace of the key's edge. The arrow sits in the foot, drawn as on the solid key, so
    // that it still reads as the same key. The sheerest face stays opaque enough to take a tap.
    const double top = -size.height / 2;
    // For a height of 66 the foot starts at y 3.96, the face turns from clear to solid between
    // -1.04 and 6.96, and the arrow is centred at 18.48.
    const double footTop = top + size.height * 0.56;
    const Point clear{0, footTop - 5};
    const Point solid{0, footTop + 3};
    c.fill(outline, Paint::linear(clear, solid, {sheer(palette::gold, 0.1), sheer(hex(0xFBBC3E), 0.9)}));
    c.stroke(outline, Paint::linear(clear, solid, {sheer(palette::gold, 0.22), palette::gold}), 1.6);
    // Inset by 0.8 on each side, half the width of the rim above, with the corner radius cut from
    // 10 to 9.2 to stay parallel to it.
    c.stroke(Path::box(Rect::around({}, {size.width - 1.6, size.height - 1.6}), 9.2),
             Paint::linear(clear, solid, {sheer(palette::goldEdge, 0), palette::goldEdge}), 0.6);
    const double footMiddle = (footTop + size.height / 2) / 2;
    const auto facing = c.at({0, footMiddle}, 0, {-1.0, 1});
    const auto sized = c.at({1, 0}, 0, 0.72);
    const Path arrow = Path::svg("M-6,-12.5 L7,0 L-6,12.5 Z");
    c.shape(arrow, palette::ink, palette::ink, 3);
}

void menuKey(Canvas& c) {
    c.shape(Path::box(Rect::around({}, {37, 36}), 10), sheer(palette::panel, 0.92), sheer(palette::mist, 0.25),
            0.7);
    c.stroke(Path::svg("M-9,-7 L9,-7 M-9,0 L9,0 M-9,7 L9,7"), white, 2.6);
}

void menuIcon(Canvas& c, MenuEntry entry) {
    switch (entry) {
    case MenuEntry::restart:
        c.stroke(Path::arc({}, 8, -110, 185), palette::gold, 2.6);
        c.shape(Path::polygon({{-7.5, -6.5}, {-1, -11.5}, {0, -3}}), palette::gold, palette::gold, 1);
        break;
    case MenuEntry::info:
        c.stroke(Path::circle({}, 9.5), palette::gold, 2);
        c.fill(Path::circle({0, -4.4}, 1.6), palette::gold);
        c.stroke(Path::line({0, -0.4}, {0, 5}), palette::gold, 2.6);
        break;
    case MenuEntry::exit:
        c.shape(Path::svg("M0,-9.5 L10,-0.5 L7,-0.5 L7,8 L2.6,8 L2.6,2 L-2.6,2 L-2.6,8 L-7,8 L-7,-0.5 L-10,-0.5 Z"),
                palette::gold, palette::gold, 1.2);
        break;
    }
}

void hand(Canvas& c) {
    // The finger's top lies within a unit of the origin, so turning about the origin leaves the
    // tip where callers point it.
    const auto tilted = c.at({}, -20);
    c.shape(
        Path::svg(
            "M-3,2 C-3,-2 3,-2 3,2 L3,12 C4,9 8.5,9.5 8.5,13 C10,10.5 14,11.5 14,15 C15.5,13 19,14 19,17.5 L19,25 "
            "C19,30 17,32 16,36 L1,36 C-1,31 -7,26 -10,20 C-11,16 -7,15 -3,21 Z"),
        white, palette::ink, 1.1);
    c.stroke(Path::svg("M3,12 L3,18 M8.5,13 L8.5,18.5 M14,15 L14,19.5"), palette::ink, 0.9);
}

void stageBackdrop(Canvas& c) { c.fill(Path::box(c.box()), stageLight()); }

void driftingCells(Canvas& c, Color color, std::initializer_list<std::pair<Point, double>> cells) {
    for (const auto& [centre, radius] : cells) {
        c.shape(Path::oval(centre, {radius * 2.1, radius * 1.9}, 2.2), color, color, radius * 0.07);
        // The nucleus uses the same sheer colour as the body; it shows only because the two layers
        // add up.
        c.fill(Path::circle(centre + Point{-0.2, -0.15} * radius, radius * 0.36), color);
    }
}

void dividingCell(Canvas& c) {
    cellBody(c, Path::svg("M0,-45 C8,-45 18,-59 44,-59 C76,-59 97,-34 97,0 C97,34 76,59 44,59 C18,59 8,45 0,45 "
                          "C-8,45 -18,59 -44,59 "
                          "C-76,59 -97,34 -97,0 C-97,-34 -76,-59 -44,-59 C-18,-59 -8,-45 0,-45 Z"));
    for (const double side : {-1.0, 1.0}) {
        const auto half = c.at({}, 0, {side, 1});
        const Point pole{77, 0};
        for (const double y : {-24.0, -12.0, 0.0, 12.0, 24.0}) {
            // Fibres run 12 past the middle, so those from the two poles overlap. Adding side
            // parts them: the pair at y 12 ends at 13 on the right and 11 on the left.
            fiber(c, Path::bowed(pole, {-12, y + side}, y * -0.22), 0.7, sheer(palette::microtubule, 0.55));
        }
        // Multiplying y by side puts this at (62, 44) on the right and (-62, -44) on the left, so
        // the halves are not plain mirror images.
        mitochondrion(c, {62, side * 44}, 17, side * -24);
        vesicle(c, {66, side * -42}, 2.4);
        aster(c, pole, 17, -110, 110, 11);
        double y = -36;
        for (const Color color : {palette::purple, palette::pink, palette::darkPink, palette::darkPurple}) {
            // The outer chromatids lag behind: y of 36 gives x 44.96, y of 12 gives 48.32. Sisters
            // share a colour and a height, since the mirroring leaves y alone.
            const Point tip{50 - std::abs(y) * 0.14, y};
            fiber(c, Path::bowed(pole, tip, y * -0.07));
            const Path bent = Path::svg("M-20,-8 C-10,-8 0,-5 0,0 C0,5 -12,7 -25,8").moved(tip);
            chromatid(c, bent, {.color = color, .width = 6.4, .banding = {0.455, std::abs(y) > 20 ? 1U : 2U}});
            y += 24;
        }
        centrosome(c, pole, 20);
    }
}

} // namespace sporivex::art
