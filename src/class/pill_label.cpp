/*
 * Builds labels in one layer, where the order of calls sets what covers what: leader lines go in
 * before the pill and words, and their end dots last.
 */
#include "class/pill_label.h"

namespace sporivex {

Nodes wordsOnAPill(Layer& layer, std::string_view text, const TextStyle& style, Point centre) {
    auto& words = layer.add<Text>(text, style, centre);
    const Size lines = words.extent();
    // The pill is sized from the measured words, so a 60 by 12 text gets one of 74 by 16.
    auto& pill = layer.insert(Shape::roundedRectangle(centre, {lines.width + 14, lines.height + 4}, 9));
    words.toFront();
    return {pill, words};
}

void pillLabel(Layer& label, std::string_view text, double size, Point centre,
               std::initializer_list<Leader> leaders) {
    constexpr Color ink = Color::grey(0.2);
    for (const Leader& leader : leaders) label.line(leader.from, leader.to, 1, ink);
    wordsOnAPill(label, text, {.size = size, .color = ink, .align = Align::centre}, centre);
    for (const Leader& leader : leaders) label.circle(leader.to, 2, ink);
}

} // namespace sporivex
