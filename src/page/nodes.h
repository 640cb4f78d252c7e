#pragma once

#include "platform/node.h"

#include <initializer_list>

namespace sporivex {

/// Some nodes that act alike. One node, or a braced list of nodes and other lists, converts to it.
class Nodes {
public:
    Nodes() = default;
    Nodes(Node& node);
    Nodes(std::initializer_list<Nodes> lists);

    Nodes& add(const Nodes& more);
    /// `count` nodes from `start` on, counted from 0.
    Nodes slice(std::size_t start, std::size_t count) const;
    Nodes afterFirst() const { return slice(1, size() - 1); }
    bool contains(const Node& node) const;

    /// Gives every node the pose, as a start state.
    Nodes posed(const Pose& pose) const;
    Nodes hidden() const { return posed({.alpha = 0}); }

    Node& operator[](std::size_t index) const { return nodes_.at(index); }
    Node& first() const { return (*this)[0]; }
    Node& last() const { return (*this)[size() - 1]; }
    std::size_t size() const { return nodes_.size(); }
    auto begin() const { return nodes_.begin(); }
    auto end() const { return nodes_.end(); }

private:
    std::vector<std::reference_wrapper<Node>> nodes_;
};

} // namespace sporivex
