/*
 * Builds pictures, text and shapes as children of a layer, with names and table rows read through
 * the layer's loader settings.
 */
#include "page/layer.h"

namespace sporivex {

std::string LoaderSettings::pathOf(std::string_view name) const {
    const bool isPath = name.find('/') != std::string_view::npos;
    // No separator is added, so the folder must bring its own final slash: "a/" and "b" give
    // "a/b.png", while "c/d" ignores the folder and gives "c/d.png".
    return (isPath ? "" : folder) + std::string(name) + ".png";
}

Nodes G_loadImageTable(Group& parent, const ImageTable& table, const LoaderSettings& settings) {
    constexpr double drawingScale = 0.25;
    Nodes pictures;
    for (const Row& row : table) {
        // A source of 400 by 200 with a size factor of 1 is drawn at 100 by 50, and an x of 60
        // with a shift of 10 lands at 50.
        auto& picture =
            parent.add<Picture>(settings.pathOf(row.name), row.source * settings.sizeFactor * drawingScale,
                                row.position - Point{settings.xShift, 0});
        pictures.add(picture.faded(row.alpha).turned(row.rotation).scaled(row.scale));
    }
    return pictures;
}

Node& Layer::picture(std::string_view pictureName, Size size, Point centre) {
    return add<Picture>(settings_.pathOf(pictureName), size, centre);
}

Node& Layer::row(std::string_view pictureName, Size source, Point centre) {
    // Going through a table applies the size factor, the quarter scale and the x shift, none of
    // which picture() applies.
    return table({{std::string(pictureName), source, centre}})[0];
}

Node& Layer::caption(std::string_view text, double size, Point centre, Color color) {
    return add<Text>(text, TextStyle{.size = size, .color = color, .align = Align::centre}, centre);
}

Node& Layer::line(Point from, Point to, double width, Color color) {
    return insert(Shape::line(from, to, width)).tinted(color);
}

Node& Layer::circle(Point centre, double radius, Color color) {
    return insert(Shape::circle(centre, radius)).tinted(color);
}

Node& Layer::hitCircle(Point centre, double radius) { return circle(centre, radius).faded(hitAreaAlpha); }

Node& Layer::hitRectangle(Point centre, Size size) {
    return insert(Shape::rectangle(centre, size)).faded(hitAreaAlpha);
}

Layer& Layer::layer(const Pose& pose) {
    // The inner layer gets its own copy of the settings, so names and rows read the same inside
    // it.
    auto& inner = add<Layer>(settings_);
    inner.posed(pose);
    return inner;
}

} // namespace sporivex
