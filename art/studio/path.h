#pragma once

#include "platform/geometry.h"

#include <functional>
#include <string_view>
#include <vector>

namespace sporivex::art {

using Points = std::vector<Point>;

double length(Point vector);
Point mix(Point from, Point to, double share);
/// `radius` away from the origin, `degrees` clockwise from the right.
Point polar(double radius, double degrees);
double angleOf(Point vector);

/// Outlines and curves, kept as finely stepped polylines so that any of them can be measured,
/// walked along and offset. Closed outlines made here run clockwise.
class Path {
public:
    struct Contour {
        Points points;
        bool isClosed = false;
    };

    static Path line(Point from, Point to);
    static Path polyline(Points points);
    static Path polygon(Points corners);
    /// A smooth curve through the points, open or closed.
    static Path curve(const Points& through);
    static Path blob(const Points& through);
    /// From one point to another, its middle pushed `bow` to the right of travel.
    static Path bowed(Point from, Point to, double bow);
    static Path arc(Point centre, double radius, double fromDegrees, double toDegrees);
    static Path circle(Point centre, double radius);
    /// An ellipse; above a `squareness` of 2 it swells towards the corners of its box.
    static Path oval(Point centre, Size size, double squareness = 2);
    static Path box(Rect rect, double cornerRadius = 0);
    static Path capsule(Point centre, Size size);
    /// `place` takes 0 to 1.
    static Path trace(const std::function<Point(double)>& place, int steps = 200, bool isClosed = false);
    /// SVG path data with the absolute commands M, L, Q, C and Z.
    static Path svg(std::string_view data);

    Path transformed(const Affine& transform) const;
    Path moved(Point by) const { return transformed(Affine::translation(by)); }
    /// Both outlines; where they overlap, filling leaves a hole.
    friend Path operator+(Path first, const Path& second);

    // These walk the first contour, with `t` from 0 to 1 in even steps of length.
    double length() const { return distances_.back(); }
    Point at(double t) const;
    Point tangent(double t) const;
    /// To the right of travel, which is inward on a clockwise outline.
    Point normal(double t) const;
    /// On a closed outline the range may run past 0 or 1.
    Path part(double from, double to) const;
    Path offset(double toTheRight) const;
    /// The outline of a band along the path, whose width may change with `t`.
    Path tube(const std::function<double(double)>& width) const;
    bool contains(Point point) const;

    Rect bounds() const;
    const std::vector<Contour>& contours() const { return contours_; }

private:
    explicit Path(std::vector<Contour> contours);
    int fineSteps() const;

    std::vector<Contour> contours_;
    /// From the start of the first contour to each of its points.
    std::vector<double> distances_;
};

/// The same scatter on every machine and in every run.
class Random {
public:
    explicit Random(unsigned seed) : state_(seed * 2654435761U + 12345U) {}
    double between(double low, double high);
    Point within(Rect box) { return box.at({between(0, 1), between(0, 1)}); }

private:
    unsigned state_;
};

} // namespace sporivex::art
