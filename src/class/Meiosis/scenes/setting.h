#pragma once

// What all lessons and activities of meiosis share: their picture folder and their stage columns.

#include "page/layer.h"
#include "page/script.h"

namespace sporivex::meiosis {

inline constexpr std::string_view folder = "class/img_2_1/";

/// Shows only what the picture `name` of the folder covers, drawn at a quarter of `source` about the node's centre
/// and by default a little smaller, so that the faint light about its outline lets nothing through; a mask drawn
/// without that light is used at `within` 1.
Node& cutTo(Node& node, std::string_view name, Size source, double within = 0.98);

/// Moves `node` in its group's drawing order to just beneath `above`, keeping the order of everything else.
void layUnder(Group& group, Node& node, const Node& above);

// The tiles of the inner column, numbered from its top.
enum class Step : std::uint8_t { growth = 1, synthesis };
enum class Substage : std::uint8_t { leptotene = 1, zygotene, pachytene, diplotene, diakinesis };
enum class Stage : std::uint8_t { none, prophase, metaphase, anaphase, telophase };

// Each adds two columns on top of all that is there, and answers the outer one, then the inner.
Nodes interphaseColumns(Group& page, Step lit);
Nodes meiosisIColumns(Group& page, Stage lit);
Nodes meiosisIIColumns(Group& page, Stage lit);
/// The stages of prophase I, beside those of meiosis I.
Nodes prophaseColumns(Group& page, Substage lit);

} // namespace sporivex::meiosis
