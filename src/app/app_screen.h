#pragma once

#include "app/controls.h"
#include "app/screens.h"
#include "page/layer.h"

namespace sporivex {

/// Text on the light background of the menus.
inline constexpr Color inkColor{0.063, 0.157, 0.247};

/// What the nine screens share: controls that listen from enter to exit, and the way out.
class AppScreen : public Screen {
public:
    AppScreen(Shell& shell, Controls::ActOn actOn) : shell_(shell), controls_(actOn) {}

    void enter() override { controls_.attach(); }
    void exit() override;

protected:
    /// A picture that covers the whole of any screen.
    Node& backdrop(std::string_view picture);
    /// A button over its pressed picture: `stem` + "Base" and `stem` + "Down", or the names given.
    Node& button(const std::string& stem, Size size, Point centre) {
        return button(stem + "Base", stem + "Down", size, centre);
    }
    Node& button(std::string_view picture, std::string_view pressedPicture, Size size, Point centre);
    /// Drops every touch from now on, and changes screen 50 ms later.
    void leaveFor(std::string_view screen, Millis fade = 200ms);

    /// The height of the logo and the buttons along the bottom.
    static double footerY() { return _BTM - (G_isIPad ? 37 : 28); }

    Shell& shell_;
    Layer& view_ = add<Layer>(LoaderSettings{"imgGUI/"});
    Controls controls_;
    /// Cancelled on exit.
    Scheduler timers_;
};

} // namespace sporivex
