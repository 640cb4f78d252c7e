/*
 * Draws pictures, wrapped text and rounded shapes, and decides which points they hold. Each leaf
 * lies in its own frame, centred on the origin; drawContent gets the finished transform and
 * opacity, lets item() fill in colour and mask, and adds the rest. Paths and lines are interned
 * because draw items hold only views. Text is measured and broken when it is set, so drawing only
 * places its lines.
 */
#include "platform/leaves.h"

#include "platform/stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sporivex {

Picture::Picture(std::string_view path, Size size, Point centre) : path_(intern(path)), size_(size) {
    position = centre;
    stage().host.preparePicture(path_);
}

void Picture::switchTo(std::string_view path) {
    path_ = intern(path);
    // The remembered coverage belongs to the former picture; if kept, it would decide touches on
    // the new one.
    coverage_ = nullptr;
    stage().host.preparePicture(path_);
}

std::unique_ptr<Picture> Picture::atOwnSize(std::string_view path) {
    const auto size = stage().host.pictureSize(path);
    return size ? std::make_unique<Picture>(path, *size, Point{}) : nullptr;
}

void Picture::drawContent(DrawList& list, const Affine& toScreen, double opacity) const {
    list.push_back(item(DrawItem::Kind::picture, toScreen, opacity));
    list.back().content = path_;
}

namespace {

/// The cell of a coverage laid over `box` that holds a point; the edges belong to the cells beside them.
std::pair<int, int> cellAt(const Coverage& coverage, Rect box, Point point) {
    // Callers rule out an empty box first, since its length divides here. With 10 cells over a
    // length of 100, offset 37 gives cell 3; offset 100 gives 10, clamped to 9.
    const auto along = [](double offset, double length, int cells) {
        return std::clamp(static_cast<int>(std::floor(offset / length * cells)), 0, cells - 1);
    };
    return {along(point.x - box.left, box.width(), coverage.columns()),
            along(point.y - box.top, box.height(), coverage.rows())};
}

} // namespace

const Coverage* Picture::coverage() const {
    // Remembered once known: on the web the coverages arrive a little after the first screen.
    if (!coverage_) coverage_ = stage().host.pictureCoverage(path_);
    return coverage_;
}

bool Picture::isMaskedAway(Point point) const {
    if (mask.kind == MaskKind::none) return false;
    const Rect box = maskBox();
    // An empty mask box holds no point, not even on its edge: a hiding mask then hides nothing,
    // and one that shows through hides everything.
    const bool isInside = !box.isEmpty() && box.contains(point);
    if (mask.kind == MaskKind::hidesInside) return isInside;
    if (!isInside) return true;
    const Coverage* letsThrough = stage().host.pictureCoverage(mask.picture);
    // Until the coverage is known, the mask's whole box lets through.
    if (!letsThrough) return false;
    const auto [column, row] = cellAt(*letsThrough, box, point);
    return !letsThrough->isDrawn(column, row);
}

bool Picture::isTouchedAt(Point point, const Affine& toScreen) const {
    const Rect box = bounds();
    if (box.isEmpty() || !box.contains(point) || isMaskedAway(point)) return false;
    const Coverage* drawn = coverage();
    if (!drawn) return true;

    // The fingertip is a circle on the screen; in the picture's frame it may be any ellipse.
    const Affine stretch{toScreen.a, toScreen.b, toScreen.c, toScreen.d, 0, 0};
    const auto back = stretch.inverse();
    if (!back) return false;
    // A circle mapped back reaches its radius times the length of a matrix row along each axis. At
    // twice the size on screen, back->a is 0.5 and the reach is half a fingertip.
    const Point reach{fingertip * std::hypot(back->a, back->c), fingertip * std::hypot(back->b, back->d)};
    const Size cell{box.width() / drawn->columns(), box.height() / drawn->rows()};
    // One cell more on each side, for the cells that only touch the fingertip's edge.
    const auto [firstColumn, firstRow] = cellAt(*drawn, box, point - reach);
    const auto [lastColumn, lastRow] = cellAt(*drawn, box, point + reach);

    for (int row = firstRow - 1; row <= lastRow + 1; ++row) {
        for (int column = firstColumn - 1; column <= lastColumn + 1; ++column) {
            if (!drawn->isDrawn(column, row)) continue;
            const Rect area{box.left + column * cell.width, box.top + row * cell.height,
                            box.left + (column + 1) * cell.width, box.top + (row + 1) * cell.height};
            // A drawn cell under the mask must not take the touch; its centre stands for the whole
            // cell.
            if (isMaskedAway(area.centre())) continue;
            const Point nearest{std::clamp(point.x, area.left, area.right),
                                std::clamp(point.y, area.top, area.bottom)};
            // Distance is judged on the screen, where the fingertip is round. A displacement needs
            // no translation.
            const Point apart = stretch(nearest - point);
            if (std::hypot(apart.x, apart.y) <= fingertip) return true;
        }
    }
    return false;
}

Text::Text(std::string_view text, const TextStyle& style, Point place) : style_(style) {
    position = place;
    fill = style.color;
    setText(text);
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    lines_.clear();
    // A blank paragraph still makes an empty line, but a final line break adds none: two breaks
    // between a and b give three lines, a single break after a gives one.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        wrap(text.substr(start, end - start));
        start = end + 1;
    }
}

// Fills lines greedily, measuring each longer candidate as a whole. Without a box width the
// paragraph stays one line. With room for eight characters of equal width, "one two three" breaks
// into "one two" and "three".
void Text::wrap(std::string_view paragraph) {
    const auto measured = [&](std::size_t length) {
        const auto line = paragraph.substr(0, length);
        return Line{line, stage().host.textWidth(line, style_.font, style_.size)};
    };
    const auto wordEnd = [&](std::size_t from) { return std::min(paragraph.find(' ', from), paragraph.size()); };

    while (true) {
        // A line takes one word in any case, then as many more as fit.
        Line line = measured(style_.box.width > 0 ? wordEnd(0) : paragraph.size());
        while (line.text.size() < paragraph.size()) {
            const Line longer = measured(wordEnd(line.text.size() + 1));
            if (longer.width > style_.box.width) break;
            line = longer;
        }
        // Interned because the view points into the caller's text, which may not outlive this
        // call.
        lines_.push_back({intern(line.text), line.width});
        // The blank at a break belongs to neither line, and one that ends the paragraph starts no
        // new line.
        if (line.text.size() + 1 >= paragraph.size()) return;
        paragraph.remove_prefix(line.text.size() + 1);
    }
}

Size Text::extent() const {
    Size extent{0, static_cast<double>(lines_.size()) * style_.size * lineSpacing};
    for (const Line& line : lines_) extent.width = std::max(extent.width, line.width);
    return extent;
}

Rect Text::bounds() const {
    const Size lines = extent();
    return Rect::around({}, {style_.box.width > 0 ? style_.box.width : lines.width,
                             style_.box.height > 0 ? style_.box.height : lines.height});
}

void Text::drawContent(DrawList& list, const Affine& toScreen, double opacity) const {
    const Rect box = bounds();
    const double height = style_.size * lineSpacing;
    const double slackShare = style_.align == Align::left ? 0 : style_.align == Align::centre ? 0.5 : 1;

    Point centre{0, box.top + height / 2};
    for (const Line& line : lines_) {
        // In a box 100 wide a line of 60 leaves 40 spare: its centre lies 30, 50 or 70 from the
        // left edge for left, centre and right.
        centre.x = box.left + (box.width() - line.width) * slackShare + line.width / 2;
        DrawItem letters = item(DrawItem::Kind::text, toScreen * Affine::translation(centre), opacity);
        letters.content = line.text;
        letters.size = {line.width, height};
        letters.font = style_.font;
        letters.fontSize = style_.size;
        if (style_.haloed) {
            // Copies in the panel's ink, a little way out in each direction, draw the rim.
            constexpr int directions = 12;
            // The rim grows with the letters, to 1.26 at size 14, but is never less than 1. Its
            // copies go into the list before the letters, which must lie on top.
            const double reach = std::max(1.0, style_.size * 0.09);
            for (int step = 0; step < directions; ++step) {
                const double angle = step * 2 * std::numbers::pi / directions;
                DrawItem rim = letters;
                rim.transform =
                    letters.transform * Affine::translation({reach * std::cos(angle), reach * std::sin(angle)});
                rim.color = {0.016, 0.055, 0.098, letters.color.alpha};
                list.push_back(rim);
            }
        }
        if (style_.embossed) {
            DrawItem shadow = letters;
            shadow.transform = letters.transform * Affine::translation({0.5, 0.75});
            shadow.color = {0, 0, 0, letters.color.alpha};
            list.push_back(shadow);
        }
        list.push_back(letters);
        centre.y += height;
    }
}

// The kind is kept as a view, so its characters must outlive the shape; the factories pass
// literals.
Shape::Shape(std::string_view kind, Point centre, Size size, double cornerRadius)
    : kind_(kind), size_(size), cornerRadius_(cornerRadius) {
    position = centre;
}

std::unique_ptr<Shape> Shape::circle(Point centre, double radius) {
    return std::make_unique<Shape>("circle", centre, Size{2 * radius, 2 * radius}, radius);
}

std::unique_ptr<Shape> Shape::rectangle(Point centre, Size size) {
    return std::make_unique<Shape>("rectangle", centre, size, 0);
}

std::unique_ptr<Shape> Shape::roundedRectangle(Point centre, Size size, double cornerRadius) {
    return std::make_unique<Shape>("roundedRectangle", centre, size, cornerRadius);
}

std::unique_ptr<Shape> Shape::line(Point from, Point to, double width) {
    const Point run = to - from;
    auto line = std::make_unique<Shape>("line", (from + to) / 2, Size{std::hypot(run.x, run.y), width}, 0);
    // With y downward, atan2 already turns clockwise, as rotation does. From (0, 0) to (3, 4) the
    // line is 5 long and turned by about 53 degrees.
    line->rotation = std::atan2(run.y, run.x) * 180 / std::numbers::pi;
    return line;
}

Shape& Shape::filledWith(std::string_view picturePath) {
    fillPicture_ = intern(picturePath);
    stage().host.preparePicture(fillPicture_);
    return *this;
}

// Measures how far the point lies past an inner rectangle, drawn in by the corner radius on every
// side. For 20 by 10 with radius 3, (9, 4) is 2 past both ways, about 2.83, so inside; (10, 5) is
// 3 past both ways, about 4.24, so outside.
bool Shape::holds(Point point) const {
    const double pastSide = std::max(0.0, std::abs(point.x) - size_.width / 2 + cornerRadius_);
    const double pastEnd = std::max(0.0, std::abs(point.y) - size_.height / 2 + cornerRadius_);
    return std::hypot(pastSide, pastEnd) <= cornerRadius_;
}

void Shape::drawContent(DrawList& list, const Affine& toScreen, double opacity) const {
    list.push_back(item(DrawItem::Kind::shape, toScreen, opacity));
    list.back().content = fillPicture_;
    list.back().cornerRadius = cornerRadius_;
}

} // namespace sporivex
