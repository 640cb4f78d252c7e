#pragma once

#include "studio/paint.h"
#include "studio/path.h"

#include <string>

struct _cairo;

namespace sporivex::art {

struct Lettering {
    double size = 12;
    Color color = white;
    /// Which part of the line stands on its point: 0 its left end, 0.5 its middle, 1 its right end.
    double align = 0.5;
    bool isBold = true;
};

enum class Ends : unsigned char { round, cut };

/// Where a picture is drawn: logical units, the origin at the centre of its box, y downward.
class Canvas {
public:
    Canvas(_cairo* cairo, Size size, std::string figureFolder)
        : cairo_(cairo), size_(size), figures_(std::move(figureFolder)) {}

    Size size() const { return size_; }
    /// The picture's box, less a margin on every side.
    Rect box(double margin = 0) const {
        return Rect::around({}, {size_.width - 2 * margin, size_.height - 2 * margin});
    }

    void fill(const Path& path, const Paint& paint);
    void stroke(const Path& path, const Paint& paint, double width, Ends ends = Ends::round);
    /// `offset` is how far into the pattern of a dash and a gap the path starts.
    void dashed(const Path& path, const Paint& paint, double width, double dash, double gap, double offset = 0);
    /// Filled, with an outline.
    void shape(const Path& path, const Paint& paint, Color outline, double width = 0.9);
    /// A rounded strand with an outline in a darker shade and a gleam along it.
    void rope(const Path& path, Color color, double width);
    /// Light that fades out over `reach` on both sides of the path.
    void glow(const Path& path, Color color, double reach);
    /// A soft shadow under a shape that is about to be drawn; needs a margin of about `depth` + 1.
    void shadow(const Path& path, double depth = 2);
    void erase(const Path& path);

    /// One line, with the middle of its capitals at the point's height.
    void text(std::string_view line, Point place, const Lettering& lettering = {});
    static double textWidth(std::string_view line, const Lettering& lettering);
    /// figures/`name`.svg, as large as fits in `box`. `css` may recolour or hide parts of it.
    void figure(std::string_view name, Rect box, std::string_view css = "");

    /// Holds a change to the canvas until it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        friend class Canvas;
        Scope(_cairo* cairo, double groupAlpha) : cairo_(cairo), groupAlpha_(groupAlpha) {}
        _cairo* cairo_;
        double groupAlpha_;
    };
    /// Moves the origin to `place`, turned and scaled.
    Scope at(Point place, double degrees = 0, double scale = 1) { return at(place, degrees, {scale, scale}); }
    Scope at(Point place, double degrees, Point scale);
    /// Draws in the coordinates of a page that shows this picture at `centre`, at that scale.
    Scope onPage(Point centre, double scale = 1) { return at(-centre / scale, 0, 1 / scale); }
    Scope clippedTo(const Path& path);
    /// What is drawn meanwhile is laid down as one sheet; `erase` reaches only that sheet.
    Scope sheet(double alpha = 1);

private:
    void trace(const Path& path);
    void use(const Paint& paint);

    _cairo* cairo_;
    Size size_;
    std::string figures_;
};

} // namespace sporivex::art
