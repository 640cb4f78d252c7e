#pragma once

// The parts of an animal cell. Outlines must run clockwise, as those of Path do.

#include "kit/palette.h"
#include "studio/canvas.h"

namespace sporivex::art {

void cytoplasm(Canvas& c, const Path& outline, double opacity = 1);
/// The two layers of the membrane, centred on the outline.
void membrane(Canvas& c, const Path& outline, double thickness = 4.5);
/// Cytoplasm in its membrane.
void cellBody(Canvas& c, const Path& outline, double opacity = 1, double thickness = 4.5);

struct EnvelopeStyle {
    double thickness = 3.6;
    int pores = 12;
    /// 1 is whole; less leaves ever shorter fragments with ever wider gaps.
    double wholeness = 1;
    Color color = palette::envelope;
};

void nucleoplasm(Canvas& c, const Path& outline, double opacity = 1);
/// The double membrane with its pores, centred on the outline and hollow.
void envelope(Canvas& c, const Path& outline, const EnvelopeStyle& style = {});
/// Nucleoplasm in its envelope.
void nucleus(Canvas& c, const Path& outline, const EnvelopeStyle& style = {});
void nucleolus(Canvas& c, Point centre, double radius);
/// The rim of the knot that `nucleolus` draws.
Path nucleolusOutline(Point centre, double radius);

// Each organelle is about `width` across before it is turned.
void mitochondrion(Canvas& c, Point centre, double width, double degrees = 0);
void golgi(Canvas& c, Point centre, double width, double degrees = 0);
void roughEr(Canvas& c, Point centre, double width, double degrees = 0);
/// Nearly twice as tall as it is wide.
void smoothEr(Canvas& c, Point centre, double width, double degrees = 0);
void vesicle(Canvas& c, Point centre, double radius, Color color = palette::golgi);

/// The head, `length` long, points along `degrees`; the tail follows `tail` from the neck.
void sperm(Canvas& c, Point head, double length, double degrees, const Path& tail);
/// An egg in its jelly coat, without a nucleus. The coat reaches a sixth beyond `radius`.
void eggCell(Canvas& c, Point centre, double radius);

} // namespace sporivex::art
