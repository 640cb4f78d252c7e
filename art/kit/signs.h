#pragma once

// Labels, arrows, tiles and buttons: everything that is read rather than looked at.

#include "kit/palette.h"
#include "studio/canvas.h"

namespace sporivex::art {

/// Dark words on a white pill; a "\n" starts a second line. Answers the pill's box.
Rect pill(Canvas& c, std::string_view words, Point centre, double size = 11, Color paper = white);
/// The same pill laid over a busy picture, on a soft shadow and a pale margin: lines that run beneath it stop short
/// of its edge, so that it reads as lying on top of them.
Rect backedPill(Canvas& c, std::string_view words, Point centre, double size = 11);
/// A line that ends in a dot on the part it names, readable on light and on dark.
void leader(Canvas& c, Point from, Point part);
/// A pill with a leader to each of the parts.
void label(Canvas& c, std::string_view words, Point centre, const Points& parts, double size = 11);
/// A pill that fills the picture, for the student to drag; a "\n" starts a second line.
void dragLabel(Canvas& c, std::string_view words, double size = 14);
/// A place where something is to be dropped.
void blank(Canvas& c, const Path& outline);
/// A dark panel to set one candidate or detail apart.
void card(Canvas& c, Rect box, double cornerRadius = 10);
/// A gold outline with a glow about 4 units wide.
void highlight(Canvas& c, const Path& outline, Color color = palette::gold);

/// Along `shaft`, with its tip at the end.
void arrow(Canvas& c, const Path& shaft, double width = 7, Color color = palette::gold);
/// A brace from one point to another, its point `depth` to the right of travel.
void brace(Canvas& c, Point from, Point to, double depth, Color color = white, double width = 1.5);

enum class Sex : unsigned char { female, male };
/// "Female" or "Mother" and the like, on a pill with the sign of that sex.
void sexLabel(Canvas& c, Sex sex, std::string_view words, Point centre, double size = 11);

/// A tile of a stage column that fills the picture; long words run upward.
void tile(Canvas& c, std::string_view words, bool isLit, double size);
/// The face of a gold button.
void buttonFace(Canvas& c, const Path& outline, bool isPressed = false);

} // namespace sporivex::art
