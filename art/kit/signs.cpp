/*
 * Draws the pills, leaders, arrows, braces, tiles and button faces that lie over a picture. A
 * pill's size comes from `pillLines` alone, so a backing measured beforehand fits the pill drawn
 * on it. `label` and `sexLabel` build on `pill`, and a lit `tile` borrows `buttonFace`. No state
 * is kept between calls: later strokes cover earlier ones, so the order of drawing decides what
 * stays visible.
 */
#include "kit/signs.h"

#include <cmath>

namespace sporivex::art {

namespace {

// Both lines are views into the caller's text, so this must not outlive that text.
struct PillLines {
    std::string_view first;
    std::string_view second;
    /// From the middle to each line.
    Point spread;
    Rect box;
};

// At size 10, one line gets a box 14.5 high and 12 wider than its words; two lines sit 5.6 above
// and below the middle in a box 25.7 high. Only the first line break splits, and one at the very
// end leaves the pill at its single-line height.
PillLines pillLines(std::string_view words, Point centre, const Lettering& lettering) {
    const double size = lettering.size;
    const std::size_t lineEnd = words.find('\n');
    const std::string_view first = words.substr(0, lineEnd);
    const std::string_view second = lineEnd == std::string_view::npos ? "" : words.substr(lineEnd + 1);
    const Point spread{0, second.empty() ? 0 : size * 0.56};
    const double width = std::max(Canvas::textWidth(first, lettering), Canvas::textWidth(second, lettering));
    return {first, second, spread, Rect::around(centre, {width + size * 1.2, size * 1.45 + 2 * spread.y})};
}

} // namespace

Rect pill(Canvas& c, std::string_view words, Point centre, double size, Color paper) {
    const Lettering lettering{size, palette::ink};
    const PillLines lines = pillLines(words, centre, lettering);
    c.shape(Path::box(lines.box, size * 0.72), paper, sheer(palette::ink, 0.45), 0.5);
    c.text(lines.first, centre - lines.spread, lettering);
    c.text(lines.second, centre + lines.spread, lettering);
    return lines.box;
}

Rect backedPill(Canvas& c, std::string_view words, Point centre, double size) {
    const Rect box = pillLines(words, centre, {size, palette::ink}).box;
    const double margin = size * 0.16;
    // The corner radius grows by the same margin as the sides, which keeps the pale rim even round
    // the corners.
    const Path backing = Path::box(
        Rect::around(box.centre(), {box.width() + 2 * margin, box.height() + 2 * margin}), size * 0.72 + margin);
    c.shadow(backing, size * 0.15);
    c.fill(backing, sheer(white, 0.8));
    return pill(c, words, centre, size);
}

void leader(Canvas& c, Point from, Point part) {
    // Both white shapes go down before either dark one; otherwise the dot's white rim would cut
    // through the dark line.
    const Path line = Path::line(from, part);
    c.stroke(line, white, 2.1);
    c.fill(Path::circle(part, 2.3), white);
    c.stroke(line, palette::ink, 0.9);
    c.fill(Path::circle(part, 1.6), palette::ink);
}

void label(Canvas& c, std::string_view words, Point centre, const Points& parts, double size) {
    // The leaders start at the pill's middle, so the pill must come last to hide their inner ends.
    for (const Point part : parts) leader(c, centre, part);
    pill(c, words, centre, size);
}

void dragLabel(Canvas& c, std::string_view words, double size) {
    const Rect box = c.box(2.5);
    const Path outline = Path::capsule({0, -0.5}, box.size());
    c.shadow(outline, 1.6);
    c.shape(outline, Paint::downward(box, white, hex(0xE6EDF4)), palette::gold, 1.5);
    const std::size_t lineEnd = words.find('\n');
    if (lineEnd == std::string_view::npos) {
        c.text(words, {0, -0.5}, {size, palette::ink});
        return;
    }
    const Lettering tight{size * 0.92, palette::ink};
    c.text(words.substr(0, lineEnd), {0, -0.7 - size * 0.42}, tight);
    c.text(words.substr(lineEnd + 1), {0, -0.7 + size * 0.42}, tight);
}

void blank(Canvas& c, const Path& outline) {
    c.fill(outline, sheer(palette::panel, 0.6));
    c.dashed(outline, palette::gold, 1.3, 4, 3.6);
}

void card(Canvas& c, Rect box, double cornerRadius) {
    c.shape(Path::box(box, cornerRadius), sheer(palette::panel, 0.62), sheer(palette::mist, 0.3), 0.8);
}

void highlight(Canvas& c, const Path& outline, Color color) {
    c.glow(outline, color, 4);
    c.stroke(outline, color, 1.8);
}

void arrow(Canvas& c, const Path& shaft, double width, Color color) {
    // The head takes 1.9 widths off the end: at width 7 on a shaft 100 long, the stem stops at
    // 0.867. The floor of 0.05 leaves a stub of stem when the shaft is shorter than its head.
    const double neck = std::max(0.05, 1 - width * 1.9 / shaft.length());
    const Point base = shaft.at(neck);
    const Point tip = shaft.at(1);
    const Point wing = polar(width * 1.15, angleOf(tip - base) + 90);
    const Path head = Path::polygon({tip, base + wing, base - wing});
    const Path stem = shaft.part(0, neck);
    const double edge = std::min(1.6, width * 0.25);
    // Both dark edges come before both fills, so that no dark seam crosses where the stem meets
    // the head.
    c.stroke(stem, darker(color), width + edge);
    c.stroke(head, darker(color), 1 + edge);
    c.stroke(stem, color, width);
    c.shape(head, color, color, 1);
}

void brace(Canvas& c, Point from, Point to, double depth, Color color, double width) {
    const double half = length(to - from) / 2;
    // Each half of the brace holds two rounded bends, so neither may take more than half of it.
    const double bend = std::min(std::abs(depth), half / 2);
    const auto scope = c.at(mix(from, to, 0.5), angleOf(to - from));
    for (const double side : {-1.0, 1.0}) {
        const Path wing = Path::trace([&](double t) {
            const double x = half * (1 - polar(1, 180 * t).x) / 2;
            const auto round = [bend](double into) {
                return into >= bend ? 1 : std::sqrt(1 - std::pow(1 - into / bend, 2));
            };
            // With `half` 20 and `depth` 8 this gives 8 at the middle, 4 from x = 8 to x = 12, and
            // 0 at the ends.
            return Point{side * x, depth / 2 * (1 - round(x) + round(std::max(0.0, half - x)))};
        });
        c.stroke(wing, color, width);
    }
}

void sexLabel(Canvas& c, Sex sex, std::string_view words, Point centre, double size) {
    const bool isFemale = sex == Sex::female;
    const Rect box = pill(c, "    " + std::string(words), centre, size);
    const Color color = isFemale ? palette::darkPink : palette::blue;
    const auto scope = c.at({box.left + size * 0.9, centre.y}, isFemale ? 90 : -45, size / 11);
    c.stroke(Path::circle({-2.2, 0}, 2.9), color, 1.4);
    c.stroke(Path::svg(isFemale ? "M0.8,0 L5.6,0 M3.4,-2.2 L3.4,2.2" : "M0.8,0 L5.4,0 M3.2,-2.2 L5.6,0 L3.2,2.2"),
             color, 1.4);
}

void tile(Canvas& c, std::string_view words, bool isLit, double size) {
    const Path outline = Path::box(c.box(1), 6);
    if (isLit) {
        buttonFace(c, outline);
    } else {
        c.shape(outline, palette::panel, sheer(palette::mist, 0.16), 0.6);
    }
    const Lettering lettering{size, isLit ? palette::ink : palette::mist};
    const bool runsUpward = Canvas::textWidth(words, lettering) > c.size().width - 4;
    // Columns are squashed to nine tenths of their height.
    const auto unsquashed = c.at({}, 0, {1, 1 / 0.9});
    // Turning inside the stretch keeps the stretch upright on the tile, whichever way the words
    // run.
    const auto turned = c.at({}, runsUpward ? -90 : 0);
    c.text(words, {}, lettering);
}

void buttonFace(Canvas& c, const Path& outline, bool isPressed) {
    // Pressing turns the shading over: the raised face is lightest at the top, the pressed one
    // darkest there.
    const Color face = isPressed ? hex(0xD18A14) : palette::gold;
    c.shape(outline,
            Paint::downward(outline.bounds(), isPressed ? face : lighter(face, 0.2),
                            isPressed ? hex(0xEDA92C) : hex(0xFBBC3E)),
            palette::goldEdge, 0.7);
}

} // namespace sporivex::art
