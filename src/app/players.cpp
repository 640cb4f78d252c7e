/*
 * Runs the pages of one section for the topic in G_topic. goTo records the page number and queues
 * load, which clears the old page, then makes, shows and plays the new one; when that page reports
 * its end, pageEnded lights the arrows. The interaction player overrides these steps to move on by
 * itself, and the test player to keep a score and pass it to the score screen.
 */
#include "app/analytics.h"
#include "app/app_screen.h"
#include "app/player_view.h"
#include "page/test_page.h"
#include "platform/stage.h"

#include <algorithm>
#include <map>

namespace sporivex {
namespace {

void log(std::string_view line) { stage().host.log(line); }

/// Runs the pages of one section of `G_topic`, one after the other.
class Player : public AppScreen {
public:
    Player(Shell& shell, Section section, std::string_view activity)
        : AppScreen(shell, Controls::ActOn::ownPress), frame_(view_, section), section_(section),
          activity_(activity) {
        // Each section wires only the arrows that its view has made.
        if (frame_.next) {
            addControl(frame_.next->control(), "next", "Next Button", [this] {
                // The guard keeps pageNumber_ between 1 and the number of pages, because load uses
                // it as an index without a check.
                if (!place().isLast) goTo(pageNumber_ + 1);
            });
        }
        if (frame_.prev) {
            addControl(frame_.prev->control(), "prev", "Prev Button", [this] {
                if (!place().isFirst) goTo(pageNumber_ - 1);
            });
        }
        if (frame_.end) {
            addControl(*frame_.end, "end", "End Button", [this] {
                report("Done");
                const bool takesBreak = section_ == Section::learn && G_isSpacedLearn;
                leaveFor(takesBreak ? "scPause" : "scMenu", fade);
            });
        }
        addControl(*frame_.repeatButton, "repeat", "Repeat Button", [this] { goTo(pageNumber_); });
        addPopOut();
    }

    void enter() override {
        // This only queues the first page. It loads 20 ms later, when the controls and the
        // subscription below are in place.
        restart();
        AppScreen::enter();
        endOfPage_ = stage().events.listen(ENDOFPAGE, [this](const Event& event) {
            log("End of Page Routine");
            pageEnded(*event.target);
            return false;
        });
        report("Start");
    }

    /// What the student saw stays under the fade; only the page's end is no longer heard.
    void exit() override {
        AppScreen::exit();
        endOfPage_.reset();
    }

    void left() override { frame_.clear(); }

    void overlayEnded() override {
        // Undoes what the info entry did: the page runs again and the controls listen again.
        if (Page* page = frame_.page()) page->resume();
        controls_.attach();
    }

protected:
    static constexpr Millis fade = 250ms;

    virtual void restart() { goTo(1); }
    virtual void pageEnded(Node& /*page*/) { frame_.showEnded(place()); }

    /// The load is put off a little, so that no page is destroyed inside one of its own handlers.
    virtual void goTo(std::size_t pageNumber) {
        // The number changes at once but the page only 20 ms later, and isLoadPending tells when
        // the two differ. Two quick steps on from page 3 give 4 and then 5; the first load is
        // cancelled, so page 4 is never made.
        pageNumber_ = pageNumber;
        timers_.cancel(pendingLoad_);
        pendingLoad_ = timers_.after(20ms, [this] { load(); });
    }

    virtual void load() {
        frame_.clear();
        // Pages count from 1 and the catalogue from 0, so page 3 is pages()[2].
        Page& page = frame_.show(pages()[pageNumber_ - 1].make(), place());
        if (Text* narration = frame_.narration())
            fades_.tween(narration->hidden(), {.to = {.alpha = 1}, .time = 400ms});
        if (isPopOutOpen()) setPopOut(false);
        page.play();
    }

    const std::vector<PageModule>& pages() const { return catalogue(G_topic, section_); }
    std::size_t pageNumber() const { return pageNumber_; }
    PagePlace place() const { return {pageNumber_ == 1, pageNumber_ == pages().size()}; }
    bool isLoadPending() const { return timers_.isPending(pendingLoad_); }

    void report(std::string_view moment) const {
        // Topics count from 1 and the array from 0; at throws if G_topic is outside 1 to 4.
        G_analytics.logEventFunc(G_ANALYTICS_TOPIC.at(static_cast<std::size_t>(G_topic - 1)), activity_, moment);
    }

private:
    // Logs the line before it runs the action. The line is kept as a view, so its text must
    // outlive the control, as a string literal does.
    void addControl(Node& node, std::string_view control, std::string_view consoleLine, const Action& action) {
        controls_.add(node, control, shrinksTo(0.95), [consoleLine, action] {
            log(consoleLine);
            action();
        });
    }

    void addPopOut() {
        controls_.add(*frame_.menuButton, "menu", shrinksTo(section_ == Section::learn ? 1 : 0.95),
                      [this] { setPopOut(!isPopOutOpen()); });
        const auto addEntry = [this](std::size_t index, std::string_view control, std::string_view consoleLine,
                                     const Action& action) {
            controls_.add(frame_.popOutEntries[index], control, shrinksTo(0.95), [this, consoleLine, action] {
                // The entries become visible as soon as the opening fade starts, so this check
                // keeps them from acting until it is over.
                if (!isPopOutOpen()) return;
                log(consoleLine);
                setPopOut(false);
                action();
            });
        };
        addEntry(0, "back", "Menu Back Button", [this] { restart(); });
        addEntry(1, "info", "Menu Info Button", [this] {
            shell_.screens.showOverlay("scInfo", 200ms);
            if (Page* page = frame_.page()) page->pause();
            // Page and controls stay stopped until overlayEnded starts them again.
            controls_.detach();
        });
        addEntry(2, "exit", "Menu Exit Button", [this] {
            // setPopOut(false) has just begun a fade; it is dropped here and the pop-out hides at
            // once.
            fades_.cancelTweensOf(frame_.popOut->hidden());
            shell_.screens.change("scTopic", fade);
        });
    }

    // A pop-out that is part way through a fade counts as closed, so a tap on the menu button then
    // opens it.
    bool isPopOutOpen() const { return frame_.popOut->alpha == 1; }

    void setPopOut(bool isOpen) {
        for (Node& entry : frame_.popOutEntries) entry.isVisible = isOpen;
        fades_.tween(*frame_.popOut, {.to = {.alpha = isOpen ? 1 : 0}, .time = 150ms});
    }

    PlayerView frame_;
    Section section_;
    std::string_view activity_;
    std::size_t pageNumber_ = 1;
    Handle pendingLoad_{};
    Subscription endOfPage_;
    // Kept apart from timers_, which exit cancels, so that leaving the screen does not stop a
    // running fade through exit.
    Scheduler fades_;
};

/// Moves on by itself a second after each page but the last has ended.
class InteractionPlayer : public Player {
public:
    explicit InteractionPlayer(Shell& shell) : Player(shell, Section::interact, "Interaction") {}

private:
    void goTo(std::size_t pageNumber) override {
        // The waiting advance reads the page number only when it fires. Without this, going back
        // from page 4 to 3 within that second would soon lead on to 4 again.
        timers_.cancel(autoAdvance_);
        Player::goTo(pageNumber);
    }

    void load() override {
        // The old page can still end between goTo and load and start another advance, so it is
        // cancelled a second time.
        timers_.cancel(autoAdvance_);
        log("Page number:\t" + std::to_string(pageNumber()));
        Player::load();
    }

    void pageEnded(Node& page) override {
        if (place().isLast) {
            Player::pageEnded(page);
        } else {
            autoAdvance_ = timers_.after(1s, [this] { goTo(pageNumber() + 1); });
        }
    }

    Handle autoAdvance_{};
};

/// Counts the pages that were finished without a wrong answer. A page that is repeated counts as its last visit.
class TestPlayer : public Player {
public:
    explicit TestPlayer(Shell& shell) : Player(shell, Section::test, "Test") {}

private:
    void restart() override {
        // The old page may still end before the first one loads; pageEnded ignores that, so
        // nothing from the last run enters the new score.
        isCorrect_.clear();
        Player::restart();
    }

    void pageEnded(Node& page) override {
        // The cast is not checked, so every page of the test section must be a TestPage.
        const int incorrectNum = static_cast<TestPage&>(page).incorrectNum();
        log("Incorrect Number: " + std::to_string(incorrectNum));
        // The student has already left this page, perhaps to start the test again.
        if (isLoadPending()) return;
        isCorrect_[pageNumber()] = incorrectNum == 0;
        Player::pageEnded(page);
        if (place().isLast) finishTest();
    }

    void finishTest() {
        // Touches are dropped for the two seconds before the score shows, so no button can change
        // the page or restart the test meanwhile.
        controls_.isBusy = true;
        report("Done");
        const std::size_t count = pages().size();
        const auto correctPages = static_cast<std::size_t>(
            std::count_if(isCorrect_.begin(), isCorrect_.end(), [](const auto& page) { return page.second; }));
        // Rounds to the nearest whole percent in integers, halves upwards: 5 of 8 gives (1000 + 8)
        // / 16 = 63. The count is at least 1 here, since it equals the number of the page that
        // ended.
        const std::string result = std::to_string((200 * correctPages + count) / (2 * count)) + " %";
        log("Result: " + result + " (" + std::to_string(correctPages) + " out of " + std::to_string(count) + ")");
        timers_.after(2s, [this, result] { shell_.screens.change("scScore", fade, {{"result", result}}); });
    }

    /// By page number.
    std::map<std::size_t, bool> isCorrect_;
};

} // namespace

// The learn section needs neither the timer nor the score, so it uses Player as it stands.
std::unique_ptr<Screen> scLearn(Shell& shell) { return std::make_unique<Player>(shell, Section::learn, "Learn"); }
std::unique_ptr<Screen> scInteract(Shell& shell) { return std::make_unique<InteractionPlayer>(shell); }
std::unique_ptr<Screen> scTest(Shell& shell) { return std::make_unique<TestPlayer>(shell); }

} // namespace sporivex
