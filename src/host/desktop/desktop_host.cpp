/*
 * Drives the app from an SDL window: turns SDL events into touches, keys and lifecycle events for
 * the stage, moves its timeline on, and draws when something has changed. Each round of the loop
 * in run() sleeps as long as the timeline and the audio allow, passes on the elapsed time, handles
 * the events that are waiting, then draws. While isSuspended_ is set neither time nor drawing goes
 * on, and needsRedraw_ remembers that a full frame is owed. Mouse and fingers meet in touch(),
 * which turns fractions of the window into the stage's own coordinates.
 */
#include "host/desktop/desktop_host.h"

#include "app/config.h"
#include "host/desktop/mail.h"
#include "platform/stage.h"

#include <cstdio>

namespace sporivex {
namespace {

// The mouse's finger id, so that its presses, moves and releases belong to one touch.
constexpr std::int64_t mouseFinger = -1;

// The view need not end in a null character, so its length is passed along. Flushing shows the
// line at once even when the output is a pipe.
void printLine(std::string_view line) {
    std::printf("%.*s\n", static_cast<int>(line.size()), line.data());
    std::fflush(stdout);
}

/// Once the fonts are known to be usable: the window never shows when they are not.
SDL_Window* openWindow(const SdlSystem& video, Fonts& fonts) {
    fonts.awaitCheck();
    // With no display SDL falls back on drivers that show nothing; only take those when asked to.
    const std::string_view driver = video.isRunning() ? SDL_GetCurrentVideoDriver() : "";
    // A driver called "dummy" with no driver hint set counts as no display and throws; the same
    // driver named in the hint is accepted, and a window is made on it.
    const bool showsNothing = (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (driver.empty() || showsNothing) throw std::runtime_error("no display to open a window on");

    // Otherwise SDL would also report a finger as a mouse, and one tap would arrive as two
    // touches.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front counts as a press too.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Window* window =
        SDL_CreateWindow(config::title.data(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 639,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    if (!window) throw sdlFailure("cannot open a window");
    SDL_SetWindowMinimumSize(window, 240, 160);
    return window;
}

/// Wakes the loop to upload a picture that was decoded on the side.
Uint32 pictureDecoded() {
    // Registered on first use, whichever thread that is on: a decoding thread may get here before
    // the loop does. Initialising a static is thread-safe, so both get the same number.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

void announce(std::string_view lifecycleEvent) {
    stage().events.dispatch({.name = LIFECYCLE, .detail = lifecycleEvent});
}

} // namespace

// Other names pass through unchanged, which composeMail() relies on when it looks for "Mac OS X".
std::string desktopPlatformName(std::string_view sdlName) {
    if (sdlName == "Windows") return "Win";
    if (sdlName == "iOS") return "iPhone OS";
    return std::string(sdlName);
}

// Members are built in the order the class declares them: fonts_ begins its check on the side,
// video_ starts meanwhile, and openWindow() then waits for the check. visibleScreen_ comes last
// because it needs the renderer's output size.
DesktopHost::DesktopHost()
    : resources_(Resources::besideExecutable(), printLine), window_(openWindow(video_, fonts_)),
      renderer_(*window_, resources_, fonts_, true,
                [] {
                    // This runs on a decoding thread, where nothing may be drawn; the event wakes
                    // the loop, and handle() uploads there.
                    SDL_Event decoded{pictureDecoded()};
                    SDL_PushEvent(&decoded);
                }),
      visibleScreen_(visibleScreen(config::content, config::largestScreen, renderer_.outputSize())) {}

void DesktopHost::run() {
    // The first frame is shown before the app hears "start" and before the audio device is opened.
    drawIfChanged();
    announce("start");
    audio_.beginPlaying();
    auto lastTick = Clock::now();
    auto lastFrame = lastTick;
    while (isRunning_) {
        auto idle = idleTime(lastFrame);
        // The earlier of the two deadlines wins. With no deadline from the timeline and 3000 ms
        // from the audio the loop waits 3000 ms; with neither it waits for an event, without
        // limit.
        if (const auto untilRest = audio_.restWhenSilent()) idle = std::min(idle.value_or(*untilRest), *untilRest);
        SDL_Event event;
        bool hasEvent = SDL_WaitEventTimeout(&event, idle ? static_cast<int>(idle->count()) : -1) != 0;
        lastFrame = Clock::now();

        const auto elapsed = std::chrono::floor<Millis>(lastFrame - lastTick);
        // Moves on by whole milliseconds only, so the remainder is not lost: of 16.7 ms the
        // timeline gets 16, and 0.7 counts towards the next round. It moves on while suspended
        // too, so that the timeline does not leap ahead on resuming.
        lastTick += elapsed;
        if (!isSuspended_) stage().timeline.follow(elapsed);
        for (; hasEvent; hasEvent = SDL_PollEvent(&event) != 0) handle(event);
        drawIfChanged();
    }
    announce("exit");
}

void DesktopHost::drawIfChanged() {
    // The stage is refreshed even while suspended. needsRedraw_ then stays set, so the frame is
    // made up for after resuming.
    if (const bool hasChanged = stage().refresh(); isSuspended_ || !(hasChanged || needsRedraw_)) return;
    const auto changed = stage().changedArea();
    constexpr double smallArea = 100 * 100;
    // A change of 80 by 120 is 9600 and is touched up; one of 100 by 100 reaches the limit and
    // gets a full draw, as does a change whose area is not known.
    if (changed && changed->width() * changed->height() < smallArea && !needsRedraw_) {
        renderer_.touchUp(stage().drawList(), viewport(), stage().background, *changed);
    } else {
        renderer_.draw(stage().drawList(), viewport(), stage().background);
    }
    renderer_.present();
    needsRedraw_ = false;
}

std::optional<Millis> DesktopHost::idleTime(Clock::time_point lastFrame) const {
    const auto quiet = stage().timeline.quietTime();
    if (isSuspended_ || !quiet) return std::nullopt;
    // A quiet time of zero means something is moving, so the wait is one frame: at 60 frames per
    // second, 16 ms, of which 11 remain if 5 have passed since lastFrame. An overdue frame gives
    // 0, since a negative wait could be taken for the -1 that means no limit.
    const Millis wait = *quiet == 0ms ? 1000ms / config::framesPerSecond : *quiet;
    return std::max(0ms, wait - std::chrono::floor<Millis>(Clock::now() - lastFrame));
}

Viewport DesktopHost::viewport() const {
    const Size output = renderer_.outputSize();
    return Viewport::letterbox(visibleScreen_, {0, 0, output.width, output.height});
}

void DesktopHost::handle(const SDL_Event& event) {
    const auto finger = [&](Phase phase) {
        touch(phase, {event.tfinger.x, event.tfinger.y}, event.tfinger.fingerId);
    };
    const auto button = [&](Phase phase) {
        if (event.button.button == SDL_BUTTON_LEFT)
            touch(phase, windowFraction(event.button.x, event.button.y), mouseFinger);
    };
    const auto key = [&](std::string_view phase) {
        if (event.key.keysym.sym == SDLK_AC_BACK)
            stage().events.dispatch({.name = KEY, .detail = "back", .phase = phase});
    };

    // The number is given out at run time, so it cannot be a case of the switch below.
    if (event.type == pictureDecoded()) {
        renderer_.uploadDecoded();
        return;
    }
    switch (event.type) {
    case SDL_QUIT: quit(); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_FINGERDOWN: finger(Phase::began); break;
    case SDL_FINGERMOTION: finger(Phase::moved); break;
    case SDL_FINGERUP: finger(Phase::ended); break;
    case SDL_MOUSEBUTTONDOWN: button(Phase::began); break;
    case SDL_MOUSEMOTION: touch(Phase::moved, windowFraction(event.motion.x, event.motion.y), mouseFinger); break;
    case SDL_MOUSEBUTTONUP: button(Phase::ended); break;
    case SDL_KEYDOWN: key("down"); break;
    case SDL_KEYUP: key("up"); break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
        // The textures have lost their contents. They are loaded again as the next frame, drawn in
        // full, asks for them.
        renderer_.forgetTextures();
        needsRedraw_ = true;
        break;
    default: break;
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: setSuspended(true); break;
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: setSuspended(false); break;
    // The release may now go to another window, which would leave a touch that never ends.
    case SDL_WINDOWEVENT_FOCUS_LOST: stage().touches.cancel(); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: needsRedraw_ = true; break;
    default: break;
    }
}

void DesktopHost::setSuspended(bool isSuspended) {
    // A window that was merely maximised also reports being restored; without this the app would
    // hear "resume" with no "suspend" before it.
    if (isSuspended == isSuspended_) return;
    isSuspended_ = isSuspended;
    needsRedraw_ = true;
    stage().touches.cancel();
    announce(isSuspended ? "suspend" : "resume");
}

void DesktopHost::touch(Phase phase, Point place, std::int64_t finger) {
    const Size output = renderer_.outputSize();
    const Point logical = viewport().toLogical({place.x * output.width, place.y * output.height});
    // A touch must begin on the visible screen, not on the bars beside it. Moves and ends are
    // passed on from anywhere, so that a finger that slid off still gets its end.
    if (phase != Phase::began || visibleScreen_.contains(logical)) stage().touches.feed(phase, logical, finger);
}

Point DesktopHost::windowFraction(int x, int y) const {
    // Mouse positions are in window units, which on a dense display are not pixels: 568 in a
    // window 1136 wide is 0.5, and touch() makes that pixel 1136 of an output 2272 wide. Starting
    // from 1 avoids dividing by zero should the size not be filled in.
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(window_.get(), &width, &height);
    return {static_cast<double>(x) / width, static_cast<double>(y) / height};
}

Device DesktopHost::device() const { return {desktopPlatformName(SDL_GetPlatform()), "Desktop", visibleScreen_}; }

std::chrono::seconds DesktopHost::wallClock() const {
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch());
}

void DesktopHost::log(std::string_view line) { printLine(line); }

void DesktopHost::savePicture(const DrawList& drawing, Rect area, std::string_view fileName) {
    const auto documents = userDataFolder();
    if (!documents) {
        log("No folder of the user's own for " + std::string(fileName) + ", which is not saved: " + SDL_GetError());
        return;
    }
    // Taken at the scale of the window, on a transparent background. It throws when the picture
    // cannot be made, whereas a failure to write the file is only logged.
    const Surface picture = renderer_.snapshot(drawing, area, viewport().scale(), {0, 0, 0, 0});
    if (!writePng(*picture, *documents / fileName)) log("Cannot save " + (*documents / fileName).string());
}

void DesktopHost::composeMail(const Mail& mail) {
    sendDraft(mail, userDataFolder(), device().platformName == "Mac OS X" ? "open" : "xdg-open", printLine);
}

void DesktopHost::post(std::string_view address, std::string_view form) {
    // Made at the first post, and kept for later ones.
    if (!poster_) poster_.emplace();
    poster_->post(address, form);
}

} // namespace sporivex
