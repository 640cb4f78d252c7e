#pragma once

// The polar microtubules that a pull uncovers from their pole, with growing tips that do not end on one line.

#include "page/families/pulls.h"
#include "page/layer.h"

namespace sporivex::meiosis {

/// Copies of some of the fibers of a "microtubule polar 1", laid exactly over it: made just after it, so that
/// nothing lies between them.
Nodes staggeredTips(Layer& layer, const Node& fibers);

/// A pull that grows `grow.fibers`, already masked at its stub, with the masks of `tips` running a little ahead
/// of its own, so that the fibers' growing tips are staggered. A pull that passes with the fibers uncovered to
/// their ends leaves them alone; one that passes short of that leaves the tips, which go where the fibers go.
Pull growWithStaggeredTips(const Grow& grow, const Nodes& tips);

} // namespace sporivex::meiosis
