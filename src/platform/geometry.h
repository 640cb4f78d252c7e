#pragma once

#include <algorithm>
#include <optional>

namespace sporivex {

/// A place or a displacement, in logical units, with y downward.
struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
    friend constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr Size operator*(Size a, double k) { return {a.width * k, a.height * k}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle, given by its edges.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    constexpr double width() const { return right - left; }
    constexpr double height() const { return bottom - top; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }

    /// The point at the given fractions of the width and the height.
    constexpr Point at(Point fraction) const { return {left + fraction.x * width(), top + fraction.y * height()}; }
    constexpr Point centre() const { return at({0.5, 0.5}); }

    /// Edges count as inside.
    constexpr bool contains(Point p) const { return p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    constexpr Rect united(Rect other) const {
        return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                std::max(bottom, other.bottom)};
    }
    constexpr Rect intersected(Rect other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine translation(Point by) { return {1, 0, 0, 1, by.x, by.y}; }
    /// Scales first, then turns clockwise, then moves.
    static Affine placement(Point position, double degrees, Point scale);

    constexpr Point operator()(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The upright box around a transformed rectangle.
    Rect operator()(Rect box) const;
    /// How much each of the two axes is stretched; never negative.
    Point stretch() const;
    /// Nothing when the transform flattens the plane.
    std::optional<Affine> inverse() const;

    /// `inner` is applied first.
    friend constexpr Affine operator*(const Affine& outer, const Affine& inner) {
        const Point origin = outer(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    friend constexpr bool operator==(const Affine&, const Affine&) = default;
};

/// Channels are fractions from 0 to 1.
struct Color {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    static constexpr Color grey(double level) { return {level, level, level}; }
    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color white = Color::grey(1);
inline constexpr Color black = Color::grey(0);

} // namespace sporivex
