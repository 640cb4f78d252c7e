#pragma once

// Labels look alike on every page: dark words on a white pill, with leaders that end in a dot.

#include "page/layer.h"
#include "page/nodes.h"

#include <initializer_list>
#include <string_view>

namespace sporivex {

/// The words centred on `centre`, on a white pill a little larger than their lines that lies under them: the
/// pill first, then the words.
Nodes wordsOnAPill(Layer& layer, std::string_view text, const TextStyle& style, Point centre);

/// A leader line from a label to the thing that it names.
struct Leader {
    Point from;
    Point to;
};

/// A label like every other: dark words on a white pill, each leader leaving the pill and ending in a dot on
/// what it names.
void pillLabel(Layer& label, std::string_view text, double size, Point centre,
               std::initializer_list<Leader> leaders);

} // namespace sporivex
