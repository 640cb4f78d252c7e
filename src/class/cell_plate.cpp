/*
 * Lays out three stages with an arrow about midway between each two neighbours (-83 lies between
 * -162 and -5), and scripts the arrows to move only after the stages have faded in one by one.
 */
#include "class/cell_plate.h"

namespace sporivex {

std::unique_ptr<LearnPage> cellPlatePage() {
    auto page = LearnPage::make("class/img_2_1/");
    const Nodes stages = page->table({{"30a", {444, 588}, at(-162, -16), 0},
                                      {"30b", {444, 588}, at(-5, -16), 0},
                                      {"30c", {444, 588}, at(151, -16), 0}});
    const Nodes arrows = page->table({{"arrow", {105, 175}, at(-83, -200)}, {"arrow", {105, 175}, at(73, -200)}});

    page->script(
        sequence(stagger(1s, fadeIn(stages).after(500ms)), tween(arrows, {.y = _CY - 16}).after(500ms).bouncing()));
    return page;
}

} // namespace sporivex
