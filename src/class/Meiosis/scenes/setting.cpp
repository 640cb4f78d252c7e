#include "class/Meiosis/scenes/setting.h"

#include "class/chart_widgets.h"

namespace sporivex::meiosis {
namespace {

// How far from the right edge an inner column stands.
constexpr double besidePhases = 28;
constexpr double besideMeiosisI = 37;

} // namespace

void layUnder(Group& group, Node& node, const Node& above) {
    std::vector<Node*> later;
    bool isLater = false;
    for (const auto& child : group.children()) {
        isLater = isLater || child.get() == &above;
        if (isLater && child.get() != &node) later.push_back(child.get());
    }
    node.toFront();
    for (Node* each : later) each->toFront();
}

Node& cutTo(Node& node, std::string_view name, Size source, double within) {
    const Mask outline = Mask::fromPicture(std::string(folder).append(name).append(".png"));
    // The mask comes at the size of its file, which depends on how finely the pictures were drawn.
    if (outline.size.width <= 0) return node;
    return node.masked(outline, {}, within * source.width / 4 / outline.size.width);
}

Nodes interphaseColumns(Group& page, Step lit) {
    return {objPhase(page, {1}), objGrowth(page, {static_cast<int>(lit), besidePhases})};
}

Nodes meiosisIColumns(Group& page, Stage lit) {
    return {objPhase(page, {2}), objMeiosis_I(page, {static_cast<int>(lit), besidePhases})};
}

Nodes meiosisIIColumns(Group& page, Stage lit) {
    return {objPhase(page, {3}), objMeiosis_II(page, {static_cast<int>(lit), besidePhases})};
}

Nodes prophaseColumns(Group& page, Substage lit) {
    return {objMeiosis_I(page, {1}), objSubChart(page, {static_cast<int>(lit), besideMeiosisI})};
}

} // namespace sporivex::meiosis
