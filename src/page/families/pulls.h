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
};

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

    operator Pull() const;
};

/// The pull-past-threshold pages: done when every handle has been released past its threshold.
class PullTask : public Task {
public:
    PullTask(TouchPage& page, std::vector<Pull> pulls, Script closing);

    void press(const Touch& touch) override;
    void drag(const Touch& touch) override;
    void release(const Touch& touch) override;

private:
    const Pull& pullOf(const Node& handle) const;

    std::vector<Pull> pulls_;
    std::size_t passed_ = 0;
    Script closing_;
    Carry carry_{page_};
};

} // namespace sporivex
