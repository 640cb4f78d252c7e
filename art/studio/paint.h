#pragma once

#include "platform/geometry.h"

#include <vector>

namespace sporivex::art {

constexpr Color hex(unsigned rgb, double alpha = 1) {
    return {(rgb >> 16U & 255U) / 255.0, (rgb >> 8U & 255U) / 255.0, (rgb & 255U) / 255.0, alpha};
}
constexpr Color sheer(Color color, double alpha) {
    return {color.red, color.green, color.blue, color.alpha * alpha};
}
constexpr Color mix(Color from, Color to, double share) {
    const auto between = [share](double a, double b) { return a + (b - a) * share; };
    return {between(from.red, to.red), between(from.green, to.green), between(from.blue, to.blue),
            between(from.alpha, to.alpha)};
}
constexpr Color lighter(Color color, double share = 0.35) { return mix(color, sheer(white, color.alpha), share); }
/// The default is the shade for an outline.
constexpr Color darker(Color color, double share = 0.35) { return mix(color, hex(0x1A0F1E, color.alpha), share); }

/// A flat colour or a gradient.
struct Paint {
    enum class Kind : unsigned char { flat, linear, radial };

    Paint(Color color) : stops{color} {}
    /// The colours are evenly spaced.
    static Paint linear(Point from, Point to, std::vector<Color> colors) {
        return {Kind::linear, from, to, {}, std::move(colors)};
    }
    /// From `centre` + `highlight` out to the ellipse of that size about `centre`.
    static Paint radial(Point centre, Size size, std::vector<Color> colors, Point highlight = {}) {
        return {Kind::radial, centre + highlight, centre, size, std::move(colors)};
    }
    /// A rounded solid that fills `box`, lit from the upper left.
    static Paint lit(Rect box, Color light, Color shade) {
        return radial(box.centre(), box.size() * 1.1, {light, shade}, box.at({0.36, 0.32}) - box.centre());
    }
    static Paint lit(Rect box, Color color) { return lit(box, lighter(color), darker(color, 0.08)); }
    static Paint downward(Rect box, Color top, Color bottom) {
        return linear({0, box.top}, {0, box.bottom}, {top, bottom});
    }

    Kind kind = Kind::flat;
    Point from;
    Point to;
    Size size;
    std::vector<Color> stops;

private:
    Paint(Kind ofKind, Point start, Point end, Size extent, std::vector<Color> colors)
        : kind(ofKind), from(start), to(end), size(extent), stops(std::move(colors)) {}
};

} // namespace sporivex::art
