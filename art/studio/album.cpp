/*
 * Each album enters itself in one shared list as it is constructed, and `allPlates` later fills a
 * copy of every listed album and returns their plates as one sorted list.
 */
#include "studio/album.h"

#include <stdexcept>

namespace sporivex::art {
namespace {

// A static inside a function exists from its first use, so albums of any file can register
// whatever order the files are initialised in.
std::vector<const Album*>& shelf() {
    static std::vector<const Album*> albums;
    return albums;
}

} // namespace

Album::Album(std::string folder, void (*fill)(Album&)) : folder_(std::move(folder)), fill_(fill) {
    shelf().push_back(this);
}

void Album::add(const std::string& name, Size size, Drawing drawing, double largestScale) {
    plates_.push_back({folder_ + name, size, largestScale, std::move(drawing)});
}

std::vector<Plate> Album::allPlates() {
    // Albums are filled only now, so that their drawings may use constants of any other file.
    std::vector<Plate> plates;
    for (const Album* shelved : shelf()) {
        // Filling a copy leaves the listed album empty, so another call does not collect its
        // plates twice. Copying does not register.
        Album album = *shelved;
        album.fill_(album);
        plates.insert(plates.end(), album.plates_.begin(), album.plates_.end());
    }
    std::sort(plates.begin(), plates.end(), [](const Plate& a, const Plate& b) { return a.path < b.path; });
    const auto twice = std::adjacent_find(plates.begin(), plates.end(),
                                          [](const Plate& a, const Plate& b) { return a.path == b.path; });
    if (twice != plates.end()) throw std::logic_error(twice->path + " is drawn twice");
    return plates;
}

} // namespace sporivex::art
