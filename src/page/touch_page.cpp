/*
 * Routes touches on a page's targets to its task. `arm` makes nodes listen, `touch` filters by
 * finished flag, focus and retired targets, and `retire` and `finish` narrow what still gets
 * through. Pausing takes the listeners away, and resuming restores them from `targets_`.
 */
#include "page/touch_page.h"

#include "platform/stage.h"

#include <array>
#include <cstdio>

namespace sporivex {

void TouchPage::pause() {
    for (Node* target : targets_) target->stopListening();
    // Runs after the listeners are gone: dropping these targets from the list keeps `resume` from
    // arming them again.
    std::erase_if(targets_, [this](const Node* target) { return lapsing_.contains(*target); });
}

void TouchPage::resume() {
    for (Node* target : targets_) listenTo(*target);
}

void TouchPage::arm(const Nodes& targets) {
    for (Node& target : targets) {
        targets_.push_back(&target);
        listenTo(target);
    }
}

// Swallowing targets keep their listener and are only marked inert, so `touch` still takes the
// event but the task hears nothing. `staysLive` changes nothing.
void TouchPage::retire(const Nodes& targets, Used how) {
    if (how == Used::swallowsTouches || how == Used::swallowsUntilPaused) inert_.add(targets);
    if (how == Used::swallowsUntilPaused) lapsing_.add(targets);
    if (how != Used::letsTouchesThrough) return;
    for (Node& target : targets) {
        std::erase(targets_, &target);
        target.stopListening();
    }
}

void TouchPage::finish(const Script& closing) {
    // Set before the script runs, since a closing that is over at once ends the page within `run`.
    isFinished_ = true;
    run(thenEnd(closing));
}

void TouchPage::endFunc() {
    isFinished_ = true;
    Page::endFunc();
}

void TouchPage::listenTo(Node& target) {
    target.listen([this](const Touch& event) { return touch(event); });
}

bool TouchPage::touch(const Touch& touch) {
    if (isFinished_) return true;
    if (touch.phase == Phase::began) stage().touches.setFocus(touch.target);
    if (!stage().touches.hasFocus(touch.target)) return true;

    // Comes before the inert check, so releases on retired targets are traced too.
    if (touch.isRelease() && trace_) trace_(touch);
    if (inert_.contains(touch.target)) return true;
    if (touch.phase == Phase::began) {
        task_->press(touch);
    } else if (touch.phase == Phase::moved) {
        task_->drag(touch);
    } else {
        task_->release(touch);
    }
    return true;
}

void printNumbers(std::initializer_list<double> numbers) {
    std::string line;
    for (const double number : numbers) {
        std::array<char, 32> digits{};
        std::snprintf(digits.data(), digits.size(), "%.10g", number);
        if (!line.empty()) line += '\t';
        line += digits.data();
    }
    printLine(line);
}

void printLine(std::string_view line) { stage().host.log(line); }

} // namespace sporivex
