#pragma once

#include "platform/geometry.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace sporivex {

enum class Font : std::uint8_t { robotoBold, system, systemBold };

/// The height of a line of text, and the depth of its baseline, as multiples of the font size.
inline constexpr double lineSpacing = 1.171875;
inline constexpr double baselineDepth = 0.927734;

/// The soft rim inside the edges of a `hidesInside` mask, in units of the logical screen.
inline constexpr double maskFeatherOnScreen = 9;

enum class MaskKind : std::uint8_t {
    none,
    hidesInside,  ///< what lies in the mask's box is hidden, the rest shows
    showsThrough, ///< only what lies under the opaque parts of the mask's picture shows
};

/// One thing for the host to draw. Its strings stay valid for the whole run.
struct DrawItem {
    enum class Kind : std::uint8_t { picture, text, shape };

    Kind kind = Kind::picture;
    /// A picture's path, one line of text, or the path of the picture that fills a shape (if any).
    std::string_view content;
    /// From the item's own frame, in which it is centred on the origin, to the logical screen.
    Affine transform;
    Size size;
    /// Multiplies the item; not premultiplied.
    Color color;

    Font font = Font::robotoBold;
    double fontSize = 0;
    /// Every shape is a rounded rectangle: a circle wholly so, a line not at all.
    double cornerRadius = 0;

    MaskKind maskKind = MaskKind::none;
    std::string_view maskPicture;
    /// In the item's own frame.
    Rect maskBox;
    /// How far, in the item's own frame, what a `hidesInside` box hides fades in from the box's edges, so that
    /// a shape that a moving box uncovers grows out of it instead of ending in a cut.
    double maskFeather = 0;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

/// Bottom to top.
using DrawList = std::vector<DrawItem>;

} // namespace sporivex
