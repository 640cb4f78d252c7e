// Draws every picture at every resolution and synthesises the sounds.

#include "app/config.h"
#include "platform/coverage.h"
#include "studio/album.h"
#include "studio/sounds.h"

#include <cairo.h>

#include <atomic>
#include <cmath>
#include <fstream>
#include <future>
#include <iostream>
#include <map>

namespace sporivex::art {
namespace {

namespace fs = std::filesystem;

using Bitmap = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
/// What each picture looked like when it was last written.
using Fingerprints = std::map<std::string, std::size_t>;

// The two folders of a run, and where its files lie in them.
struct Job {
    fs::path figures;
    fs::path resources;

    fs::path fileOf(const std::string& path, const Resolution& resolution) const {
        return resources / resolution.fileOf(path + ".png");
    }
    // Beside the resource folder, not in it: for `out/res` this is in `out`.
    fs::path fingerprintFile() const { return resources.parent_path() / "picture-fingerprints.txt"; }
};

// Draws a plate into a new bitmap, with `factor` as the resolution's multiple of the plate's own
// density. Workers call this at the same time, each with a bitmap and context of its own.
Bitmap render(const Job& job, const Plate& plate, double factor) {
    const Size pixels = plate.size * plate.density * factor;
    const int width = static_cast<int>(std::ceil(pixels.width));
    const int height = static_cast<int>(std::ceil(pixels.height));
    Bitmap bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(bitmap.get()), cairo_destroy);
    cairo_translate(cairo.get(), width / 2.0, height / 2.0);
    // Scales by the rounded pixel counts, not by `factor`, so that the box fills the bitmap
    // exactly: a box 10.5 wide at one pixel to a unit gets 11 pixels and is stretched by 11 /
    // 10.5.
    cairo_scale(cairo.get(), width / plate.size.width, height / plate.size.height);
    Canvas canvas(cairo.get(), plate.size, job.figures.string());
    plate.drawing(canvas);
    // A Cairo context keeps its first error and ignores what is drawn after it, so one check at
    // the end covers the whole drawing and the creation of the bitmap too.
    if (const auto status = cairo_status(cairo.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(plate.path + ": " + cairo_status_to_string(status));
    }
    // Pending drawing must reach the memory before `fingerprint` and `coverageOf` read the bytes
    // directly.
    cairo_surface_flush(bitmap.get());
    return bitmap;
}

/// Drawing the smallest resolution is cheap, and tells whether the others need drawing at all.
std::size_t fingerprint(const Bitmap& bitmap) {
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(bitmap.get()));
    const auto rows = static_cast<std::size_t>(cairo_image_surface_get_height(bitmap.get()));
    const auto* bytes = reinterpret_cast<const char*>(cairo_image_surface_get_data(bitmap.get()));
    // The stride tells apart pictures whose bytes are alike but whose rows are not, such as blank
    // ones of 10 by 20 and 20 by 10 pixels.
    return std::hash<std::string_view>()({bytes, stride * rows}) + stride;
}

/// A cell is about two units square, and counts as drawn where any pixel in it is at least an eighth opaque:
/// enough to be seen, not the last faint edge of a glow.
Coverage coverageOf(const Plate& plate, const Bitmap& bitmap) {
    constexpr double cellSide = 2;
    constexpr std::uint32_t faintest = 32;
    const int width = cairo_image_surface_get_width(bitmap.get());
    const int height = cairo_image_surface_get_height(bitmap.get());
    const int stride = cairo_image_surface_get_stride(bitmap.get());
    const unsigned char* bytes = cairo_image_surface_get_data(bitmap.get());
    // At least one cell each way, even for a tiny plate; a side of 5 units gets 3 cells.
    Coverage coverage(std::max(1, static_cast<int>(std::ceil(plate.size.width / cellSide))),
                      std::max(1, static_cast<int>(std::ceil(plate.size.height / cellSide))));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bytes + static_cast<std::ptrdiff_t>(y) * stride);
        // Finds the cell under the middle of the pixel row, in whole numbers. With 5 pixel rows
        // and 3 cell rows, the pixels fall in cells 0, 0, 1, 2 and 2, so the result stays below
        // the number of rows.
        const int cellRow = (2 * y + 1) * coverage.rows() / (2 * height);
        for (int x = 0; x < width; ++x) {
            // Cairo keeps alpha in the top byte of each native word.
            if ((row[x] >> 24U) >= faintest)
                coverage.setDrawn((2 * x + 1) * coverage.columns() / (2 * width), cellRow);
        }
    }
    return coverage;
}

fs::path coverageFileOf(const Job& job) { return job.resources / "pictures.coverage"; }

// When there is no file yet, the atlas is given an empty text to read.
CoverageAtlas storedCoverage(const Job& job) {
    CoverageAtlas atlas;
    std::ifstream stored(coverageFileOf(job));
    atlas.read(std::string{std::istreambuf_iterator<char>(stored), {}});
    return atlas;
}

/// Leaves the file alone when nothing has changed, so that nothing that depends on it is made again.
void storeCoverage(const Job& job, const CoverageAtlas& atlas) {
    const std::string text = atlas.written();
    // A missing file reads like an empty one, so without the check for existence an atlas with the
    // same text as an empty one would never be stored.
    if (storedCoverage(job).written() == text && fs::exists(coverageFileOf(job))) return;
    std::ofstream(coverageFileOf(job), std::ios::binary) << text;
}

// Draws the plate afresh for each resolution instead of resizing one bitmap, and makes the folders
// it needs.
void write(const Job& job, const Plate& plate) {
    for (const Resolution& resolution : config::resolutions) {
        const fs::path file = job.fileOf(plate.path, resolution);
        fs::create_directories(file.parent_path());
        if (cairo_surface_write_to_png(render(job, plate, resolution.factor).get(), file.c_str()) !=
            CAIRO_STATUS_SUCCESS) {
            throw std::runtime_error("cannot write " + file.string());
        }
    }
}

// Finds pictures that were deleted, or that a new resolution lacks, although their fingerprint
// still matches.
bool isWritten(const Job& job, const Plate& plate) {
    return std::all_of(config::resolutions.begin(), config::resolutions.end(), [&](const Resolution& resolution) {
        return fs::exists(job.fileOf(plate.path, resolution));
    });
}

// Calls `work` once for each index below `count`, in no fixed order. The workers draw from one
// counter, so a slow picture holds up only the worker that has it.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may return 0 when the number is unknown.
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            for (std::size_t i = next++; i < count; i = next++) work(i);
        });
    }
    // `get` waits, and passes on an exception from the worker. The remaining futures then wait in
    // their destructors, so no worker outlives the counter it refers to.
    for (auto& worker : workers) worker.get();
}

// Renders every plate at the smallest resolution, writes all resolutions of those that are new,
// changed or incomplete, then stores the coverage and fingerprints and deletes the pictures of
// plates that are gone.
void drawWhatChanged(const Job& job, const std::vector<Plate>& plates) {
    Fingerprints before;
    std::ifstream stored(job.fingerprintFile());
    std::string path;
    // A line holds the fingerprint, a space and the path, which runs to the end of the line and so
    // may contain spaces.
    for (std::size_t print = 0; stored >> print && std::getline(stored >> std::ws, path);) before[path] = print;
    // Removed before any drawing, so that a run that fails halfway leaves no fingerprints, and the
    // next one draws everything again.
    fs::remove(job.fingerprintFile());

    // Sized beforehand, so that each worker writes only its own elements and needs no lock;
    // `before` is only read meanwhile.
    std::vector<std::size_t> prints(plates.size());
    std::vector<Coverage> coverages(plates.size());
    inParallel(plates.size(), [&](std::size_t i) {
        const Bitmap smallest = render(job, plates[i], 1);
        prints[i] = fingerprint(smallest);
        coverages[i] = coverageOf(plates[i], smallest);
        const auto old = before.find(plates[i].path);
        if (old == before.end() || old->second != prints[i] || !isWritten(job, plates[i])) write(job, plates[i]);
    });

    CoverageAtlas atlas;
    for (std::size_t i = 0; i < plates.size(); ++i) atlas.add(plates[i].path + ".png", coverages[i]);
    storeCoverage(job, atlas);

    std::ofstream store(job.fingerprintFile());
    for (std::size_t i = 0; i < plates.size(); ++i) {
        store << prints[i] << ' ' << plates[i].path << '\n';
        // What is left in `before` afterwards are paths that no plate has any more.
        before.erase(plates[i].path);
    }
    for (const auto& [dropped, print] : before) {
        for (const Resolution& resolution : config::resolutions) fs::remove(job.fileOf(dropped, resolution));
    }
}

// Writes one picture without comparing fingerprints, and leaves their file as it is, so the next
// full run still compares with the last full one.
void drawOne(const Job& job, const std::vector<Plate>& plates, const std::string& name) {
    const auto plate = std::find_if(plates.begin(), plates.end(), [&](const Plate& any) {
        return any.path == name || any.path + ".png" == name;
    });
    if (plate == plates.end()) throw std::invalid_argument("no picture is named " + name);
    write(job, *plate);
    // Starts from the stored atlas because `storeCoverage` writes the file as a whole, and the
    // other pictures must stay in it.
    CoverageAtlas atlas = storedCoverage(job);
    atlas.add(plate->path + ".png", coverageOf(*plate, render(job, *plate, 1)));
    storeCoverage(job, atlas);
}

} // namespace
} // namespace sporivex::art

// Returns 0 when done, 1 when something threw and 2 when the arguments fit neither form.
int main(int argc, char** argv) {
    using namespace sporivex::art;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    try {
        if (arguments.size() == 2 && arguments[0] == "sounds") {
            writeSounds(arguments[1]);
        } else if (arguments.size() >= 3 && arguments[0] == "pictures") {
            const Job job{arguments[1], arguments[2]};
            const auto plates = Album::allPlates();
            if (arguments.size() == 3) drawWhatChanged(job, plates);
            // Runs only when pictures are named; with exactly three arguments there is nothing
            // left to loop over.
            for (std::size_t i = 3; i < arguments.size(); ++i) drawOne(job, plates, arguments[i]);
        } else {
            std::cerr << "usage: art pictures FIGURES RESOURCES [PICTURE...]\n       art sounds FOLDER\n";
            return 2;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "art: " << error.what() << '\n';
        return 1;
    }
}
