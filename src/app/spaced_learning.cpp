/*
 * Asks whether to use spaced learning and runs the timed break between stages. The prompt stores
 * the answer in G_isSpacedLearn and goes on to scLearn either way. The break notes the wall clock
 * on entry and polls it from a repeating timer, which unlocks the continue button after the lock
 * time and gives up the break after twice that. Both screens share one layout of text column,
 * clock face and logo.
 */
#include "app/app_screen.h"
#include "globals/sound.h"
#include "platform/stage.h"

namespace sporivex {
namespace {

constexpr Color red{0.8, 0, 0};
constexpr Color blue{0, 0.25, 1};
constexpr Color clockGreen{0, 1, 0, 0.75};
constexpr Point clockFace{408, 146};
// Works out at {408, 160}; derived from the face so that the digits move with it.
constexpr Point clockDigits = clockFace + Point{0, 14};

// Size and colour have defaults, so a plain paragraph needs only its text in the braces.
struct Paragraph {
    std::string text;
    double size = 14;
    Color color = black;
};

/// A column of text beside a clock, above the logo.
class SpacedScreen : public AppScreen {
public:
    SpacedScreen(Shell& shell, const std::vector<Paragraph>& paragraphs)
        : AppScreen(shell, Controls::ActOn::anyRelease) {
        backdrop("background1");
        view_.caption("Spaced Learning", 28, {_CX, 30}, inkColor);
        double top = 68;
        for (const Paragraph& paragraph : paragraphs) {
            const TextStyle style{.size = paragraph.size, .color = paragraph.color, .box = {320, 0}};
            // Anchored at the top left, each paragraph starts at top, and its measured height plus
            // a gap of 14 places the next: one 34 high at 68 puts the next at 116.
            top += view_.add<Text>(paragraph.text, style, Point{18, top}).anchored({0, 0}).bounds().height() + 14;
        }
        view_.picture("timerBlank", {120, 160}, clockFace);
        view_.picture("QBKLogoWhite", {58, 47.25}, {43, footerY()});
    }
};

class Prompt : public SpacedScreen {
public:
    explicit Prompt(Shell& shell)
        : SpacedScreen(
              shell,
              {{"Studies show that new neural pathways need a 10 minute break before being reinforced."},
               {"When spaced learning is enabled the program will force you to take a break between stages."},
               {"Your neurons will thank you!", 16, red},
               {"Visit " + shell.settings.makerAddress +
                " to learn more about the science behind speed learning."}}) {
        view_.add<Text>("02:20", TextStyle{.font = Font::systemBold, .size = 23, .color = clockGreen}, clockDigits);
        view_.caption("Enable spaced learning?", 15, {196, footerY()});
        controls_.add(button("Yes", {77, 38}, {340, footerY()}), "yes", uncovers(), [this] { answer(true); });
        controls_.add(button("No", {77, 38}, {427, footerY()}), "no", uncovers(), [this] { answer(false); });
    }

    void enter() override {
        // Spaced learning counts as chosen from the moment the prompt opens, until a button stores
        // the answer.
        G_isSpacedLearn = true;
        AppScreen::enter();
    }

private:
    void answer(bool isEnabled) {
        G_isSpacedLearn = isEnabled;
        leaveFor("scLearn");
    }
};

// Expects a time that is not negative, as the padding would turn -5 into "0-5". Minutes do not
// roll over into hours: 140 s gives "02:20" and 3700 s gives "61:40".
std::string clockText(std::chrono::seconds time) {
    const auto twoDigits = [](auto number) { return (number < 10 ? "0" : "") + std::to_string(number); };
    return twoDigits(time.count() / 60) + ":" + twoDigits(time.count() % 60);
}

/// Measured on the wall clock, so that time spent away from the app counts.
class Break : public SpacedScreen {
public:
    explicit Break(Shell& shell)
        : SpacedScreen(shell,
                       {{"Go ahead. Rest your neurons."},
                        {"The program will unlock in 10 minutes.", 16, red},
                        {"To get the most out of your break you should put down your mobile device, not "
                         "review any other work, and move around a bit."},
                        {"Don't wait longer than 20 minutes, or else you will have to start over!", 14, blue}}),
          clock_(view_.add<Text>("00:00", TextStyle{.font = Font::system, .size = 28, .color = clockGreen},
                                 clockDigits)) {
        const Point place{clockFace.x, footerY()};
        auto& pressed = view_.picture("continueDown", {78, 36}, place).hidden();
        continue_ = &view_.picture("continueBase", {78, 36}, place).faded(lockedAlpha);
        controls_.add(*continue_, "exit", givesWayTo(pressed, 0), [this] { endBreak("scInteract"); });
    }

    void enter() override {
        shell_.screens.purgeOthers();
        // Has to be set before the ticker starts, since tick() measures the whole break from it.
        start_ = stage().host.wallClock();
        stage().host.log("Break started at " + std::to_string(start_.count()));
        AppScreen::enter();
        // Locks the screen again on every entry, because an earlier break leaves the flag cleared
        // and the button opaque. tick() also reads the flag as the sign that the alarm is still to
        // come.
        controls_.isBusy = true;
        continue_->alpha = lockedAlpha;
        ticker_ = timers_.every(100ms, Scheduler::forever, [this] { tick(); });
    }

    void exit() override {
        AppScreen::exit();
        // Keeps an alarm that is still sounding from running on into the next screen.
        G_audioStop();
    }

private:
    static constexpr double lockedAlpha = 0.3;

    void tick() {
        const std::chrono::seconds lockTime = G_isTestMode ? 10s : 600s;
        const auto elapsed = stage().host.wallClock() - start_;
        // Counts down to the unlocking and then up again: with a lock of 600 s, 0 s elapsed shows
        // "10:00", 600 s "00:00" and 700 s "01:40".
        clock_.setText(clockText(std::chrono::abs(lockTime - elapsed)));
        // Tested before the unlocking, so someone who returns after 20 minutes or more goes
        // straight to scTopic without the alarm.
        if (elapsed >= 2 * lockTime) {
            endBreak("scTopic");
        } else if (controls_.isBusy && elapsed >= lockTime) {
            // Clearing the flag also shuts this branch for later ticks, so the alarm is started
            // once per break.
            controls_.isBusy = false;
            continue_->alpha = 1;
            G_audioPlay(sndAlarm, 4);
        }
    }

    void endBreak(std::string_view nextScreen) {
        // The ticker runs until cancelled, so it is stopped before leaving; otherwise a later tick
        // could end the break a second time.
        timers_.cancel(ticker_);
        leaveFor(nextScreen);
    }

    Text& clock_;
    // Points at a picture held by view_; kept so that enter() and tick() can change its alpha.
    Node* continue_ = nullptr;
    std::chrono::seconds start_{};
    Handle ticker_{};
};

} // namespace

std::unique_ptr<Screen> scSpaced(Shell& shell) { return std::make_unique<Prompt>(shell); }
std::unique_ptr<Screen> scPause(Shell& shell) { return std::make_unique<Break>(shell); }

} // namespace sporivex
