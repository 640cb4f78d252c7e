/*
 * Builds the two menus that lead to the players. The first sets G_topic, from which the players
 * choose their pages, and switches sound and music; the second chooses the activity. Buttons are
 * laid out and given their actions in the constructors, while enter starts the music if it is on
 * and begins to listen.
 */
#include "app/app_screen.h"
#include "globals/sound.h"
#include "platform/stage.h"

namespace sporivex {
namespace {

class TopicMenu : public AppScreen {
public:
    explicit TopicMenu(Shell& shell) : AppScreen(shell, Controls::ActOn::ownPress) {
        backdrop("background");
        view_.picture("title", {437, 91}, {_CX, _TOP / 2 + 54});
        addTopic(1, "chromosomes", {177, 34});
        addTopic(2, "mitosis", {138, 37});
        addTopic(3, "meiosis", {171, 34});
        addTopic(4, "binaryFission", {188, 37});

        // The button is made on every platform but shows only on Android. Its feedback changes the
        // fill alone, so a press does not bring the alpha back.
        addRoundButton("exit", 0, [] { stage().host.quit(); }).faded(G_isAndroid ? 1 : 0);
        soundSign_ = &crossOut(addRoundButton("sound", 1, [] { G_isSoundOn = !G_isSoundOn; }));
        musicSign_ = &crossOut(addRoundButton("music", 2, [] {
            // The flag flips only when the call answers true; otherwise the music sign stays as it
            // was.
            if (G_isMusicOn ? G_stopMusic() : G_playMusic()) G_isMusicOn = !G_isMusicOn;
        }));
    }

    void willEnter(const Parameters& /*parameters*/) override { showSigns(); }

    void enter() override {
        G_topic = 1;
        if (G_isMusicOn) G_playMusic();
        AppScreen::enter();
    }

private:
    void addTopic(int topic, const std::string& picture, Size size) {
        // The picture ends flush with the right edge, and the rows are 55 apart: topics 1 to 4 are
        // centred at _CY - 40, + 15, + 70 and + 125.
        const Point centre{_RHT - size.width / 2, _CY - 40 + 55 * (topic - 1)};
        controls_.add(button(picture, picture + "Down", size, centre), "topic" + std::to_string(topic), uncovers(),
                      [this, topic] {
                          G_topic = topic;
                          leaveFor("scMenu");
                      });
    }

    Node& addRoundButton(std::string_view control, int place, void (*action)()) {
        // Places 0, 1 and 2 are centred 29, 77 and 125 from the left edge, which leaves 10 between
        // pictures 38 wide.
        auto& picture = view_.picture(control, {38, 38}, {_LFT + 29 + 48 * place, _BTM - 29});
        controls_.add(picture, control, turnsGrey(), [this, action] {
            // The action goes first, because showSigns reads the flags that it may have changed.
            action();
            showSigns();
        });
        return picture;
    }

    Node& crossOut(const Node& control) {
        auto& sign = view_.layer();
        // The white line is thicker and reaches one unit further on each axis, so it leaves a rim
        // around the black one drawn over it.
        sign.line(control.position + Point{-11, 11}, control.position + Point{11, -11}, 6, white);
        sign.line(control.position + Point{-10, 10}, control.position + Point{10, -10}, 4, black);
        return sign;
    }

    void showSigns() {
        soundSign_->alpha = G_isSoundOn ? 0 : 1;
        musicSign_->alpha = G_isMusicOn ? 0 : 1;
    }

    Node* soundSign_ = nullptr;
    Node* musicSign_ = nullptr;
};

class ActivityMenu : public AppScreen {
public:
    explicit ActivityMenu(Shell& shell) : AppScreen(shell, Controls::ActOn::anyRelease) {
        backdrop("background1");
        view_.picture("arrowRounded", {232.05, 192.1}, at(0, 0));
        addActivity("learn", "learn", {176.4, 97.2}, at(24, -100), {10, 5}, "scSpaced");
        addActivity("interact", "interaction", {163.8, 93.6}, at(128, 42), {12, 0}, "scInteract");
        addActivity("test", "test", {147.6, 107.1}, at(-130, 30), {-8, 5}, "scTest");
        controls_.add(view_.picture("menuBack", {83, 27}, {_LFT + 53, footerY()}), "back", shrinksTo(0.95),
                      [this] { leaveFor("scTopic"); });
    }

    void enter() override {
        if (G_isMusicOn) G_playMusic();
        AppScreen::enter();
    }

private:
    void addActivity(std::string_view control, const std::string& stem, Size size, Point centre,
                     Point pressedOffset, std::string_view screen) {
        // The pressed picture is 7/6 of the size, so 176.4 by 97.2 becomes 205.8 by 113.4. It is
        // made first because the feedback keeps a reference to it.
        auto& pressed = view_.picture(stem + "Down", size * (7.0 / 6), centre + pressedOffset).hidden();
        controls_.add(view_.picture(stem + "Base", size, centre), control, givesWayTo(pressed, hitAreaAlpha),
                      [this, screen] {
                          // Only the music stops; G_isMusicOn is not changed here, so enter can
                          // start it again when this menu comes back.
                          G_stopMusic();
                          leaveFor(screen);
                      });
    }
};

} // namespace

std::unique_ptr<Screen> scTopic(Shell& shell) { return std::make_unique<TopicMenu>(shell); }
std::unique_ptr<Screen> scMenu(Shell& shell) { return std::make_unique<ActivityMenu>(shell); }

} // namespace sporivex
