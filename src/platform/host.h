#pragma once

#include "platform/coverage.h"
#include "platform/draw_list.h"

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace sporivex {

using Millis = std::chrono::milliseconds;

struct Device {
    std::string platformName; ///< "Android", "iPhone OS", "Mac OS X", "Win" or any other
    std::string model;        ///< "iPad" on an iPad
    Rect visibleScreen;       ///< in logical units
};

struct Mail {
    std::string recipient;
    std::string subject;
    std::string htmlBody;
    std::string attachment; ///< a picture in the documents folder
};

/// A looping piece of music.
struct Stream {
    std::string_view path;
    int channel = 0;
    double volume = 1;
    Millis fadeIn{};
};

/// All that the app asks of the machine it runs on. Paths are relative to the resources.
class Host {
public:
    virtual ~Host() = default;

    virtual Device device() const = 0;
    virtual std::chrono::seconds wallClock() const = 0;
    virtual void log(std::string_view line) = 0;

    virtual double textWidth(std::string_view line, Font font, double size) = 0;
    /// A picture's own size in units; nothing when it is missing.
    virtual std::optional<Size> pictureSize(std::string_view path) = 0;
    /// Where the picture is drawn, as the art build mapped it: at hand without decoding anything. Null when
    /// it is not known (yet); the picture then takes touches over its whole box.
    virtual const Coverage* pictureCoverage(std::string_view path) = 0;
    /// The picture has joined the display, perhaps hidden: have it ready before the next frame.
    virtual void preparePicture(std::string_view path) = 0;
    /// Writes `area` of the drawing into the documents folder, as a PNG with a clear background.
    virtual void savePicture(const DrawList& drawing, Rect area, std::string_view fileName) = 0;

    virtual void loadSound(std::string_view path) = 0;
    virtual void playSound(std::string_view path) = 0;
    virtual void playStream(const Stream& stream) = 0;
    virtual void fadeOutStream(int channel, Millis time) = 0;
    virtual void releaseStream(int channel) = 0;

    virtual void composeMail(const Mail& mail) = 0;
    /// Posts a URL-encoded form and returns at once; the outcome is never reported.
    virtual void post(std::string_view address, std::string_view form) = 0;
    virtual void hideStatusBar() = 0;
    virtual void quit() = 0;
};

} // namespace sporivex
