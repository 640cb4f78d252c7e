#include "class/Mitosis/scenes/setting.h"

#include "class/chart_widgets.h"

namespace sporivex::mitosis {

void stageColumns(Group& page, Stage stage) {
    if (stage < Stage::mitosis) {
        objStage(page, {.idx = static_cast<int>(stage), .shift = 26});
        objTitle(page, {.idx = 1});
    } else {
        objStage2(page, {.idx = static_cast<int>(stage) - static_cast<int>(Stage::mitosis), .shift = 26});
        objTitle(page, {.idx = 2});
    }
}

} // namespace sporivex::mitosis
