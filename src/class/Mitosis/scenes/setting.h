#pragma once

// What the lessons and activities of this topic share from first to last.

#include "page/layer.h"

namespace sporivex::mitosis {

inline constexpr std::string_view folder = "class/img_1_1/";

/// The cell's group once the cell has lengthened to divide.
inline constexpr Pose stretched{.x = -10, .xScale = 1.05};

/// An invisible grip under a small picture of `layer`, which is drawn at `xScale` across: the picture's box grown
/// by a fingertip on every side, so that a touch just off its edge, yet within a fingertip of what it draws, still
/// takes it. It lies behind everything in the layer, so that whatever is drawn there takes what lands on it.
Node& fingertipGrip(Layer& layer, const Node& picture, double xScale = 1);
/// The same for a round picture whose outline meets its box only at the middle of each side, as the nucleus does:
/// an oval through those four points grown by a fingertip, so that the empty corners of the box take nothing.
Node& fingertipOval(Layer& layer, const Node& picture, double xScale = 1);

/// Each phase as a whole, then its stages in the order of their tiles.
enum class Stage : std::uint8_t { interphase, G1, G0, S, G2, mitosis, prophase, metaphase, anaphase, telophase };
/// The chart at the right edge, with that stage and its phase lit.
void stageColumns(Group& page, Stage stage);

} // namespace sporivex::mitosis
