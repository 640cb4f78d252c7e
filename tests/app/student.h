#pragma once

#include "probe/run.h"
#include "probe/sighting.h"
#include "walkthroughs/walkthrough.h"

#include <gmock/gmock.h>

namespace sporivex::probe {

/// What a page's narration or right answer asks for, on the device that is running.
Gestures narratedGestures(std::string_view page);

/// Uses the whole app by touch alone, finding its controls by looking at the screen.
class Student : public AppRun {
public:
    using AppRun::AppRun;

    /// The topmost control of that name, whether or not it shows.
    Sighting control(std::string_view name) const;
    bool isLit(std::string_view name) const { return control(name).alpha == 1; }
    bool sees(std::string_view text) const;

    void tapControl(std::string_view name) { execute(tap(control(name).centre)); }
    /// Taps a control and waits for the screen or page that it leads to.
    void use(std::string_view name);
    /// Opens the pop-out menu and taps one of its entries.
    void tapMenuEntry(std::string_view name);
    /// From the topic menu into a player.
    void open(int topic, Section section, bool takesBreak = true);

    /// Follows a page's walkthrough up to the moment it ends.
    void finish(std::string_view page);
    /// From a page that has just ended to the next one.
    void turnPage(Section section);
    /// From the first page of a section until its last has ended.
    void finishSection(Section section);

    /// The console lines since the last call.
    std::vector<std::string> console();
    std::ptrdiff_t timesHeard(std::string_view sound) const;
};

} // namespace sporivex::probe
