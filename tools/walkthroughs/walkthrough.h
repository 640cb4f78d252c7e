#pragma once

// How each page is played and when it must end. The tests hold the pages to these tables, and the
// probe follows them for its contact sheets.

#include "globals/globals.h"
#include "platform/timeline.h"

namespace sporivex::probe {

/// Probe script lines. Places are on the screen, and `+` joins them.
struct Gestures : std::vector<std::string> {
    using vector::vector;
};

Gestures operator+(Gestures first, const Gestures& then);
Gestures operator*(const Gestures& gestures, int times);

Gestures wait(Millis time);
Gestures tap(Point place);
Gestures drag(Point from, Point to);
Gestures dragBy(Point from, Point displacement);
Gestures press(Point place);
Gestures move(Point place);
Gestures release(Point place);
Gestures cancel(Point place);
/// The letter of an option on a single-choice question.
Gestures choose(char letter, Point firstLetter = at(-170, -60));
/// The arrow that a watch-then-next page shows, at its place on a 3:2 screen.
Gestures tapOwnArrow();

/// Gestures that must not finish a page, nor keep it from being finished afterwards.
struct Miss {
    Gestures gestures;
    /// What a test page counts for them.
    int incorrectNum = 0;
};

struct Walkthrough {
    std::string_view page;
    /// From the last gesture to the end of the page; on a lesson, from `play`.
    Millis endsAfter{};
    /// What the narration or the right answer asks for; none on a lesson.
    Gestures gestures;
    std::vector<Miss> misses;
};

/// A file of walkthroughs adds its table by defining one of these.
struct Walkthroughs {
    Walkthroughs(std::initializer_list<Walkthrough> table);
};

/// Null when the page has none.
const Walkthrough* findWalkthrough(std::string_view page);

} // namespace sporivex::probe
