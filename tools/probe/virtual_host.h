#pragma once

#include "host/desktop/drawing/renderer.h"
#include "platform/host.h"

namespace sporivex::probe {

/// "3:2", "16:9", or "4:3", which is an iPad.
Device deviceShaped(std::string_view shape);

/// Something the app did that a student would not see.
struct Happening {
    enum class Kind : std::uint8_t { endOfPage, console, sound, mail, post, savedPicture, musicStopped, quit };

    Millis time{};
    Kind kind = Kind::console;
    std::string text;
    Mail mail;
    /// At the end of a test page.
    std::optional<int> incorrectNum;
};

/// A host with no window and no sound, whose wall clock follows the stage's. It records what it is asked to do.
class VirtualHost : public Host {
public:
    explicit VirtualHost(Device device) : device_(std::move(device)) {}

    std::vector<Happening> happenings;
    /// Coverages that stand in for those of the resources.
    CoverageAtlas coverage;
    /// Added to the wall clock: time that passed while the app was suspended.
    std::chrono::seconds timeAway{};

    void record(Happening happening);
    /// The texts of the happenings of one kind, in order.
    std::vector<std::string> texts(Happening::Kind kind) const;

    Device device() const override { return device_; }
    std::chrono::seconds wallClock() const override;
    void log(std::string_view line) override { record(Happening::Kind::console, line); }

    double textWidth(std::string_view line, Font font, double size) override;
    std::optional<Size> pictureSize(std::string_view path) override;
    const Coverage* pictureCoverage(std::string_view path) override;
    void preparePicture(std::string_view /*path*/) override {}
    void savePicture(const DrawList& /*drawing*/, Rect /*area*/, std::string_view fileName) override {
        record(Happening::Kind::savedPicture, fileName);
    }

    void loadSound(std::string_view /*path*/) override {}
    void playSound(std::string_view path) override { record(Happening::Kind::sound, path); }
    void playStream(const Stream& stream) override { record(Happening::Kind::sound, stream.path); }
    void fadeOutStream(int /*channel*/, Millis /*time*/) override { record(Happening::Kind::musicStopped, ""); }
    void releaseStream(int /*channel*/) override {}

    void composeMail(const Mail& mail) override { record({.kind = Happening::Kind::mail, .mail = mail}); }
    void post(std::string_view address, std::string_view form) override;
    void hideStatusBar() override {}
    void quit() override { record(Happening::Kind::quit, ""); }

private:
    void record(Happening::Kind kind, std::string_view text) { record({.kind = kind, .text = std::string(text)}); }

    Device device_;
};

// One of each for the whole process, made on first use.
Resources& sharedResources();
Fonts& sharedFonts();
/// The real renderer, on a GPU context that needs no display.
Renderer& offscreenRenderer();

} // namespace sporivex::probe
