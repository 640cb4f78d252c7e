#include "class/Meiosis/scenes/setting.h"

#include "class/chart_widgets.h"

namespace sporivex::meiosis {
namespace {

// How far from the right edge an inner column stands.
constexpr double besidePhases = 28;
constexpr double besideMeiosisI = 37;

} // namespace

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
