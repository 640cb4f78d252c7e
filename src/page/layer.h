#pragma once

#include "globals/globals.h"
#include "page/nodes.h"
#include "platform/leaves.h"

namespace sporivex {

/// How a page's picture names and image rows are read.
struct LoaderSettings {
    /// Where a bare name lies. A name that holds a "/" is a path from the resource root.
    std::string folder;
    /// Multiplies the source size of every row.
    double sizeFactor = 1;
    /// Taken off the x of every row.
    double xShift = 0;

    std::string pathOf(std::string_view name) const;
};

/// A picture given by its source size, which is drawn at a quarter.
struct Row {
    std::string name;
    Size source;
    Point position;
    double alpha = 1;
    double rotation = 0;
    double scale = 1;
};

using ImageTable = std::vector<Row>;

/// Makes one picture for each row, in order, and returns them in that order.
Nodes G_loadImageTable(Group& parent, const ImageTable& table, const LoaderSettings& settings);

/// The alpha of a touch target that nobody is meant to see.
inline constexpr double hitAreaAlpha = 0.01;

/// A page, or a group within one. Each call adds something on top of what is there.
class Layer : public Group {
public:
    explicit Layer(LoaderSettings settings) : settings_(std::move(settings)) {}

    /// A picture at its displayed size.
    Node& picture(std::string_view name, Size size, Point centre);
    /// One picture of an image table.
    Node& row(std::string_view name, Size source, Point centre);
    Nodes table(const ImageTable& rows) { return G_loadImageTable(*this, rows, settings_); }

    /// One centred line of bold text.
    Node& caption(std::string_view text, double size, Point centre, Color color = white);
    Node& line(Point from, Point to, double width = 1, Color color = white);
    Node& circle(Point centre, double radius, Color color = white);
    Node& hitCircle(Point centre, double radius);
    Node& hitRectangle(Point centre, Size size);

    /// A group that can be moved, scaled or faded as one, about the page's origin.
    Layer& layer(const Pose& pose = {});

private:
    LoaderSettings settings_;
};

} // namespace sporivex
