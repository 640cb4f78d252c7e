#pragma once

#include "app/config.h"
#include "probe/run.h"

#include <benchmark/benchmark.h>

namespace sporivex::bench {

/// Records a figure as a counter of the benchmark and holds it against its limit: `most` is the highest that
/// passes, or, when `isStrict`, the lowest that fails. The last figure of each name counts.
void limit(benchmark::State& state, const std::string& benchmark, const std::string& figure, double measured,
           double most, bool isStrict = false);
/// Prints each figure beside its limit. Answers how many are over.
int figuresOverLimit();

template <class Work> double millisecondsOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// The real renderer in a window that shows the 3:2 screen at some scale.
class Rig {
public:
    explicit Rig(int scale)
        : window_(SDL_CreateWindow("", 0, 0, 480 * scale, 320 * scale, SDL_WINDOW_OPENGL)),
          viewport{{0, 0, 480, 320}, {0, 0, 480.0 * scale, 320.0 * scale}} {}

    /// Hands the running stage to the GPU.
    void draw() {
        stage().refresh();
        renderer.draw(stage().drawList(), viewport, black);
    }
    /// Shows what was drawn in the window.
    void present() { renderer.present(); }
    /// Waits until the GPU has drawn all it was handed.
    void finish() const {
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(renderer.sdl(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

private:
    SdlSystem video_{SDL_INIT_VIDEO};
    Owned<SDL_Window, SDL_DestroyWindow> window_;

public:
    Viewport viewport;
    Renderer renderer{*window_, probe::sharedResources(), probe::sharedFonts(), false};
};

} // namespace sporivex::bench
