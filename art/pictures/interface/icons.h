#pragma once

// The controls, each drawn about the origin, so that the instructions can show the very same things.

#include "studio/canvas.h"

namespace sporivex::art {

enum class ArrowKey : unsigned char { previous, next, end };
enum class MenuEntry : unsigned char { restart, info, exit };

void arrowKey(Canvas& c, ArrowKey key, Size size);
/// The previous key, with a face that lets a picture beneath it show through.
void seeThroughKey(Canvas& c, Size size);
void menuKey(Canvas& c);
void menuIcon(Canvas& c, MenuEntry entry);
/// A pointing hand with its fingertip at the origin.
void hand(Canvas& c);
/// The dark stage that every lesson plays on, in the page's own units.
void stageBackdrop(Canvas& c);
/// Out-of-focus cells, as under a microscope; each is a centre and a radius.
void driftingCells(Canvas& c, Color color, std::initializer_list<std::pair<Point, double>> cells);
/// A cell in late anaphase, 200 × 124.
void dividingCell(Canvas& c);

} // namespace sporivex::art
