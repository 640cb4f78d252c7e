#pragma once

#include "platform/node.h"

namespace sporivex::probe {

/// A picture, text or shape as it stands on the screen, with all its ancestors applied.
struct Sighting {
    std::string file;
    std::optional<std::string> text;
    std::string shape;
    std::string name;
    Point centre;
    /// Along its own axes.
    Size size;
    double rotation = 0;
    double alpha = 1;

    friend bool operator==(const Sighting&, const Sighting&) = default;
};

/// Everything under `root` in drawing order, hidden things too.
std::vector<Sighting> sightings(const Node* root);

} // namespace sporivex::probe
