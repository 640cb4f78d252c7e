#pragma once

#include "platform/coverage.h"
#include "platform/node.h"

namespace sporivex {

class Picture : public Node {
public:
    Picture(std::string_view path, Size size, Point centre);
    /// A picture at its own size; null when the file is missing.
    static std::unique_ptr<Picture> atOwnSize(std::string_view path);

    std::string_view path() const { return path_; }
    /// Draws another picture in the same box from now on.
    void switchTo(std::string_view path);
    const Picture* asPicture() const override { return this; }
    Rect bounds() const override { return Rect::around({}, size_); }
    /// Only inside its box, where it is not masked away, and only where its drawn pixels lie within a
    /// fingertip of the point.
    bool isTouchedAt(Point point, const Affine& toScreen) const override;

protected:
    void drawContent(DrawList& list, const Affine& toScreen, double opacity) const override;

private:
    /// Whether the mask hides what lies at a point of the picture's frame.
    bool isMaskedAway(Point point) const;
    const Coverage* coverage() const;

    std::string_view path_;
    Size size_;
    mutable const Coverage* coverage_ = nullptr;
};

enum class Align : std::uint8_t { left, centre, right };

struct TextStyle {
    Font font = Font::robotoBold;
    double size = 14;
    Color color = white;
    /// With a width the text wraps; without a height the box fits its lines.
    Size box;
    Align align = Align::left;
    bool embossed = false;
    /// A dark rim round every letter, so that the text reads over any picture beneath it.
    bool haloed = false;
};

class Text : public Node {
public:
    Text(std::string_view text, const TextStyle& style, Point place);

    void setText(std::string_view text);
    const std::string& text() const { return text_; }
    /// The room the lines take, which may be more or less than the box.
    Size extent() const;
    Rect bounds() const override;

protected:
    void drawContent(DrawList& list, const Affine& toScreen, double opacity) const override;

private:
    struct Line {
        std::string_view text;
        double width;
    };
    void wrap(std::string_view paragraph);

    TextStyle style_;
    std::string text_;
    std::vector<Line> lines_;
};

/// A circle, rectangle or line in the node's fill colour, or filled with a picture.
class Shape : public Node {
public:
    static std::unique_ptr<Shape> circle(Point centre, double radius);
    static std::unique_ptr<Shape> rectangle(Point centre, Size size);
    static std::unique_ptr<Shape> roundedRectangle(Point centre, Size size, double cornerRadius);
    static std::unique_ptr<Shape> line(Point from, Point to, double width = 1);

    Shape(std::string_view kind, Point centre, Size size, double cornerRadius);

    /// Stretches a picture over the shape.
    Shape& filledWith(std::string_view picturePath);

    std::string_view kind() const { return kind_; }
    std::string_view fillPicture() const { return fillPicture_; }
    Rect bounds() const override { return Rect::around({}, size_); }
    bool holds(Point point) const override;

protected:
    void drawContent(DrawList& list, const Affine& toScreen, double opacity) const override;

private:
    std::string_view kind_;
    std::string_view fillPicture_;
    Size size_;
    double cornerRadius_;
};

} // namespace sporivex
