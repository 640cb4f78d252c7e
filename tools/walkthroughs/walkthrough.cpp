/*
 * Turns gestures into lines of script text and keeps the lookup from page name to walkthrough.
 * Tables fill the lookup as they are constructed, and a search finds only what has been added by
 * then.
 */
#include "walkthroughs/walkthrough.h"

#include <map>
#include <sstream>

namespace sporivex::probe {
namespace {

// Built on first use, so tables in different files can register in whatever order they are
// constructed. The keys are views: the page names must outlive the map.
std::map<std::string_view, Walkthrough>& registry() {
    static std::map<std::string_view, Walkthrough> all;
    return all;
}

Gestures scriptLine(std::string_view command, std::initializer_list<Point> places) {
    std::ostringstream line;
    line << command;
    for (const Point place : places) line << ' ' << place.x << ' ' << place.y;
    return {line.str()};
}

} // namespace

Gestures operator+(Gestures first, const Gestures& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Counts down to the empty list at zero, so `times` must not be negative.
Gestures operator*(const Gestures& gestures, int times) {
    return times == 0 ? Gestures() : gestures * (times - 1) + gestures;
}

Gestures wait(Millis time) { return {"wait " + std::to_string(time.count())}; }
Gestures tap(Point place) { return scriptLine("tap", {place}); }
Gestures drag(Point from, Point to) { return scriptLine("drag", {from, to}); }
Gestures dragBy(Point from, Point displacement) { return drag(from, from + displacement); }
Gestures press(Point place) { return scriptLine("press", {place}); }
Gestures move(Point place) { return scriptLine("move", {place}); }
Gestures release(Point place) { return scriptLine("release", {place}); }
Gestures cancel(Point place) { return scriptLine("cancel", {place}); }
// Options lie 35 units apart: 'd' is 105 below the first.
Gestures choose(char letter, Point firstLetter) { return tap(firstLetter + Point{0, 35.0 * (letter - 'a')}); }
Gestures tapOwnArrow() { return tap({455.5, 284}); }

Walkthroughs::Walkthroughs(std::initializer_list<Walkthrough> table) {
    // `emplace` keeps the first row for a page and drops later duplicates silently.
    for (const Walkthrough& walkthrough : table) registry().emplace(walkthrough.page, walkthrough);
}

const Walkthrough* findWalkthrough(std::string_view page) {
    const auto found = registry().find(page);
    return found != registry().end() ? &found->second : nullptr;
}

} // namespace sporivex::probe
