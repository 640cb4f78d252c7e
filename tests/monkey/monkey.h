#pragma once

#include "app/student.h"
#include "page/touch_page.h"

#include <random>

namespace sporivex::probe {

/// How many random gestures each of the two monkey tests makes: SPORIVEX_MONKEY_GESTURES, or a few.
int gestureBudget();
/// SPORIVEX_MONKEY_SEED, or 1.
unsigned firstSeed();
/// The shape of screen on which a seed is played.
std::string_view shapeFor(unsigned seed);

/// Makes a page's gestures once, whatever has been done to it, and stops at the one that finishes it.
void doAsNarrated(Run& run, const TouchPage& page, const Gestures& narrated);

/// Touches a run at random; the same seed gives the same touches. If the test fails or the program
/// dies while a monkey lives, it prints its seed and a probe script of all that was done to the run.
class Monkey {
public:
    /// `subject` is a page's name, or "app".
    Monkey(Run& run, std::string_view subject, unsigned seed);
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;
    ~Monkey();

    /// One gesture, mostly on something under `aim` that takes touches, or one out of `narrated`; then
    /// perhaps a wait. No finger is down afterwards.
    void gesture(const Node& aim, const Gestures& narrated);
    /// Often no time at all, and seldom more than a second.
    void dawdle();

    std::size_t below(std::size_t limit) { return random_() % limit; }
    bool oneIn(std::size_t times) { return below(times) == 0; }

private:
    double between(double low, double high);
    Point within(Rect area);
    Point near(Point place, double reach) { return within(Rect::around(place, Size{2, 2} * reach)); }
    Point onTarget(const Node& aim);
    void slide(Point from, Point to);
    void secondFinger(Phase phase);

    Run& run_;
    std::mt19937 random_;
};

} // namespace sporivex::probe
