/*
 * Stands in for a real device: time comes from the stage's virtual clock, measurements come from
 * resources shared by the process, and requests are kept as a list of happenings. Recording and
 * the wall clock both ask the running stage for the time, so they need one to exist. The shared
 * resources, fonts and renderer are built on first use.
 */
#include "probe/virtual_host.h"

#include "app/config.h"
#include "platform/stage.h"

#include <iostream>

namespace sporivex::probe {

Device deviceShaped(std::string_view shape) {
    const auto screen = [](Size window) { return visibleScreen(config::content, config::largestScreen, window); };
    if (shape == "3:2") return {"Linux", "Phone", screen({480, 320})};
    if (shape == "16:9") return {"Linux", "Phone", screen({1280, 720})};
    if (shape == "4:3") return {"iPhone OS", "iPad", screen({960, 720})};
    throw std::invalid_argument("unknown device: " + std::string(shape));
}

void VirtualHost::record(Happening happening) {
    // Stamped here, so a time set by the caller is overwritten.
    happening.time = stage().timeline.now();
    happenings.push_back(std::move(happening));
}

std::vector<std::string> VirtualHost::texts(Happening::Kind kind) const {
    std::vector<std::string> found;
    for (const Happening& happening : happenings) {
        if (happening.kind == kind) found.push_back(happening.text);
    }
    return found;
}

std::chrono::seconds VirtualHost::wallClock() const {
    // Rounds down: 1999 ms on the stage with 60 s away gives 61 s.
    return std::chrono::floor<std::chrono::seconds>(stage().timeline.now()) + timeAway;
}

double VirtualHost::textWidth(std::string_view line, Font font, double size) {
    return sharedFonts().width(line, font, size);
}

std::optional<Size> VirtualHost::pictureSize(std::string_view path) { return sharedResources().pictureSize(path); }

const Coverage* VirtualHost::pictureCoverage(std::string_view path) {
    // The host's own coverages win; the resources are asked only when there is none for the path.
    const Coverage* own = coverage.find(path);
    return own ? own : sharedResources().pictureCoverage(path);
}

void VirtualHost::post(std::string_view address, std::string_view form) {
    record(Happening::Kind::post, std::string(address).append(" ").append(form));
}

Resources& sharedResources() {
    static Resources resources(Resources::besideExecutable(),
                               [](std::string_view line) { std::cerr << line << '\n'; });
    return resources;
}

Fonts& sharedFonts() {
    // Building the fonts calls sharedResources first, so the resources are also destroyed after
    // them.
    static Fonts fonts(sharedResources());
    return fonts;
}

Renderer& offscreenRenderer() {
    // Never torn down: GPU drivers unload themselves at exit in an order of their own.
    static Renderer* const renderer = [] {
        // Must come before SDL starts its video part. The override priority beats a driver chosen
        // in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves interrupt signals to the process; SDL would otherwise turn them into quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_Window* window = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0
                                 ? SDL_CreateWindow("probe", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)
                                 : nullptr;
        // Covers both a failed start of SDL and a failed window. As the throw leaves the static
        // unset, the next call tries again.
        if (!window) throw sdlFailure("cannot draw without a display");
        return new Renderer(*window, sharedResources(), sharedFonts(), false);
    }();
    return *renderer;
}

} // namespace sporivex::probe
