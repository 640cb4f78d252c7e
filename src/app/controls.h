#pragma once

#include "platform/timeline.h"

namespace sporivex {

/// Shows a control as pressed, or as at rest again.
using Feedback = std::function<void(Node& control, bool isPressed)>;

Feedback shrinksTo(double scale);
/// The control vanishes, so that the pressed picture beneath it shows.
Feedback uncovers();
/// The control goes to `pressedAlpha` and a pressed picture that was hidden appears.
Feedback givesWayTo(Node& pressedPicture, double pressedAlpha);
Feedback turnsGrey();

/// The buttons of one screen and the one touch handler they share.
class Controls {
public:
    /// Whether a release acts only on the control that took the press.
    enum class ActOn : std::uint8_t { ownPress, anyRelease };

    explicit Controls(ActOn actOn) : actOn_(actOn) {}

    void add(Node& node, std::string_view name, Feedback feedback, Action action);
    /// Starts listening, and clears the busy flag.
    void attach();
    /// Stops listening, and sets the busy flag.
    void detach();

    /// While set, every touch is dropped.
    bool isBusy = true;

private:
    struct Control {
        Node& node;
        Feedback feedback;
        Action action;
    };

    void touch(const Control& control, const Touch& touch);
    void undoPress();

    ActOn actOn_;
    std::vector<Control> controls_;
    const Control* pressed_ = nullptr;
};

} // namespace sporivex
