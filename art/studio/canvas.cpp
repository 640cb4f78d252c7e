/*
 * Draws shapes, text and SVG figures through one Cairo context. `fill` and `stroke` first let
 * `trace` lay down the path and `use` set the paint, and the richer effects are stacks of those
 * two. Transforms, clips and sheets last as long as the Scope that made them, whose destructor
 * undoes them. Cairo keeps such states on a stack, so scopes must end in the reverse order of
 * their making.
 */
#include "studio/canvas.h"

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace sporivex::art {
namespace {

template <class T> using GObjectPtr = std::unique_ptr<T, decltype(&g_object_unref)>;

// Marks a Scope that ends a `cairo_save`; with any other value the Scope ends a group and paints
// it with that alpha.
constexpr double notAGroup = -1;
/// Text is laid out once at this size and scaled, so that it is alike at every resolution.
constexpr double layoutSize = 200;

GObjectPtr<PangoLayout> layOut(std::string_view line, bool isBold) {
    const GObjectPtr<PangoContext> context(pango_font_map_create_context(pango_cairo_font_map_get_default()),
                                           g_object_unref);
    GObjectPtr<PangoLayout> layout(pango_layout_new(context.get()), g_object_unref);
    PangoFontDescription* font = pango_font_description_from_string(isBold ? "Roboto Bold" : "Roboto");
    // An absolute size is in device units, not points, so the font map's dots per inch do not
    // affect the layout.
    pango_font_description_set_absolute_size(font, layoutSize * PANGO_SCALE);
    pango_layout_set_font_description(layout.get(), font);
    pango_font_description_free(font);
    pango_layout_set_text(layout.get(), line.data(), static_cast<int>(line.size()));
    return layout;
}

// The logical width, which includes the space beside the letters, and not just the inked part.
double widthOf(PangoLayout* layout) {
    int width = 0;
    pango_layout_get_size(layout, &width, nullptr);
    return pango_units_to_double(width);
}

} // namespace

void Canvas::trace(const Path& path) {
    cairo_new_path(cairo_);
    for (const Path::Contour& contour : path.contours()) {
        // Drops the current point, so that the first `cairo_line_to` starts this contour instead
        // of joining it to the one before.
        cairo_new_sub_path(cairo_);
        for (const Point point : contour.points) cairo_line_to(cairo_, point.x, point.y);
        if (contour.isClosed) cairo_close_path(cairo_);
    }
    // With several contours, even-odd lets an inner one cut a hole whichever way it runs. A single
    // contour uses winding, so that it stays filled where it overlaps itself in the same
    // direction.
    cairo_set_fill_rule(cairo_, path.contours().size() > 1 ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
}

void Canvas::use(const Paint& paint) {
    if (paint.kind == Paint::Kind::flat) {
        const Color color = paint.stops.front();
        cairo_set_source_rgba(cairo_, color.red, color.green, color.blue, color.alpha);
        return;
    }
    cairo_pattern_t* gradient = nullptr;
    if (paint.kind == Paint::Kind::linear) {
        gradient = cairo_pattern_create_linear(paint.from.x, paint.from.y, paint.to.x, paint.to.y);
    } else {
        cairo_matrix_t toUnitCircle;
        // The pattern matrix leads from the canvas to the pattern, where the ellipse is the unit
        // circle about the origin. The translation, though set last, is applied first: in an
        // ellipse 40 wide, a point 20 to the right of the centre lands on 1. The focus must pass
        // through the same matrix.
        cairo_matrix_init_scale(&toUnitCircle, 2 / paint.size.width, 2 / paint.size.height);
        cairo_matrix_translate(&toUnitCircle, -paint.to.x, -paint.to.y);
        Point focus = paint.from;
        cairo_matrix_transform_point(&toUnitCircle, &focus.x, &focus.y);
        gradient = cairo_pattern_create_radial(focus.x, focus.y, 0, 0, 0, 1);
        cairo_pattern_set_matrix(gradient, &toUnitCircle);
    }
    double index = 0;
    for (const Color color : paint.stops) {
        // Three colours land on 0, 0.5 and 1. A gradient needs at least two, as one would divide
        // zero by zero.
        cairo_pattern_add_color_stop_rgba(gradient, index++ / static_cast<double>(paint.stops.size() - 1),
                                          color.red, color.green, color.blue, color.alpha);
    }
    cairo_set_source(cairo_, gradient);
    // The context holds its own reference by now.
    cairo_pattern_destroy(gradient);
}

void Canvas::fill(const Path& path, const Paint& paint) {
    trace(path);
    use(paint);
    cairo_fill(cairo_);
}

void Canvas::stroke(const Path& path, const Paint& paint, double width, Ends ends) {
    trace(path);
    use(paint);
    cairo_set_line_width(cairo_, width);
    cairo_set_line_join(cairo_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo_, ends == Ends::round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_stroke(cairo_);
}

void Canvas::dashed(const Path& path, const Paint& paint, double width, double dash, double gap, double offset) {
    const std::array pattern{dash, gap};
    const double period = dash + gap;
    // Brings the offset into one period, also when it is negative: with a dash of 3 and a gap of
    // 2, -1 becomes 4, which is the same place in the pattern.
    cairo_set_dash(cairo_, pattern.data(), pattern.size(), offset - period * std::floor(offset / period));
    stroke(path, paint, width);
    // Dashes stay set in the context, so later strokes would be dashed too.
    cairo_set_dash(cairo_, nullptr, 0, 0);
}

void Canvas::shape(const Path& path, const Paint& paint, Color outline, double width) {
    fill(path, paint);
    stroke(path, outline, width);
}

void Canvas::rope(const Path& path, Color color, double width) {
    // The outline takes a fifth of the width on either side, but at most 0.7: a rope of width 2
    // gets 0.4, one of width 10 gets 0.7.
    const double edge = std::min(0.7, width * 0.2);
    stroke(path, darker(color), width);
    stroke(path, color, width - 2 * edge);
    stroke(path.moved(Point{-0.08, -0.1} * width), sheer(lighter(color, 0.6), 0.6), width * 0.2);
}

void Canvas::glow(const Path& path, Color color, double reach) {
    constexpr int layers = 10;
    // The widest and faintest layer comes first. Layer 10 is 2 * `reach` wide with an alpha of 0.3
    // / 11, layer 1 a tenth as wide with 0.15, and as they overlap the light gathers towards the
    // path.
    for (int i = layers; i > 0; --i) stroke(path, sheer(color, 0.3 / (i + 1)), 2 * reach * i / layers);
}

void Canvas::shadow(const Path& path, double depth) {
    const Path lowered = path.moved({0, depth / 2});
    glow(lowered, hex(0x05101C, 0.3), depth * 0.8);
    fill(lowered, hex(0x05101C, 0.2));
}

void Canvas::erase(const Path& path) {
    // This operator empties what the path covers whatever the paint, so the black below is never
    // seen. Cairo's default must come back afterwards, or later drawing would erase as well.
    cairo_set_operator(cairo_, CAIRO_OPERATOR_CLEAR);
    fill(path, black);
    cairo_set_operator(cairo_, CAIRO_OPERATOR_OVER);
}

void Canvas::text(std::string_view line, Point place, const Lettering& lettering) {
    constexpr double capitalHeight = 0.711 * layoutSize;
    const auto layout = layOut(line, lettering.isBold);
    const auto scope = at(place, 0, lettering.size / layoutSize);
    cairo_new_path(cairo_);
    // Sets the left end of the baseline, in layout units. At size 20 the scale is 0.1, so the
    // baseline lies 7.11 below `place`, half the height of a capital.
    cairo_move_to(cairo_, -widthOf(layout.get()) * lettering.align, capitalHeight / 2);
    pango_cairo_layout_line_path(cairo_, pango_layout_get_line_readonly(layout.get(), 0));
    // The text does not pass through `trace`, whose last fill rule would otherwise still hold and
    // could cut holes where letters overlap.
    cairo_set_fill_rule(cairo_, CAIRO_FILL_RULE_WINDING);
    use(lettering.color);
    cairo_fill(cairo_);
}

double Canvas::textWidth(std::string_view line, const Lettering& lettering) {
    return widthOf(layOut(line, lettering.isBold).get()) * lettering.size / layoutSize;
}

void Canvas::figure(std::string_view name, Rect box, std::string_view css) {
    const std::string file = figures_ + "/" + std::string(name) + ".svg";
    GError* error = nullptr;
    const GObjectPtr<RsvgHandle> svg(rsvg_handle_new_from_file(file.c_str(), &error), g_object_unref);

    // The SVG renderer cannot draw mirrored or turned, so it draws upright, oversized, into a bitmap of its own.
    Point unit{1, 0};
    cairo_user_to_device_distance(cairo_, &unit.x, &unit.y);
    // The transformed unit vector gives the pixels to a unit under the current transform, and the
    // bitmap gets twice as many. At 3 pixels to a unit, a box 10 wide is drawn 60 wide.
    const double density = 2 * length(unit);
    const RsvgRectangle viewport{0, 0, box.width() * density, box.height() * density};
    cairo_surface_t* bitmap = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(viewport.width) + 1,
                                                         static_cast<int>(viewport.height) + 1);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> upright(cairo_create(bitmap), cairo_destroy);
    // The context keeps the bitmap alive from here on.
    cairo_surface_destroy(bitmap);
    // Evaluation stops at the first step that fails, so `error` comes from that step.
    if (!svg ||
        !rsvg_handle_set_stylesheet(svg.get(), reinterpret_cast<const guint8*>(css.data()), css.size(), &error) ||
        !rsvg_handle_render_document(svg.get(), upright.get(), &viewport, &error)) {
        throw std::runtime_error(file + ": " + error->message);
    }
    const auto scope = at({box.left, box.top}, 0, 1 / density);
    cairo_set_source_surface(cairo_, cairo_get_target(upright.get()), 0, 0);
    cairo_paint(cairo_);
}

Canvas::Scope::~Scope() {
    if (groupAlpha_ == notAGroup) {
        cairo_restore(cairo_);
    } else {
        // Popping a group also restores the state that pushing it saved, so this branch needs no
        // `cairo_restore`.
        cairo_pop_group_to_source(cairo_);
        cairo_paint_with_alpha(cairo_, groupAlpha_);
    }
}

// Points are scaled first, then turned, then moved, so `place` is in the units of the surrounding
// scope. With y downward, positive degrees turn clockwise.
Canvas::Scope Canvas::at(Point place, double degrees, Point scale) {
    cairo_save(cairo_);
    cairo_translate(cairo_, place.x, place.y);
    cairo_rotate(cairo_, degrees * std::numbers::pi / 180);
    cairo_scale(cairo_, scale.x, scale.y);
    return {cairo_, notAGroup};
}

// The new clip narrows one that is already in force, and follows the fill rule that `trace` chose.
Canvas::Scope Canvas::clippedTo(const Path& path) {
    cairo_save(cairo_);
    trace(path);
    cairo_clip(cairo_);
    return {cairo_, notAGroup};
}

Canvas::Scope Canvas::sheet(double alpha) {
    // Drawing now goes to a transparent surface of its own, so overlapping shapes fade once,
    // together, when the scope ends.
    cairo_push_group(cairo_);
    return {cairo_, alpha};
}

} // namespace sporivex::art
