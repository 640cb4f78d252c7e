#include "class/pill_label.h"

namespace sporivex {

Nodes wordsOnAPill(Layer& layer, std::string_view text, const TextStyle& style, Point centre) {
    auto& words = layer.add<Text>(text, style, centre);
    const Size lines = words.extent();
    auto& pill = layer.insert(Shape::roundedRectangle(centre, {lines.width + 14, lines.height + 4}, 9));
    words.toFront();
    return {pill, words};
}

} // namespace sporivex
