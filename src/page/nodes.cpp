/*
 * Keeps an ordered list of references to nodes it does not own, so the nodes must outlive the
 * list.
 */
#include "page/nodes.h"

namespace sporivex {

Nodes::Nodes(Node& node) : nodes_{node} {}

Nodes::Nodes(std::initializer_list<Nodes> lists) {
    for (const Nodes& list : lists) add(list);
}

Nodes& Nodes::add(const Nodes& more) {
    nodes_.insert(nodes_.end(), more.begin(), more.end());
    return *this;
}

Nodes Nodes::slice(std::size_t start, std::size_t count) const {
    Nodes part;
    // An index past the end throws. For afterFirst() on an empty list the count wraps round, start
    // + count comes to 0, and the result is empty.
    for (std::size_t i = start; i < start + count; ++i) part.add((*this)[i]);
    return part;
}

bool Nodes::contains(const Node& node) const {
    return std::any_of(begin(), end(), [&](const Node& member) { return &member == &node; });
}

Nodes Nodes::posed(const Pose& pose) const {
    for (Node& node : nodes_) node.posed(pose);
    return *this;
}

} // namespace sporivex
