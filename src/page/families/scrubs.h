#pragma once

#include "page/families/carry.h"

namespace sporivex {

enum class Direction : std::uint8_t { left, right, up, down };

/// A handle, and the way it must be dragged.
struct Grip {
    Node& handle;
    Direction direction;
};

/// What shows once the finger has gone more than `beyond` in its grip's direction.
struct Band {
    double beyond = 0;
    Script shows;
    /// A picture between two frames rather than a frame: a run that steps forward passes it by without taking a
    /// step, so it shows only where the finger stops short of the next frame.
    bool isInBetween = false;
};

/// One run of frames that a drag steps through.
struct Scrub {
    /// Any one of them drives the frames.
    std::vector<Grip> grips;
    /// Nearest first.
    std::vector<Band> bands;
    /// The run is complete while this is fully shown.
    Node& lastFrame;
    /// Each move advances one frame at most, and never goes back. Otherwise a move shows the band it is in.
    bool onlyStepsForward = false;
    bool handleFollows = true;
    /// Run at a move that reaches no band, and at a release that does not finish the page.
    Script beforeFirstBand;
    Script fellShort;
    /// Keeps `hintDistance` to the right of the handle, and goes home with it.
    Node* hint = nullptr;
    double hintDistance = 0;
};

/// Shows one frame of a run and hides the others.
Script showAlone(const Nodes& frame, const Nodes& allFrames);

/// The drag-to-scrub page: done at a release while every run shows its last frame. After any other
/// release the handle goes home.
class ScrubTask : public Task {
public:
    ScrubTask(TouchPage& page, std::vector<Scrub> scrubs, Script closing);

    void press(const Touch& touch) override;
    void drag(const Touch& touch) override;
    void release(const Touch& touch) override;

private:
    std::vector<Scrub> scrubs_;
    std::vector<std::size_t> bandsPassed_;
    std::size_t held_ = 0;
    Direction direction_ = Direction::right;
    Script closing_;
    Carry carry_{page_};
};

} // namespace sporivex
