/*
 * Gives controls their pressed look and runs their actions. The listeners all lead to one touch
 * method, which remembers a single pressed control: a press shows it, takes the focus and clicks,
 * and a release restores it before the action runs.
 */
#include "app/controls.h"

#include "globals/sound.h"
#include "platform/stage.h"

#include <utility>

namespace sporivex {

Feedback shrinksTo(double scale) {
    return [scale](Node& control, bool isPressed) { control.scale = Point{1, 1} * (isPressed ? scale : 1); };
}

Feedback uncovers() {
    return [](Node& control, bool isPressed) { control.alpha = isPressed ? 0 : 1; };
}

Feedback givesWayTo(Node& pressedPicture, double pressedAlpha) {
    return [&pressedPicture, pressedAlpha](Node& control, bool isPressed) {
        control.alpha = isPressed ? pressedAlpha : 1;
        pressedPicture.alpha = isPressed ? 1 : 0;
    };
}

Feedback turnsGrey() {
    return [](Node& control, bool isPressed) { control.fill = Color::grey(isPressed ? 0.75 : 1); };
}

// Call this before attach: the listeners keep references to entries of controls_, and a later
// push_back may move those entries.
void Controls::add(Node& node, std::string_view name, Feedback feedback, Action action) {
    controls_.push_back({node.named(name), std::move(feedback), std::move(action)});
}

void Controls::attach() {
    isBusy = false;
    for (const Control& control : controls_) {
        control.node.listen([this, &control](const Touch& event) {
            if (!isBusy) touch(control, event);
            return true;
        });
    }
}

void Controls::detach() {
    isBusy = true;
    undoPress();
    for (const Control& control : controls_) control.node.stopListening();
}

void Controls::touch(const Control& control, const Touch& touch) {
    if (touch.phase == Phase::began) {
        undoPress();
        stage().touches.setFocus(control.node);
        pressed_ = &control;
        control.feedback(control.node, true);
        G_audioPlay(sndClick);
    } else if (touch.isRelease() && (pressed_ == &control || actOn_ == ActOn::anyRelease)) {
        // Under anyRelease this is reached even when pressed_ is null or another control, so the
        // look that is undone may not be this control's.
        undoPress();
        control.action();
    }
}

void Controls::undoPress() {
    // The exchange clears pressed_ as it reads it, so a second call does nothing.
    if (const Control* control = std::exchange(pressed_, nullptr)) control->feedback(control->node, false);
}

} // namespace sporivex
