/*
 * Gives the screens their shared picture helpers and a way out that blocks touches first and
 * changes screen from a timer.
 */
#include "app/app_screen.h"

#include "app/config.h"

namespace sporivex {

void AppScreen::exit() {
    // This also drops a screen change that leaveFor has queued and that has not run yet.
    timers_.cancelAll();
    controls_.detach();
}

Node& AppScreen::backdrop(std::string_view picture) {
    return view_.picture(picture, config::largestScreen, at(0, 0));
}

Node& AppScreen::button(std::string_view picture, std::string_view pressedPicture, Size size, Point centre) {
    view_.picture(pressedPicture, size, centre);
    return view_.picture(picture, size, centre);
}

void AppScreen::leaveFor(std::string_view screen, Millis fade) {
    controls_.isBusy = true;
    timers_.after(50ms, [this, screen, fade] { shell_.screens.change(screen, fade); });
}

} // namespace sporivex
