/*
 * Throws seeded random touches at a Run and gathers the lines it reports, so that a failure can be
 * replayed as a script. A Monkey's constructor starts the report and installs the crash handlers,
 * and its destructor removes them and prints the report if the test has failed. Both belong to the
 * whole process, so only one Monkey may live at a time. Its choices come from one seeded sequence:
 * an added or reordered draw changes what an old seed plays.
 */
#include "monkey/monkey.h"

#include <array>
#include <cmath>
#include <csignal>
#include <unistd.h>

namespace sporivex::probe {
namespace {

/// Of the monkey that is alive, kept ready so that a signal handler has only to write it.
std::string report;

// Uses write because a signal handler may neither allocate nor use stdio.
void printReport() { [[maybe_unused]] const auto written = write(STDERR_FILENO, report.data(), report.size()); }

void reportAndDie(int signal) {
    printReport();
    // With the default action restored, raising the signal again ends the process with the status
    // of the real crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void onCrash(void (*handler)(int)) {
    std::signal(SIGABRT, handler);
#ifndef __SANITIZE_ADDRESS__ // which explains a bad access first, and then aborts
    std::signal(SIGSEGV, handler);
#endif
}

int setting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::stoi(value) : usual;
}

void collectTargets(const Node& node, std::vector<const Node*>& found) {
    // A hidden or fully transparent node rules out its whole subtree, while one that merely does
    // not listen is still searched.
    if (!node.isVisible || node.alpha == 0) return;
    if (node.isListening()) found.push_back(&node);
    if (const Group* group = node.asGroup()) {
        for (const auto& child : group->children()) collectTargets(*child, found);
    }
}

} // namespace

int gestureBudget() { return setting("SPORIVEX_MONKEY_GESTURES", 10'000); }
unsigned firstSeed() { return static_cast<unsigned>(setting("SPORIVEX_MONKEY_SEED", 1)); }
std::string_view shapeFor(unsigned seed) { return std::array{"3:2", "16:9", "4:3"}[seed % 3]; }

void doAsNarrated(Run& run, const TouchPage& page, const Gestures& narrated) {
    for (const std::string& line : narrated) {
        if (page.isFinished()) return;
        run.execute(line);
        // Meant for a piece that is already placed, a drag may have caught its neighbour: let that glide home.
        if (line.starts_with("drag") && !page.isFinished()) run.execute(wait(200ms));
    }
}

Monkey::Monkey(Run& run, std::string_view subject, unsigned seed) : run_(run), random_(seed) {
    report = "SPORIVEX_MONKEY_SEED=" + std::to_string(seed) + " failed. Its script, for: probe run " +
             std::string(subject) + " --device " + std::string(shapeFor(seed)) + "\n";
    run.onLine = [](std::string_view line) { report.append(line).push_back('\n'); };
    onCrash(reportAndDie);
}

Monkey::~Monkey() {
    onCrash(SIG_DFL);
    run_.onLine = nullptr;
    if (testing::Test::HasFailure() || std::uncaught_exceptions() > 0) printReport();
}

void Monkey::gesture(const Node& aim, const Gestures& narrated) {
    const Rect screen = run_.host.device().visibleScreen;
    const Point from = oneIn(6) ? within(screen) : onTarget(aim);
    const Point to = oneIn(3) ? within(screen) : oneIn(3) ? onTarget(aim) : near(from, oneIn(2) ? 30 : 160);

    // The odds multiply down the chain: with narrated lines at hand, 36 gestures average 6
    // narrated ones, 10 taps, 5 flicks, 5 drags and 10 slides.
    if (!narrated.empty() && oneIn(6)) {
        run_.execute(narrated[below(narrated.size())]);
    } else if (oneIn(3)) {
        run_.execute(tap(from));
    } else if (oneIn(4)) {
        run_.execute(press(from) + release(to)); // a flick, too quick for any move between
    } else if (oneIn(3)) {
        run_.execute(drag(from, to));
    } else {
        slide(from, to);
    }
    dawdle();

    stage().refresh();
    for (const DrawItem& item : stage().drawList()) {
        const Affine& t = item.transform;
        // One NaN or infinity among the addends makes the sum non-finite, so a single check covers
        // all six.
        if (!std::isfinite(t.a + t.b + t.c + t.d + t.tx + t.ty)) ADD_FAILURE() << item.content << " is nowhere";
    }
}

void Monkey::dawdle() {
    if (oneIn(3)) return;
    // Half of the pauses last 1 to 60 ms; of the rest, one in five may reach 2500 ms and the
    // others 500.
    run_.execute(wait(Millis(1 + below(oneIn(2) ? 60 : oneIn(5) ? 2500 : 500))));
}

/// Slow and unsteady, so that pages end, load and fade under the finger.
void Monkey::slide(Point from, Point to) {
    run_.execute(press(from));
    const bool hasCompany = oneIn(3);
    if (hasCompany) secondFinger(Phase::began);
    for (std::size_t moves = below(6); moves > 0; --moves) {
        dawdle();
        run_.execute(move(near(from + (to - from) * between(-0.3, 1.5), 15)));
        if (hasCompany) secondFinger(oneIn(4) ? Phase::ended : Phase::moved);
    }
    run_.execute(oneIn(3) ? cancel(to) : release(to));
    if (hasCompany) secondFinger(Phase::ended);
}

/// It must change nothing, which is why a script can do without it.
void Monkey::secondFinger(Phase phase) {
    const auto happenings = run_.host.happenings.size();
    stage().refresh();
    stage().touches.feed(phase, onTarget(stage().root), 1);
    EXPECT_FALSE(stage().refresh() || run_.host.happenings.size() != happenings) << "a second finger was heeded";
}

// Both ends can come up. For between(-0.3, 1.5), a draw of 500 gives 0.6.
double Monkey::between(double low, double high) {
    return low + (high - low) * static_cast<double>(below(1001)) / 1000;
}

// Braces evaluate from left to right, so x is drawn before y with every compiler.
Point Monkey::within(Rect area) { return {between(area.left, area.right), between(area.top, area.bottom)}; }

Point Monkey::onTarget(const Node& aim) {
    const Rect screen = run_.host.device().visibleScreen;
    std::vector<const Node*> targets;
    collectTargets(aim, targets);
    if (targets.empty()) return within(screen);
    const Node& target = *targets[below(targets.size())];
    const Point place = target.screenTransform()(within(target.bounds()));
    // A target may reach past the visible screen, where no finger could touch it.
    return screen.contains(place) ? place : within(screen);
}

} // namespace sporivex::probe
