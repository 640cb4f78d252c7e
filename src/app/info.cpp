#include "app/app_screen.h"

namespace sporivex {
namespace {

class Info : public AppScreen {
public:
    explicit Info(Shell& shell) : AppScreen(shell, Controls::ActOn::anyRelease) {
        // A page that was loaded under the overlay is not paused, so nothing may get through to it.
        backdrop("instruction2").listen([](const Touch& /*touch*/) { return true; });
        controls_.add(view_.picture("backButton", {46, 60}, at(190, 90)), "infoBack", shrinksTo(0.9), [this] {
            controls_.isBusy = true;
            timers_.after(50ms, [this] { shell_.screens.hideOverlay(300ms); });
        });
    }
};

} // namespace

std::unique_ptr<Screen> scInfo(Shell& shell) { return std::make_unique<Info>(shell); }

} // namespace sporivex
