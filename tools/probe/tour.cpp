/*
 * Plays a page twice, each time in a fresh run: first to measure how long after the last gesture
 * it ends, then again with stops for the caller to look. The measured time tells the second pass
 * how far to advance the clock. The contact sheet is one such caller, turning the three looks into
 * pictures.
 */
#include "probe/tour.h"

#include "walkthroughs/walkthrough.h"

#include <array>
#include <sstream>

namespace sporivex::probe {
namespace {

/// Plays to the end of the page, or gives up; answers how long that took.
Millis timeToEnd(const Listing& listing, const Device& device, const Gestures& gestures) {
    // Local to this function, so it is gone before tour builds its own run.
    PageRun run(listing, device);
    run.execute(gestures);
    const Millis lastGesture = stage().timeline.now();
    stage().timeline.advance(1min);
    // A last gesture done at 3000 ms and an end at 5000 ms give 2000 ms; without an end within the
    // minute, 2 seconds are assumed.
    return run.ends().empty() ? 2s : run.ends().front() - lastGesture;
}

} // namespace

void tour(const Listing& listing, const Device& device, const std::function<void(PageRun&, Moment)>& look) {
    const Walkthrough* walkthrough = findWalkthrough(listing.module.name);
    const Gestures gestures = walkthrough ? walkthrough->gestures : Gestures();
    const Millis closing = timeToEnd(listing, device, gestures);

    PageRun run(listing, device);
    Timeline& timeline = stage().timeline;
    auto next = gestures.begin();
    // An activity is first seen as the student meets it: with its opening over.
    for (; next != gestures.end() && next->starts_with("wait"); ++next) run.execute(*next);
    look(run, Moment::start);

    const auto left = gestures.end() - next;
    // A lone drag is fed by hand because execute cannot stop halfway. The middle look comes after
    // move 12 of 20, with the finger still down: at 60 on the way from 0 to 100.
    if (left == 1 && next->starts_with("drag")) {
        std::istringstream words(next->substr(4));
        Point from;
        Point to;
        words >> from.x >> from.y >> to.x >> to.y;
        stage().touches.feed(Phase::began, from);
        for (int i = 1; i <= 20; ++i) {
            stage().touches.feed(Phase::moved, from + (to - from) * i / 20);
            if (i == 12) look(run, Moment::middle);
        }
        stage().touches.feed(Phase::ended, to);
        timeline.advance(closing);
    } else if (left > 1) {
        // The loop moves next on to the second half: of 5 gestures, 2 come before the look and 3
        // after.
        for (const auto half = next + left / 2; next != half; ++next) run.execute(*next);
        timeline.advance(600ms);
        look(run, Moment::middle);
        run.execute(Gestures(next, gestures.end()));
        timeline.advance(closing);
    } else {
        run.execute(Gestures(next, gestures.end()));
        timeline.advance(closing / 2);
        look(run, Moment::middle);
        // Subtracting keeps the odd millisecond: 2501 splits into 1250 and 1251.
        timeline.advance(closing - closing / 2);
    }
    timeline.advance(600ms);
    look(run, Moment::end);
}

Surface contactSheet(const Listing& listing, const Device& device, double scale) {
    const Moment large = listing.section == Section::learn ? Moment::end : Moment::start;
    std::vector<Surface> small;
    Surface main;
    tour(listing, device, [&](PageRun& run, Moment moment) {
        (moment == large ? main : small.emplace_back()) = run.shot(moment == large ? scale : scale / 2);
    });

    constexpr int gap = 4;
    // The tour looks three times and one picture goes to main, so small holds the other two in
    // order of time.
    const int smallWidth = small[0]->w;
    // Two half-height pictures and the gap between them fill the height: with a main picture of
    // 640, 320 + 4 + 320 = 644.
    Surface sheet(
        SDL_CreateRGBSurfaceWithFormat(0, main->w + gap + smallWidth, main->h + gap, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGB(sheet->format, 0, 0, 0));
    const auto paste = [&](const Surface& shot, int x, int y) {
        SDL_Rect place{x, y, 0, 0};
        SDL_BlitSurface(shot.get(), nullptr, sheet.get(), &place);
    };
    // The small pictures go left of a lesson's end and right of any other page's start, so time
    // runs from left to right.
    const int smallX = large == Moment::end ? 0 : main->w + gap;
    paste(main, large == Moment::end ? smallWidth + gap : 0, gap / 2);
    paste(small[0], smallX, 0);
    paste(small[1], smallX, small[0]->h + gap);
    return sheet;
}

} // namespace sporivex::probe
