#pragma once

#include "app/config.h"
#include "host/desktop/drawing/sdl.h"
#include "platform/coverage.h"
#include "platform/geometry.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <set>

namespace sporivex {

/// The folder of pictures, sounds and fonts.
class Resources {
public:
    using Log = std::function<void(std::string_view line)>;

    Resources(std::filesystem::path root, Log log);

    /// The folder that came with the running program, built or installed. Throws when there is none.
    static std::filesystem::path besideExecutable();

    std::string fileOf(std::string_view path) const { return (root_ / path).string(); }
    /// From the file's header; nothing is decoded.
    std::optional<Size> pictureSize(std::string_view path);
    /// From the coverage file, read whole on a thread of its own from when the resources are opened.
    const Coverage* pictureCoverage(std::string_view path) {
        awaitCoverage();
        return coverage_.find(path);
    }
    /// RGBA with premultiplied alpha; null when the file is missing or corrupt. Safe on any thread.
    Surface decodePicture(std::string_view path) const;

    /// Twice the longest side of any picture made for the largest screen at the highest resolution.
    static constexpr int longestSide =
        static_cast<int>(2 * config::largestScreen.width * config::resolutions.back().factor);
    /// A picture whose header claims a longer side is taken for a corrupt one, and never decoded.
    void limitSide(int pixels) { longestSide_ = std::min(longestSide_.load(), pixels); }

    /// Logs one line for a file, however often it is reported.
    void reportUnusable(std::string_view path);
    bool isUnusable(std::string_view path) const { return unusable_.contains(path); }
    void log(std::string_view line) const { log_(line); }

private:
    void awaitCoverage();

    std::filesystem::path root_;
    Log log_;
    std::atomic<int> longestSide_ = longestSide; ///< read by decoding threads
    std::set<std::string, std::less<>> unusable_;
    CoverageAtlas coverage_;
    /// Whether the coverage file was read, once it is.
    std::future<bool> coverageRead_;
};

/// The file of the resources in which the art build maps where each picture is drawn.
inline constexpr std::string_view coverageFile = "pictures.coverage";

/// Converts to RGBA and multiplies the colours by their alpha.
Surface premultiplied(Surface straight);
/// Writes a premultiplied RGBA surface; answers whether that worked.
bool writePng(SDL_Surface& surface, const std::filesystem::path& file);

/// Has `write` fill a new file beside `file` and puts that in its place, so that a reader never sees half
/// a file, and a link in its place is replaced rather than followed. Answers whether that worked.
bool replaceFile(const std::filesystem::path& file, const std::function<bool(std::FILE* stream)>& write);

} // namespace sporivex
