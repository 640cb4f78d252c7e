#pragma once

// What the small cells of both tests are made of.

#include "kit/spindle.h"

namespace sporivex::art::questions {

/// Two poles, `reach` to the left and the right of the origin.
struct Spindle {
    double reach = 0;
    /// Of each aster.
    Size aster;

    Point pole(double side) const { return {side * reach, 0}; }
    /// One of the polar microtubules of a pole; it runs level at `y` until it is well past the middle.
    Path polarFiber(double side, double y) const;
    /// `count` from each pole, `gap` apart, overlapping in the middle.
    void polarFibers(Canvas& c, int count, double gap) const;
    /// The middle of the kinetochore microtubules from the pole on that side to a chromosome.
    Path tether(double side, Point kinetochore, double bowedBy = 0) const;
    void kinetochoreFibers(Canvas& c, double side, Point kinetochore) const;
    /// They keep clear of the other fibers, so that each kind can be told apart.
    std::vector<Path> astralFibers(double side) const;
    /// Both centrosomes in their asters.
    void poles(Canvas& c) const;
};

/// The spine of a chromatid whose centromere, `waist` along it, is being pulled to the pole on that
/// side. The arms trail by `sweep`, from 0 for not at all to nearly 1.
Path trailingSpine(Point centromere, double length, double waist, double side, double sweep);

} // namespace sporivex::art::questions
