/*
 * Sets the app up on its host: it resets the globals, subscribes to events, fills in the analytics
 * client and registers the screens by name, then changes to the topic menu.
 */
#include "app/main.h"

#include "app/analytics.h"
#include "globals/globals.h"

namespace sporivex {

App::App(Host& host, Settings settings) : stage_(host), shell_{.settings = std::move(settings)} {
    host.hideStatusBar();
    stage_.background = defaultBackground;
    resetGlobals(shell_.settings.isTestMode);

    lifecycle_ = stage_.events.listen(LIFECYCLE, [&host](const Event& event) {
        host.log("Application " + std::string(event.detail));
        return false;
    });
    G_analytics = {shell_.settings.usageAddress,
                   G_isIOS ? shell_.settings.trackingIdIOS : shell_.settings.trackingIdOther};
    if (G_isAndroid) {
        backKey_ = stage_.events.listen(KEY, [&host](const Event& event) {
            // Only the release of the back key is claimed; its other phases and other keys return
            // false.
            const bool isBack = event.detail == "back" && event.phase == "up";
            if (isBack) host.log("Back key ignored");
            return isBack;
        });
    }

    const auto define = [this](std::string_view name, std::unique_ptr<Screen> (*make)(Shell&)) {
        // The factory reaches shell_ through this, so the App must stay at one address for as long
        // as screens can be made.
        shell_.screens.define(name, [this, make] { return make(shell_); });
    };
    define("scTopic", scTopic);
    define("scMenu", scMenu);
    define("scSpaced", scSpaced);
    define("scLearn", scLearn);
    define("scPause", scPause);
    define("scInteract", scInteract);
    define("scTest", scTest);
    define("scScore", scScore);
    define("scInfo", scInfo);
    shell_.screens.change("scTopic");
}

} // namespace sporivex
