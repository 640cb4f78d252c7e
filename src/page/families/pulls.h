#pragma once

#include "page/families/carry.h"

namespace sporivex {

/// Judges how far the finger has gone sideways since the press; rightward is positive.
using Threshold = std::function<bool(double dx)>;

/// More than `distance`; exactly that much is not enough.
Threshold rightwardBy(double distance);
Threshold leftwardBy(double distance);
Threshold sidewaysBy(double distance);

/// Something to pull past a threshold.
struct Pull {
    Node& handle;
    Threshold threshold;
    /// How the handle itself goes with the finger. It jumps home after a short pull.
    Axis follows = Axis::none;
    /// What else the student sees at each move.
    std::function<Script(double dx)> feedback;
    Script pressed;
    Script passed;
    Script fellShort;
    /// Where the pulled thing heads for, in the handle's parent's frame. On a grip that two pulls share,
    /// the finger's first moves choose the pull whose aim they head for.
    Point aim;
};

/// Two pulls that start from one thing on the screen, given by their places in the list of pulls.
using SharedGrip = std::pair<std::size_t, std::size_t>;

/// A pull that slides the mask off some fibers, so that they seem to grow.
struct Reveal {
    Node& handle;
    Nodes fibers;
    /// The mask offset x at rest, to which a short pull returns.
    double rest = 0;
    /// The mask offset x for a drag; nothing leaves it as it is.
    std::function<std::optional<double>(double dx)> offset;
    Threshold threshold;
    Axis follows = Axis::x;
    Script passed;
    Point aim;

    operator Pull() const;
};

enum class Way : std::uint8_t { leftward, rightward };

/// The usual reveal: the fibers grow from a stub as far as the finger has gone their way.
struct Grow {
    Node& handle;
    Nodes fibers;
    Way way = Way::rightward;
    /// The pull must be longer than this.
    double distance = 0;
    /// The mask offset x that leaves the stub. A pull takes it further from 0, by `pace` for each unit.
    double rest = 0;
    double pace = 1;
    Axis follows = Axis::x;
    Script passed;
    Point aim;

    operator Pull() const;
};

/// The pull-past-threshold pages: done when every handle has been released past its threshold.
class PullTask : public Task {
public:
    /// The handles of a shared grip act as one: a press on either, or between them, waits for the finger's
    /// first moves to choose which pull it is.
    PullTask(TouchPage& page, std::vector<Pull> pulls, Script closing, const std::vector<SharedGrip>& shared = {});

    void press(const Touch& touch) override;
    void drag(const Touch& touch) override;
    void release(const Touch& touch) override;

private:
    struct Grip {
        Node* area;
        std::vector<std::size_t> pulls;
    };
    /// Null until the finger has chosen, on a shared grip.
    const Pull* pullOf(const Node& target) const;
    void choose(const Touch& touch);

    std::vector<Pull> pulls_;
    std::vector<bool> isPassed_;
    std::vector<Grip> grips_;
    const Pull* held_ = nullptr;
    std::size_t passed_ = 0;
    Script closing_;
    Carry carry_{page_};
};

} // namespace sporivex
