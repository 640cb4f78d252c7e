// The app in a phone's browser. The page calls the exports at the foot of this file.

#include "app/config.h"
#include "app/main.h"
#include "host/web/browser.h"

#include <algorithm>
#include <array>
#include <cmath>

#define TO_BROWSER(name) __attribute__((used, export_name(#name))) name

namespace sporivex {

/// Numbered as in site/app.js.
enum class Handset : std::uint8_t { other, android, iPhone, iPad, mac, windows };

namespace {

Device deviceOf(Handset handset, Rect visibleScreen) {
    constexpr std::array platformNames{"Web", "Android", "iPhone OS", "iPhone OS", "Mac OS X", "Win"};
    return {platformNames.at(static_cast<std::size_t>(handset)), handset == Handset::iPad ? "iPad" : "",
            visibleScreen};
}

/// Lives until the end of the call that it is made for.
struct CString : std::string {
    explicit CString(std::string_view text) : std::string(text) {}
    operator const char*() const { return c_str(); }
};

/// Where each picture is drawn; the page hands it over soon after the start.
CoverageAtlas coverage;
std::string coverageText;

/**
 * The file whose resolution is nearest, by ratio, to the size a picture has on the canvas, even if a little
 * smaller. The canvas has at most two pixels to a CSS pixel, so a phone draws its pictures at 2 to 2.7 pixels
 * to a unit: the next resolution up, `@4x`, would be fetched, decoded and shrunk at 2.2 to 2.7 times the
 * pixels that it shows, for little that the eye can tell once the browser has scaled the canvas up.
 */
Resolution nearestResolution(double scale) {
    const auto apart = [scale](const Resolution& resolution) {
        return std::abs(std::log(resolution.factor / scale));
    };
    return *std::min_element(
        config::resolutions.begin(), config::resolutions.end(),
        [&](const Resolution& one, const Resolution& other) { return apart(one) < apart(other); });
}

double inSeconds(Millis time) { return std::chrono::duration<double>(time).count(); }

void handOver(const DrawList& drawing, const Affine& toPixels) {
    for (const DrawItem& item : drawing) {
        const Affine m = toPixels * item.transform;
        const Rect mask = item.maskBox;
        // clang-format off
        const std::array<double, 23> numbers{
            static_cast<double>(item.kind), m.a, m.b, m.c, m.d, m.tx, m.ty, item.size.width, item.size.height,
            item.color.red, item.color.green, item.color.blue, item.color.alpha,
            item.font != Font::system ? 1.0 : 0.0, item.fontSize, item.fontSize * baselineDepth, item.cornerRadius,
            static_cast<double>(item.maskKind), mask.left, mask.top, mask.width(), mask.height(), item.maskFeather};
        // clang-format on
        // The strings of a draw list never move, and each ends in a zero.
        browser::addItem(item.content.data(), item.maskPicture.data(), numbers.data());
    }
}

class WebHost : public Host {
public:
    /// `screen` is the safe area in pixels, as it is or will be in landscape.
    WebHost(Handset handset, Size screen)
        : device_(deviceOf(handset, visibleScreen(config::content, config::largestScreen, screen))),
          viewport_(Viewport::letterbox(device_.visibleScreen, {0, 0, screen.width, screen.height})),
          resolution_(nearestResolution(viewport_.scale())) {
        browser::useResolution(CString(resolution_.suffix), resolution_.factor);
    }

    const Viewport& viewport() const { return viewport_; }
    /// The resolution of the pictures' files, chosen once for the screen as it is at the start.
    const Resolution& resolution() const { return resolution_; }
    void setSafeArea(Rect pixels) { viewport_ = Viewport::letterbox(device_.visibleScreen, pixels); }

    Device device() const override { return device_; }
    std::chrono::seconds wallClock() const override {
        return std::chrono::seconds(static_cast<std::int64_t>(browser::secondsSinceEpoch()));
    }
    void log(std::string_view line) override { browser::log(CString(line)); }

    double textWidth(std::string_view line, Font font, double size) override {
        return browser::textWidth(CString(line), font != Font::system, size);
    }
    std::optional<Size> pictureSize(std::string_view path) override {
        const Size size{browser::pictureExtent(CString(path), 0), browser::pictureExtent(CString(path), 1)};
        return size.width > 0 ? std::optional(size) : std::nullopt;
    }
    const Coverage* pictureCoverage(std::string_view path) override { return coverage.find(path); }
    void preparePicture(std::string_view path) override { browser::preparePicture(CString(path)); }
    void savePicture(const DrawList& drawing, Rect area, std::string_view fileName) override {
        const Size pixels = area.size() * viewport_.scale();
        handOver(drawing, Viewport{area, {0, 0, pixels.width, pixels.height}}.toPixels());
        browser::saveDrawing(CString(fileName), pixels.width, pixels.height);
    }

    void loadSound(std::string_view path) override { browser::loadSound(CString(path)); }
    void playSound(std::string_view path) override { browser::playSound(CString(path)); }
    void playStream(const Stream& stream) override {
        browser::playStream(CString(stream.path), stream.volume, inSeconds(stream.fadeIn));
    }
    void fadeOutStream(int /*channel*/, Millis time) override { browser::fadeOutStream(inSeconds(time)); }
    void releaseStream(int /*channel*/) override { browser::releaseStream(); }

    void composeMail(const Mail& mail) override {
        browser::composeMail(mail.recipient.c_str(), mail.subject.c_str(), mail.htmlBody.c_str(),
                             mail.attachment.c_str());
    }
    void post(std::string_view address, std::string_view form) override {
        browser::post(CString(address), CString(form));
    }
    /// The web app manifest asks for the full screen.
    void hideStatusBar() override {}
    void quit() override { browser::quit(); }

private:
    Device device_;
    Viewport viewport_;
    Resolution resolution_;
};

std::optional<WebHost> host;
std::optional<App> app;

} // namespace

void TO_BROWSER(openApp)(Handset handset, double width, double height) {
    app.emplace(host.emplace(handset, Size{width, height}));
}

void TO_BROWSER(setSafeArea)(double left, double top, double right, double bottom) {
    host->setSafeArea({left, top, right, bottom});
}

/**
 * How much smaller the canvas may be made for its pictures' files to be shown at their own size: a share below 1
 * when the scale lies less than a quarter above the resolution of the files, and 1 otherwise. At their own size
 * the files are decoded with no resampling at all, which costs a slow processor more than the decoding, and the
 * canvas has fewer pixels to paint and to keep; the browser's scaling of the whole canvas as it shows it softens
 * the screen by less than a quarter.
 */
double TO_BROWSER(shareForExactPictures)() {
    const double scale = host->viewport().scale();
    const double factor = host->resolution().factor;
    return scale > factor && scale < factor * 5 / 4 ? factor / scale : 1;
}

void TO_BROWSER(passTime)(int milliseconds) { stage().timeline.follow(Millis(milliseconds)); }

/// In milliseconds; negative when only a touch can change anything.
int TO_BROWSER(quietTime)() { return static_cast<int>(stage().timeline.quietTime().value_or(-1ms).count()); }

void TO_BROWSER(draw)(bool evenIfUnchanged) {
    if (!stage().refresh() && !evenIfUnchanged) return;
    const Rect pixels = host->viewport().pixels;
    const Color background = stage().background;
    handOver(stage().drawList(), host->viewport().toPixels());
    browser::showDrawing(pixels.left, pixels.top, pixels.width(), pixels.height(), host->viewport().scale(),
                         background.red, background.green, background.blue);
}

void TO_BROWSER(touch)(Phase phase, double x, double y, int finger) {
    const Viewport& viewport = host->viewport();
    if (phase == Phase::began && !viewport.pixels.contains({x, y})) return;
    stage().touches.feed(phase, viewport.toLogical({x, y}), finger);
}

void TO_BROWSER(cancelTouch)() { stage().touches.cancel(); }

/// Room for the text of the coverage file; the page writes it there and then calls `takeCoverage`.
char* TO_BROWSER(coverageRoom)(std::size_t length) {
    coverageText.resize(length);
    return coverageText.data();
}

void TO_BROWSER(takeCoverage)() {
    coverage.read(coverageText);
    coverageText = {};
}

void TO_BROWSER(announce)(std::size_t lifecycleEvent) {
    constexpr std::array names{"start", "resume", "suspend", "exit"};
    stage().events.dispatch({.name = LIFECYCLE, .detail = names.at(lifecycleEvent)});
}

/// Answers whether the app has consumed the key.
bool TO_BROWSER(pressBackKey)() { return stage().events.dispatch({.name = KEY, .detail = "back", .phase = "up"}); }

} // namespace sporivex
