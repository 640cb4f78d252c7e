/*
 * Builds outlines as lists of points and measures them. Curves are cut into short straight steps
 * as they are made, so whoever draws a path meets only lines. The constructor closes the contours
 * that need it and tabulates the distances along the first one. `at` looks places up in that
 * table, and `tangent`, `normal`, `part`, `offset` and `tube` build on `at`, so they follow the
 * first contour alone.
 */
#include "studio/path.h"

#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>

namespace sporivex::art {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;

// Appends 32 points of a Bézier curve that starts at the last point already there, so `points`
// must not be empty.
void addCubic(Points& points, Point control1, Point control2, Point end) {
    constexpr int steps = 32;
    // A copy, as `push_back` may move the elements.
    const Point start = points.back();
    for (int i = 1; i <= steps; ++i) {
        const double t = 1.0 * i / steps;
        const double u = 1 - t;
        points.push_back(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                         end * (t * t * t));
    }
}

// Runs a smooth curve through all the given points, of which there must be at least one. The
// direction at a knot follows the line between its two neighbours.
Points spline(const Points& through, bool isClosed) {
    const auto count = std::ssize(through);
    const auto knot = [&](std::ptrdiff_t i) {
        // A closed curve wraps round, so knot -1 is the last one. An open one repeats its end
        // knots instead.
        return through[static_cast<std::size_t>(isClosed ? (i + count) % count
                                                         : std::clamp<std::ptrdiff_t>(i, 0, count - 1))];
    };
    Points points{through.front()};
    for (std::ptrdiff_t i = 0; i < (isClosed ? count : count - 1); ++i) {
        // With knots at 0, 6, 12 and 18, the controls between 6 and 12 are 8 and 10, which is even
        // motion.
        addCubic(points, knot(i) + (knot(i + 1) - knot(i - 1)) / 6, knot(i + 1) - (knot(i + 2) - knot(i)) / 6,
                 knot(i + 1));
    }
    return points;
}

} // namespace

double length(Point vector) { return std::hypot(vector.x, vector.y); }
Point mix(Point from, Point to, double share) { return from + (to - from) * share; }
Point polar(double radius, double degrees) {
    return Point{std::cos(degrees * radiansPerDegree), std::sin(degrees * radiansPerDegree)} * radius;
}
// Between -180 and 180, and 0 for a vector of no length.
double angleOf(Point vector) { return std::atan2(vector.y, vector.x) / radiansPerDegree; }

Path::Path(std::vector<Contour> contours) : contours_(std::move(contours)), distances_{0} {
    for (Contour& contour : contours_) {
        // The first point is repeated at the end, so that measuring and `contains` see the closing
        // edge. The comparison keeps a copy that is already closed from getting it twice.
        if (contour.isClosed && contour.points.back() != contour.points.front())
            contour.points.push_back(contour.points.front());
    }
    // Throws when there is no contour at all. Entry i of `distances_` is the length up to point i:
    // (0, 0), (3, 4), (3, 10) give 0, 5, 11.
    const Points& points = contours_.at(0).points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        distances_.push_back(distances_.back() + art::length(points[i] - points[i - 1]));
    }
}

Path Path::line(Point from, Point to) { return polyline({from, to}); }
Path Path::polyline(Points points) { return Path({{std::move(points), false}}); }
Path Path::polygon(Points corners) { return Path({{std::move(corners), true}}); }
Path Path::curve(const Points& through) { return polyline(spline(through, false)); }
Path Path::blob(const Points& through) { return polygon(spline(through, true)); }

Path Path::bowed(Point from, Point to, double bow) {
    const Point aside = polar(bow, angleOf(to - from) + 90);
    // The factor 4t(1 - t) is 0 at both ends and 1 in the middle: from (0, 0) to (10, 0), a bow of
    // 2 passes through (5, 2), which is below the line.
    return trace([&](double t) { return mix(from, to, t) + aside * (4 * t * (1 - t)); }, 64);
}

Path Path::arc(Point centre, double radius, double fromDegrees, double toDegrees) {
    return trace([&](double t) { return centre + polar(radius, std::lerp(fromDegrees, toDegrees, t)); }, 96);
}

Path Path::circle(Point centre, double radius) { return oval(centre, {2 * radius, 2 * radius}); }

Path Path::oval(Point centre, Size size, double squareness) {
    // More steps for larger ovals: a circle of radius 10 gets 80.
    const int steps = std::clamp(static_cast<int>(2 * (size.width + size.height)), 24, 360);
    return trace(
        [&](double t) {
            const Point way = polar(1, 360 * t);
            // Stretches the unit vector to the curve where |x|^n + |y|^n = 1, with `squareness` as
            // n. At 2 it changes nothing and gives an ellipse; at 4 the diagonal point moves from
            // 0.71 to 0.84 of the half sides, towards the corner.
            const double reach = std::pow(
                std::pow(std::abs(way.x), squareness) + std::pow(std::abs(way.y), squareness), -1 / squareness);
            return centre + Point{way.x * size.width, way.y * size.height} * (reach / 2);
        },
        steps, true);
}

Path Path::box(Rect rect, double cornerRadius) {
    const double r = cornerRadius;
    Points points;
    double angle = 0;
    // Clockwise from the lower right corner, a quarter turn each in steps of 3 degrees. Without a
    // radius each corner is one point.
    for (const Point centre : {Point{rect.right - r, rect.bottom - r}, Point{rect.left + r, rect.bottom - r},
                               Point{rect.left + r, rect.top + r}, Point{rect.right - r, rect.top + r}}) {
        for (int i = 0; i <= (r > 0 ? 30 : 0); ++i) points.push_back(centre + polar(r, angle + 3 * i));
        angle += 90;
    }
    return polygon(std::move(points));
}

Path Path::capsule(Point centre, Size size) {
    return box(Rect::around(centre, size), std::min(size.width, size.height) / 2);
}

Path Path::trace(const std::function<Point(double)>& place, int steps, bool isClosed) {
    Points points;
    // A closed path leaves out t = 1, which would be its first point again; the constructor adds
    // that one exactly.
    for (int i = 0; i <= (isClosed ? steps - 1 : steps); ++i) points.push_back(place(1.0 * i / steps));
    return Path({{std::move(points), isClosed}});
}

// Reads absolute M, L, Q, C and Z only, and throws on anything else. A command holds until the
// next letter, except that M turns into L, and Z into M: "M 0 0 10 0 10 10 Z" is a closed
// triangle.
Path Path::svg(std::string_view data) {
    std::string text(data);
    std::replace(text.begin(), text.end(), ',', ' ');
    std::istringstream words(text);
    const auto point = [&] {
        Point p;
        if (!(words >> p.x >> p.y)) throw std::invalid_argument("bad path data: " + text);
        return p;
    };

    std::vector<Contour> contours;
    char command = 'M';
    // Skipping the spaces first keeps blanks at the end from starting another round.
    while (!words.eof() && !(words >> std::ws).eof()) {
        if (std::isalpha(words.peek()) != 0) words >> command;
        if (command == 'M') {
            contours.push_back({{point()}});
            command = 'L';
            continue;
        }
        // Throws when the data does not begin with M, as there is no contour yet.
        Contour& contour = contours.at(contours.size() - 1);
        if (command == 'Z') {
            contour.isClosed = true;
            command = 'M';
        } else if (command == 'L') {
            contour.points.push_back(point());
        } else if (command == 'Q') {
            // Values in braces are evaluated from left to right, so the points are read in their
            // order in the data.
            const Points p{point(), point()};
            // The same curve as a cubic, whose controls lie two thirds of the way from each end to
            // the single control: for 0, 3 and 6 they are 2 and 4.
            addCubic(contour.points, mix(contour.points.back(), p[0], 2.0 / 3), mix(p[1], p[0], 2.0 / 3), p[1]);
        } else if (command == 'C') {
            const Points p{point(), point(), point()};
            addCubic(contour.points, p[0], p[1], p[2]);
        } else {
            throw std::invalid_argument("bad path command in: " + text);
        }
    }
    return Path(std::move(contours));
}

Path Path::transformed(const Affine& transform) const {
    auto contours = contours_;
    for (Contour& contour : contours) {
        for (Point& point : contour.points) point = transform(point);
    }
    // Built anew, because the transform may change the distances.
    return Path(std::move(contours));
}

Path operator+(Path first, const Path& second) {
    // The distances need no update, since they measure only the first contour, which stays that of
    // `first`.
    first.contours_.insert(first.contours_.end(), second.contours_.begin(), second.contours_.end());
    return first;
}

Point Path::at(double t) const {
    const Contour& contour = contours_.front();
    // `t` is a share of the length. On a closed path it wraps, so 1.25 and -0.75 both mean 0.25;
    // on an open one it stops at the ends.
    const double distance = (contour.isClosed ? t - std::floor(t) : std::clamp(t, 0.0, 1.0)) * length();
    // Finds the first point strictly beyond the distance. The table starts with 0, so there is
    // always an entry before it, and the two differ, so repeated points cause no division by zero.
    const auto next = std::upper_bound(distances_.begin(), distances_.end(), distance);
    if (next == distances_.end()) return contour.points.back();
    const auto i = static_cast<std::size_t>(next - distances_.begin());
    return mix(contour.points[i - 1], contour.points[i], (distance - next[-1]) / (*next - next[-1]));
}

Point Path::tangent(double t) const {
    // Looks 0.8 units to either side, or 2% of the length on paths shorter than 40. At the end of
    // an open path `at` stops, and one side is enough.
    const double nearby = std::min(0.02, 0.8 / length());
    return polar(1, angleOf(at(t + nearby) - at(t - nearby)));
}

Point Path::normal(double t) const {
    const Point way = tangent(t);
    // A quarter turn to the right of the direction of travel: (1, 0) gives (0, 1), which is
    // downward.
    return {-way.y, way.x};
}

int Path::fineSteps() const { return std::clamp(static_cast<int>(length() * 3), 120, 1500); }

// Runs backwards when `from` is the larger. On a closed path, 0.8 to 1.2 crosses the start.
Path Path::part(double from, double to) const {
    const int steps = std::max(8, static_cast<int>(fineSteps() * std::abs(to - from)));
    return trace([&](double t) { return at(std::lerp(from, to, t)); }, steps);
}

Path Path::offset(double toTheRight) const {
    return trace([&](double t) { return at(t) + normal(t) * toTheRight; }, fineSteps() / 2,
                 contours_.front().isClosed);
}

Path Path::tube(const std::function<double(double)>& width) const {
    // The steps crowd towards the two ends, where a rounded tip changes width fastest.
    return trace(
        [&](double around) {
            // `around` leads along the path and back: 0, 0.25, 0.5, 0.75 and 1 give 0, 0.5, 1, 0.5
            // and 0. The way out runs half a width to the left, the way back half a width to the
            // right.
            const double t = (1 - polar(1, 360 * around).x) / 2;
            return at(t) + normal(t) * (width(t) / (around < 0.5 ? -2 : 2));
        },
        2 * fineSteps(), true);
}

// Counts the edges of the first contour that lie to the right of the point at its height; an odd
// number means inside.
bool Path::contains(Point point) const {
    bool isInside = false;
    const Points& points = contours_.front().points;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Point a = points[i - 1];
        const Point b = points[i];
        // An end at exactly the point's height counts as not below it, so a corner that the ray
        // passes through is counted once. Level edges drop out, which also keeps the division from
        // being by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y))) {
            isInside = !isInside;
        }
    }
    return isInside;
}

Rect Path::bounds() const {
    // Starts from a point of the path, as an empty box at the origin would draw the origin into
    // the result.
    Rect all = Rect::around(contours_.front().points.front(), {});
    for (const Contour& contour : contours_) {
        for (const Point point : contour.points) all = all.united(Rect::around(point, {}));
    }
    return all;
}

double Random::between(double low, double high) {
    // The shifts would turn a state of 0 into 0 again, so it must start as something else.
    state_ ^= state_ << 13U;
    state_ ^= state_ >> 17U;
    state_ ^= state_ << 5U;
    // The product only scrambles the value returned; the next call goes on from the state itself.
    return std::lerp(low, high, (state_ * 2246822519U) / 4294967296.0);
}

} // namespace sporivex::art
