#pragma once

// The zoom window on a centrosome, which the mitosis and the meiosis lessons both open.

#include "page/layer.h"

namespace sporivex {

struct CentrosomeInset {
    Layer& window;
    /// The last of the pairs of centrioles, which lie on one another.
    Node& topPair;
};

/// Adds the window on top of the page, at full size, with its parts named.
CentrosomeInset centrosomeInset(Layer& page, std::size_t centriolePairs);

} // namespace sporivex
