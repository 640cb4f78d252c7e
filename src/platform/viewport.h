#pragma once

#include "platform/geometry.h"

#include <span>
#include <string>
#include <string_view>

namespace sporivex {

/// Where a part of the logical screen lies among a window's pixels.
struct Viewport {
    Rect visible; ///< logical units
    Rect pixels;

    /// Shows `visible` as large as fits in `window`, centred.
    static Viewport letterbox(Rect visible, Rect window);

    /// Pixels to a logical unit.
    double scale() const { return pixels.width() / visible.width(); }
    Affine toPixels() const;
    Point toLogical(Point pixel) const;
};

/// What a window shows when `content` is centred in it as large as fits, cut down to `largest`.
Rect visibleScreen(Size content, Size largest, Size window);

/// One of the sizes at which every picture is stored.
struct Resolution {
    std::string_view suffix;
    double factor = 1;

    /// "a/b.png" becomes "a/b@2x.png".
    std::string fileOf(std::string_view path) const;
};

/// The smallest resolution that is at least `scale`, or else the largest.
Resolution resolutionFor(double scale, std::span<const Resolution> ascending);

} // namespace sporivex
