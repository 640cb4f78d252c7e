#pragma once

#include "platform/viewport.h"

#include <array>

namespace sporivex::config {

inline constexpr std::string_view title = "Sporivex";

/// The logical screen, in landscape: shown whole, as large as fits, and centred.
inline constexpr Size content{480, 320};
/// The backgrounds are this large, so no more is ever shown.
inline constexpr Size largestScreen{570, 360};
inline constexpr int framesPerSecond = 60;

/// Smallest first; "@3x" really is one and a half times.
inline constexpr std::array<Resolution, 4> resolutions{{{"", 1}, {"@3x", 1.5}, {"@2x", 2}, {"@4x", 4}}};

} // namespace sporivex::config
