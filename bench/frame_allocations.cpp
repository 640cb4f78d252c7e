// Fails when a frame of a busy page allocates: the clock advanced, the draw list rebuilt and drawn. Each page
// is played through once so that its pictures and lines of text are in the renderer's cache, and then again,
// built anew, with every allocation of this thread counted.

#include "probe/run.h"

#include <cstdio>
#include <cstdlib>

namespace {
thread_local bool isCounting = false;
thread_local std::size_t allocations = 0;
} // namespace

[[gnu::noinline]] void* operator new(std::size_t size) {
    if (isCounting) ++allocations;
    void* memory = std::malloc(size);
    if (!memory) throw std::bad_alloc();
    return memory;
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace sporivex {
namespace {

using namespace probe;

constexpr Millis frameTime = 16ms;
constexpr int frames = 240;

/// The frames in which this thread allocated.
std::vector<int> allocatingFrames(const Listing& listing, Renderer& renderer, const Viewport& viewport,
                                  bool isCounted) {
    PageRun run(listing);
    // The stand-in host keeps a record of every sound it is asked to play, which the real one does not.
    run.host.happenings.reserve(256);
    std::vector<int> found;
    found.reserve(frames);
    for (int frame = 0; frame < frames; ++frame) {
        allocations = 0;
        isCounting = isCounted;
        stage().timeline.advance(frameTime);
        stage().refresh();
        renderer.draw(stage().drawList(), viewport, black);
        isCounting = false;
        if (allocations > 0) found.push_back(frame);
    }
    return found;
}

} // namespace
} // namespace sporivex

int main() {
    using namespace sporivex;
    using namespace sporivex::probe;
    Renderer& renderer = offscreenRenderer();
    const Viewport viewport{{0, 0, 480, 320}, {0, 0, 960, 640}};
    int failures = 0;
    // The busiest page, one whose pictures fade out at the edges of hiding boxes, and one full of touch targets.
    for (const char* name : {"c_2_1_08", "c_1_1_22_2", "c_2_2_24"}) {
        const Listing& listing = pageNamed(name);
        allocatingFrames(listing, renderer, viewport, false);
        const std::vector<int> found = allocatingFrames(listing, renderer, viewport, true);
        if (found.empty()) {
            std::printf("%s: no frame allocates\n", name);
            continue;
        }
        ++failures;
        std::printf("%s: %zu of %d frames allocate, the first at %lld ms\n", name, found.size(), frames,
                    static_cast<long long>((found.front() + 1) * frameTime.count()));
    }
    renderer.present();
    return failures == 0 ? 0 : 1;
}
