#pragma once

#include "probe/run.h"

namespace sporivex::probe {

enum class Moment : std::uint8_t { start, middle, end };

/// Plays a page through, an activity or question by its walkthrough, and stops three times to look.
void tour(const Listing& listing, const Device& device, const std::function<void(PageRun&, Moment)>& look);

/// The three moments side by side. The one that says most is at `scale`, the others at half that:
/// the end of a lesson, the start of anything else.
Surface contactSheet(const Listing& listing, const Device& device, double scale);

} // namespace sporivex::probe
