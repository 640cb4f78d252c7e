/*
 * Lists the pages of the catalogues and drives one of them, or the whole app, from lines of text.
 * A line becomes touches, a step of the clock or a page command on the running stage, and time
 * moves only when a line or a caller advances it. Page ends travel back as events: a listener
 * records them with the host, and PageRun reads their times from there. Both kinds of run
 * therefore attach that listener before they start anything.
 */
#include "probe/run.h"

#include "page/test_page.h"

#include <cmath>
#include <sstream>

namespace sporivex::probe {
namespace {

// The finger goes down, makes 20 equal moves and lifts, with no time passing: from x 0 to 60 it
// stops at 3, 6 and so on. The last move uses the target itself, so rounding cannot leave it
// short.
void drag(Point from, Point to) {
    constexpr int moves = 20;
    TouchRouter& touches = stage().touches;
    touches.feed(Phase::began, from);
    for (int i = 1; i <= moves; ++i) touches.feed(Phase::moved, i == moves ? to : from + (to - from) * i / moves);
    touches.feed(Phase::ended, to);
}

std::optional<Phase> phaseNamed(std::string_view command) {
    if (command == "press") return Phase::began;
    if (command == "move") return Phase::moved;
    if (command == "release") return Phase::ended;
    if (command == "cancel") return Phase::cancelled;
    return std::nullopt;
}

} // namespace

// Built on the first call and unchanged afterwards, so references into it stay valid until the
// process exits.
const std::vector<Listing>& allPages() {
    static const std::vector<Listing> pages = [] {
        std::vector<Listing> listed;
        for (int topic = 1; topic <= topicCount; ++topic) {
            for (const Section section : {Section::learn, Section::interact, Section::test}) {
                const auto& modules = catalogue(topic, section);
                // Bound by reference because first and last are found by comparing addresses; a
                // copy would match neither. A section's only page is both.
                for (const PageModule& module : modules) {
                    listed.push_back(
                        {module, topic, section, {&module == &modules.front(), &module == &modules.back()}});
                }
            }
        }
        return listed;
    }();
    return pages;
}

const Listing& pageNamed(std::string_view name) {
    for (const Listing& listing : allPages()) {
        if (listing.module.name == name) return listing;
    }
    throw std::invalid_argument("no page is named " + std::string(name));
}

void Run::execute(std::string_view line) {
    if (onLine) onLine(line);
    const auto bad = [line] { return std::invalid_argument("bad script line: " + std::string(line)); };
    std::istringstream words{std::string(line)};
    std::string command;
    if (!(words >> command)) return;
    std::vector<double> numbers;
    // Blanks are skipped before each number, so trailing spaces do not count as a missing one. A
    // word that is no number, as in "tap 10 left", throws.
    while (!words.eof() && !(words >> std::ws).eof()) {
        if (!(words >> numbers.emplace_back())) throw bad();
    }

    // In milliseconds, about 370 days. The bound keeps huge and infinite values away from llround,
    // and NaN fails the comparisons as well.
    constexpr double aYear = 3.2e10;
    if (const auto phase = phaseNamed(command); phase && numbers.size() == 2) {
        stage().touches.feed(*phase, {numbers[0], numbers[1]});
    } else if (command == "tap" && numbers.size() == 2) {
        stage().touches.feed(Phase::began, {numbers[0], numbers[1]});
        stage().touches.feed(Phase::ended, {numbers[0], numbers[1]});
    } else if (command == "drag" && numbers.size() == 4) {
        drag({numbers[0], numbers[1]}, {numbers[2], numbers[3]});
    } else if (command == "wait" && numbers.size() == 1 && numbers[0] >= 0 && numbers[0] < aYear) {
        stage().timeline.advance(Millis(std::llround(numbers[0])));
    } else if ((command == "pause" || command == "resume" || command == "destroy") && numbers.empty() &&
               takesPageCommands()) {
        const auto operation = command == "pause"    ? &Page::pause
                               : command == "resume" ? &Page::resume
                                                     : &Page::destroy;
        // A destroyed page leaves page() null, so a further command is accepted and does nothing.
        if (Page* shown = page()) (shown->*operation)();
    } else {
        throw bad();
    }
}

void Run::execute(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) execute(line);
}

Surface Run::shot(double scale) {
    stage().refresh();
    return offscreenRenderer().snapshot(stage().drawList(), host.device().visibleScreen, scale, defaultBackground);
}

void Run::watchForEnds() {
    ends_ = stage().events.listen(ENDOFPAGE, [this](const Event& event) {
        // On a page that is not a TestPage the cast gives null, and the record carries no count of
        // mistakes.
        const auto* test = dynamic_cast<const TestPage*>(event.target);
        host.record({.kind = Happening::Kind::endOfPage,
                     .incorrectNum = test ? std::optional(test->incorrectNum()) : std::nullopt});
        return false;
    });
}

PageRun::PageRun(const Listing& listing, Device device) : Run(std::move(device)) {
    resetGlobals(false);
    G_topic = listing.topic;
    // This needs the running stage, so it cannot move to Run's constructor, which is over before
    // stage_ exists. Both listeners are in place before play, so even an immediate end is noticed.
    watchForEnds();
    frame_.emplace(stage_.root.add<Layer>(LoaderSettings{"imgGUI/"}), listing.section);
    arrows_ = stage_.events.listen(ENDOFPAGE, [this, place = listing.place](const Event& /*event*/) {
        frame_->showEnded(place);
        return false;
    });
    frame_->show(listing.module.make(), listing.place).play();
}

// Reads the host's list, so ends that were already taken out of it for printing are missing here.
std::vector<Millis> PageRun::ends() const {
    std::vector<Millis> times;
    for (const Happening& happening : host.happenings) {
        if (happening.kind == Happening::Kind::endOfPage) times.push_back(happening.time);
    }
    return times;
}

AppRun::AppRun(Device device, Settings settings) : Run(std::move(device)), app(host, std::move(settings)) {
    watchForEnds();
    // The app is built by now; the start event goes out last so that the listener for page ends
    // misses nothing.
    stage().events.dispatch({.name = LIFECYCLE, .detail = "start"});
}

} // namespace sporivex::probe
