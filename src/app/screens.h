#pragma once

#include "app/settings.h"
#include "platform/screens.h"

namespace sporivex {

/// What every screen may reach.
struct Shell {
    Settings settings;
    ScreenManager screens;
};

/// The topic menu and the activity menu.
std::unique_ptr<Screen> scTopic(Shell& shell);
std::unique_ptr<Screen> scMenu(Shell& shell);
/// The spaced-learning prompt and break.
std::unique_ptr<Screen> scSpaced(Shell& shell);
std::unique_ptr<Screen> scPause(Shell& shell);
/// The three page players, and the instructions they show over themselves.
std::unique_ptr<Screen> scLearn(Shell& shell);
std::unique_ptr<Screen> scInteract(Shell& shell);
std::unique_ptr<Screen> scTest(Shell& shell);
std::unique_ptr<Screen> scInfo(Shell& shell);
/// Takes the parameter "result".
std::unique_ptr<Screen> scScore(Shell& shell);

/// Writes the picture for the result mail, "Icon.png", into the documents folder. Always true.
bool G_saveIcon();

} // namespace sporivex
