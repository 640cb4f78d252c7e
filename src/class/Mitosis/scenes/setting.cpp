/*
 * Gives small pictures a touch area larger than what is drawn, behind the rest of their layer, and
 * fills the chart for a stage from one of two sets, interphase or mitosis.
 */
#include "class/Mitosis/scenes/setting.h"

#include "class/chart_widgets.h"

#include <cmath>

namespace sporivex::mitosis {

Node& fingertipGrip(Layer& layer, const Node& picture, double xScale) {
    const Rect box = picture.bounds();
    // The layer stretches by xScale, so the sideways margin is divided by it to stay one fingertip
    // on the page. A mirrored picture has a negative scale, hence the abs.
    const Size grown{(box.width() * std::abs(picture.scale.x)) + (2 * fingertip / xScale),
                     (box.height() * std::abs(picture.scale.y)) + (2 * fingertip)};
    return layer.hitRectangle(picture.position, grown).toBack();
}

Node& fingertipOval(Layer& layer, const Node& picture, double xScale) {
    const Rect box = picture.bounds();
    const double across = (box.width() * std::abs(picture.scale.x) / 2) + (fingertip / xScale);
    const double down = (box.height() * std::abs(picture.scale.y) / 2) + fingertip;
    return layer.hitCircle(picture.position, down).scaled(across / down, 1).toBack();
}

void stageColumns(Group& page, Stage stage) {
    if (stage < Stage::mitosis) {
        objStage(page, {.idx = static_cast<int>(stage), .shift = 26});
        objTitle(page, {.idx = 1});
    } else {
        // Counted from Stage::mitosis, so mitosis itself is 0 and metaphase is 7 - 5 = 2.
        objStage2(page, {.idx = static_cast<int>(stage) - static_cast<int>(Stage::mitosis), .shift = 26});
        objTitle(page, {.idx = 2});
    }
}

} // namespace sporivex::mitosis
