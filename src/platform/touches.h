#pragma once

#include "platform/node.h"

namespace sporivex {

/// Carries one finger at a time to the listeners of a display tree.
class TouchRouter {
public:
    explicit TouchRouter(Node& root) : root_(root) {}

    /// Takes one phase of one finger from the host; the position is on the logical screen.
    void feed(Phase phase, Point position, std::int64_t finger = 0);
    /// Ends the touch in progress, if any, as one that the system took away.
    void cancel();
    /// Gives every later phase of the present touch to one node.
    void setFocus(const Node& node) { focus_ = node.ref(); }
    bool hasFocus(const Node& node) const { return focus_.get() == &node; }
    /// The listening nodes that a finger at a point of the screen lands on, topmost first: those that a
    /// touch beginning there is offered to, in order.
    std::vector<NodeRef> listenersAt(Point position) const;

    /// While set, fingers are followed but nothing is delivered.
    bool isBlocked = false;

private:
    void deliver(Phase phase);

    Node& root_;
    NodeRef focus_;
    std::optional<std::int64_t> finger_;
    Point start_;
    Point position_;
};

} // namespace sporivex
