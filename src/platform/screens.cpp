/*
 * Moves screens between their slots and the stage's root, fading them in and out. A change brings
 * the new screen on hidden and leaves the rest to an action in afterFade_, which runs when the
 * fade ends or when finishFade cuts it short. change, showOverlay and hideOverlay begin with
 * finishFade, so no two fades overlap.
 */
#include "platform/screens.h"

#include "platform/stage.h"

#include <utility>

namespace sporivex {

ScreenManager::~ScreenManager() {
    // Screens on the stage belong to the root, not to their slots, so they must be removed here.
    // Counting down keeps the indices still to come valid while the list shrinks.
    const auto& onStage = stage().root.children();
    for (std::size_t i = onStage.size(); i-- > 0;) {
        if (slots_.contains(onStage[i]->name)) onStage[i]->removeSelf();
    }
}

void ScreenManager::define(std::string_view name, Factory factory) {
    slots_[std::string(name)].factory = std::move(factory);
}

void ScreenManager::change(std::string_view name, Millis fade, const Parameters& parameters) {
    finishFade();
    if (overlay_) dropOverlay();
    Screen* leaving = current_;
    if (leaving) leaving->exit();
    // A screen on show has left its slot empty, so a return to the same name puts it back first;
    // otherwise bringOn would build a second one.
    if (leaving && leaving->name == name) takeOff(*std::exchange(leaving, nullptr));

    current_ = &bringOn(name);
    current_->willEnter(parameters);
    fadeTo(*current_, 1, fade, [this, leaving] {
        if (leaving) takeOff(*leaving);
        current_->enter();
    });
}

void ScreenManager::showOverlay(std::string_view name, Millis fade) {
    finishFade();
    if (overlay_) return;
    overlay_ = &bringOn(name);
    overlay_->willEnter({});
    current_->overlayBegan();
    fadeTo(*overlay_, 1, fade, [this] { overlay_->enter(); });
}

void ScreenManager::hideOverlay(Millis fade) {
    finishFade();
    if (overlay_) fadeTo(*overlay_, 0, fade, [this] { dropOverlay(); });
}

void ScreenManager::purgeOthers() {
    for (auto& [name, slot] : slots_) slot.offstage.reset();
}

std::string_view ScreenManager::currentName() const {
    return current_ ? std::string_view(current_->name) : std::string_view();
}

Screen& ScreenManager::bringOn(std::string_view name) {
    Slot& slot = slots_.at(std::string(name));
    if (!slot.offstage) slot.offstage = slot.factory();
    return static_cast<Screen&>(stage().root.insert(std::move(slot.offstage)).named(name).hidden());
}

void ScreenManager::takeOff(Screen& screen) {
    screen.left();
    slots_.at(screen.name).offstage = stage().root.take(screen);
}

void ScreenManager::fadeTo(Screen& screen, double alpha, Millis time, Action then) {
    stage().touches.isBlocked = true;
    // Sets the final alpha itself, since finishFade cancels the tween wherever it stands.
    afterFade_ = [&screen, alpha, then = std::move(then)] {
        screen.alpha = alpha;
        then();
    };
    if (time == 0ms) {
        finishFade();
    } else {
        fades_.tween(screen, {.to = {.alpha = alpha}, .time = time, .onComplete = [this] { finishFade(); }});
    }
}

void ScreenManager::finishFade() {
    fades_.cancelAll();
    stage().touches.isBlocked = false;
    // Emptied before the call, so that a screen whose enter starts another change does not run
    // this action twice.
    if (const Action then = std::exchange(afterFade_, nullptr)) then();
}

void ScreenManager::dropOverlay() {
    overlay_->exit();
    takeOff(*std::exchange(overlay_, nullptr));
    current_->overlayEnded();
}

} // namespace sporivex
