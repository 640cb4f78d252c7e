#pragma once

#include "host/desktop/audio.h"
#include "host/desktop/drawing/renderer.h"
#include "host/desktop/poster.h"
#include "platform/node.h"

namespace sporivex {

/// The name the app knows for a platform that SDL names `sdlName`.
std::string desktopPlatformName(std::string_view sdlName);

/// The app in a window. Throws when there are no resources or no display.
class DesktopHost : public Host {
public:
    DesktopHost();

    /// Feeds the running stage with input and time, and draws it, until the app is closed.
    void run();

    Device device() const override;
    std::chrono::seconds wallClock() const override;
    void log(std::string_view line) override;

    double textWidth(std::string_view line, Font font, double size) override {
        return fonts_.width(line, font, size);
    }
    std::optional<Size> pictureSize(std::string_view path) override { return resources_.pictureSize(path); }
    const Coverage* pictureCoverage(std::string_view path) override { return resources_.pictureCoverage(path); }
    void preparePicture(std::string_view path) override { renderer_.prepare(path); }
    void savePicture(const DrawList& drawing, Rect area, std::string_view fileName) override;

    void loadSound(std::string_view path) override { audio_.load(path); }
    void playSound(std::string_view path) override { audio_.play(path); }
    void playStream(const Stream& stream) override { audio_.play(stream); }
    void fadeOutStream(int /*channel*/, Millis time) override { audio_.fadeOutStream(time); }
    void releaseStream(int /*channel*/) override { audio_.releaseStream(); }

    void composeMail(const Mail& mail) override;
    void post(std::string_view address, std::string_view form) override;
    void hideStatusBar() override {}
    void quit() override { isRunning_ = false; }

private:
    using Clock = std::chrono::steady_clock;

    void drawIfChanged();
    Viewport viewport() const;
    /// How long the loop may sleep; nothing means until the next event.
    std::optional<Millis> idleTime(Clock::time_point lastFrame) const;
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void setSuspended(bool isSuspended);
    /// `place` is in fractions of the window.
    void touch(Phase phase, Point place, std::int64_t finger);
    Point windowFraction(int x, int y) const;

    Resources resources_;
    /// Checked while the video system starts.
    Fonts fonts_{resources_, true};
    SdlSystem video_{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Renderer renderer_;
    Audio audio_{resources_};
    std::optional<Poster> poster_;
    Rect visibleScreen_;
    bool isRunning_ = true;
    bool isSuspended_ = false;
    bool needsRedraw_ = true;
};

} // namespace sporivex
