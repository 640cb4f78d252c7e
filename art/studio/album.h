#pragma once

#include "studio/canvas.h"

namespace sporivex::art {

using Drawing = std::function<void(Canvas&)>;

/// The box of a picture that pages give by its source size.
constexpr Size quarter(double sourceWidth, double sourceHeight) { return {sourceWidth / 4, sourceHeight / 4}; }

/// One picture to be written.
struct Plate {
    /// From the resource root, without ".png".
    std::string path;
    Size size;
    /// Pixels to a unit at the lowest resolution.
    double density = 1;
    Drawing drawing;
};

/// Some pictures of one folder. A source file adds them by defining one of these:
/// `const Album cells("class/img_0_1/", [](Album& album) { album.add(…); });`
class Album {
public:
    Album(std::string folder, void (*fill)(Album&));

    /// `largestScale` is for a picture that some page shows larger than `size`.
    void add(const std::string& name, Size size, Drawing drawing, double largestScale = 1);

    /// The pictures of every album, by path. Throws when two have the same one.
    static std::vector<Plate> allPlates();

private:
    std::string folder_;
    void (*fill_)(Album&);
    std::vector<Plate> plates_;
};

} // namespace sporivex::art
