#pragma once

#include "page/touch_page.h"

namespace sporivex {

/// Which ways a dragged thing follows the finger.
enum class Axis : std::uint8_t { none, x, y, both };

/// What the finger holds: the one place where things follow a drag and find their way home.
class Carry {
public:
    explicit Carry(TouchPage& page) : page_(page) {}

    /// Home is where the nodes stand now, once a glide that is under way has been finished.
    void pickUp(const Nodes& nodes);
    /// The finger's displacement is applied as it is, in the frame of each node's parent.
    void follow(const Touch& touch, Axis axis);
    /// A time of zero is a jump.
    void sendHome(Millis glide = 0ms);

private:
    struct Held {
        Node* node;
        Point home;
    };

    TouchPage& page_;
    std::vector<Held> held_;
};

} // namespace sporivex
