/*
 * Fits the logical screen into a window of pixels and picks the stored picture size that suits the
 * scale.
 */
#include "platform/viewport.h"

namespace sporivex {
namespace {

double fit(Size inner, Size outer) { return std::min(outer.width / inner.width, outer.height / inner.height); }

} // namespace

Viewport Viewport::letterbox(Rect visible, Rect window) {
    return {visible, Rect::around(window.centre(), visible.size() * fit(visible.size(), window.size()))};
}

Affine Viewport::toPixels() const {
    const double k = scale();
    return {k, 0, 0, k, pixels.left - visible.left * k, pixels.top - visible.top * k};
}

Point Viewport::toLogical(Point pixel) const {
    return (pixel - Point{pixels.left, pixels.top}) / scale() + Point{visible.left, visible.top};
}

Rect visibleScreen(Size content, Size largest, Size window) {
    const double scale = fit(content, window);
    // Content of 480 by 320 in a window of 1136 by 640 has scale 2, so 568 by 320 units show, if
    // `largest` allows that width.
    return Rect::around({content.width / 2, content.height / 2},
                        {std::clamp(window.width / scale, content.width, largest.width),
                         std::clamp(window.height / scale, content.height, largest.height)});
}

std::string Resolution::fileOf(std::string_view path) const {
    std::string file(path);
    // Without a dot rfind gives npos, which min turns into the end of the name.
    return file.insert(std::min(file.rfind('.'), file.size()), suffix);
}

Resolution resolutionFor(double scale, std::span<const Resolution> ascending) {
    // A scale that rounding has made 2.0000001 still gets factor 2.
    constexpr double roundingSlack = 1e-6;
    for (const Resolution& resolution : ascending) {
        if (resolution.factor >= scale - roundingSlack) return resolution;
    }
    // Needs at least one resolution in the list.
    return ascending.back();
}

} // namespace sporivex
