#pragma once

// Labels look alike on every page: dark words on a white pill, with leaders that end in a dot.

#include "page/layer.h"
#include "page/nodes.h"

#include <string_view>

namespace sporivex {

/// The words centred on `centre`, on a white pill a little larger than their lines that lies under them: the
/// pill first, then the words.
Nodes wordsOnAPill(Layer& layer, std::string_view text, const TextStyle& style, Point centre);

} // namespace sporivex
