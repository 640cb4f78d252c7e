#pragma once

// The close-up of a centromere laid on its side, in its gold frame, with microtubules docking on it from above and
// below. The microtubules run on out of the close-up: each fades out just inside the frame, and never crosses it.

#include "page/nodes.h"
#include "page/script.h"

namespace sporivex::close_up {

/// Masks each of `tubules`, in the layer of the close-up whose middle is at `middle`, so that it fades out just
/// inside the frame on its own side of the middle.
void fadeAtFrame(const Nodes& tubules, Point middle);

/// Moves each of `tubules` by `offset` over the default time, its mask staying where it is on the frame.
Script moveWithinFrame(const Nodes& tubules, Point offset);

} // namespace sporivex::close_up
