#pragma once

// What site/app.js gives the module. Strings go across as pointers to text that ends in a zero.

#define FROM_BROWSER(name) __attribute__((import_module("browser"), import_name(#name))) name

namespace sporivex::browser {

void FROM_BROWSER(log)(const char* line);
double FROM_BROWSER(secondsSinceEpoch)();

double FROM_BROWSER(textWidth)(const char* line, bool isBold, double size);
/// `axis` is 0 for the width and 1 for the height; zero when the picture is missing.
double FROM_BROWSER(pictureExtent)(const char* path, int axis);
void FROM_BROWSER(preparePicture)(const char* path);
void FROM_BROWSER(useResolution)(const char* suffix, double factor);

/// Adds one item to the drawing in hand; site/painter.js names the numbers.
void FROM_BROWSER(addItem)(const char* content, const char* maskPicture, const double* numbers);
/// Each of these uses up the drawing in hand. `scale` is pixels to a unit of the screen.
void FROM_BROWSER(showDrawing)(double left, double top, double width, double height, double scale, double red,
                               double green, double blue);
void FROM_BROWSER(saveDrawing)(const char* fileName, double width, double height);

void FROM_BROWSER(loadSound)(const char* path);
void FROM_BROWSER(playSound)(const char* path);
void FROM_BROWSER(playStream)(const char* path, double volume, double fadeSeconds);
void FROM_BROWSER(fadeOutStream)(double seconds);
void FROM_BROWSER(releaseStream)();

void FROM_BROWSER(composeMail)(const char* recipient, const char* subject, const char* html,
                               const char* attachment);
void FROM_BROWSER(post)(const char* address, const char* form);
void FROM_BROWSER(quit)();

} // namespace sporivex::browser
