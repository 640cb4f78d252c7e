#pragma once

#include "platform/timeline.h"

#include <map>

namespace sporivex {

using Parameters = std::map<std::string, std::string, std::less<>>;

/// A screen builds what it shows in its constructor and is kept between visits until it is purged.
class Screen : public Group {
public:
    /// Before the screen fades in.
    virtual void willEnter(const Parameters& /*parameters*/) {}
    /// When it has faded in.
    virtual void enter() {}
    /// When it is left.
    virtual void exit() {}
    /// After its exit, once it is out of sight (the next screen has faded in over it), before that screen enters.
    virtual void left() {}
    virtual void overlayBegan() {}
    virtual void overlayEnded() {}
};

/// Shows one named screen at a time, and at most one overlay over it. No touch passes during a fade.
class ScreenManager {
public:
    using Factory = std::function<std::unique_ptr<Screen>()>;

    ScreenManager() = default;
    ScreenManager(const ScreenManager&) = delete;
    ScreenManager& operator=(const ScreenManager&) = delete;
    ~ScreenManager();

    void define(std::string_view name, Factory factory);

    void change(std::string_view name, Millis fade = 0ms, const Parameters& parameters = {});
    void showOverlay(std::string_view name, Millis fade);
    void hideOverlay(Millis fade);
    /// Destroys every screen that is not showing; each is made afresh on its next visit.
    void purgeOthers();

    /// The name of the screen that shows or is fading in.
    std::string_view currentName() const;

private:
    struct Slot {
        Factory factory;
        std::unique_ptr<Node> offstage;
    };

    Screen& bringOn(std::string_view name);
    void takeOff(Screen& screen);
    void fadeTo(Screen& screen, double alpha, Millis time, Action then);
    void finishFade();
    void dropOverlay();

    std::map<std::string, Slot, std::less<>> slots_;
    Screen* current_ = nullptr;
    Screen* overlay_ = nullptr;
    Action afterFade_;
    Scheduler fades_;
};

} // namespace sporivex
