/*
 * Shows a test result and offers to share it by mail. The screen is built with placeholder texts,
 * and willEnter replaces them with the title for G_topic and the "result" parameter. The mail is
 * composed from the result label itself, so it quotes what the screen shows.
 */
#include "app/app_screen.h"
#include "platform/stage.h"

#include <array>

namespace sporivex {
namespace {

constexpr std::string_view iconFile = "Icon.png";

// Indexed by G_topic - 1, so the order has to follow the topic numbers, which start at 1.
constexpr std::array<std::string_view, 4> titles{"Sporivex: Chromosomes & Karyotypes Test",
                                                 "Sporivex: Mitosis Test", "Sporivex: Meiosis Test",
                                                 "Sporivex: Binary Fission Test"};

// Goes over the text once, so the ampersand of an entity just added is not escaped again: "R&D"
// becomes "R&amp;D".
std::string htmlEscaped(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        switch (letter) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += letter;
        }
    }
    return escaped;
}

class Score : public AppScreen {
public:
    explicit Score(Shell& shell) : AppScreen(shell, Controls::ActOn::anyRelease) {
        backdrop("background1");
        title_ = &view_.add<Text>(titles[0], TextStyle{.size = 19, .color = inkColor},
                                  Point{_CX, _TOP + (G_isIPad ? 18 : 10)});
        title_->anchored({0.5, 0});
        result_ = &view_.add<Text>(
            "100 %", TextStyle{.font = Font::systemBold, .size = 120, .color = {0, 0.4, 0.6}}, at(0, 0));

        const double y = _BTM - (G_isIPad ? 12 : 3) - 24;
        view_.picture("QBKLogoWhite", {58, 48}, {_LFT + 39, y});
        auto& label = view_.caption("Share your results:", 16, {_LFT + 98, y}).anchored({0, 0.5});
        // The label is anchored at its left edge, so position plus width gives its right end, and
        // the email button follows the text's width.
        const double labelEnd = label.position.x + label.bounds().width();
        controls_.add(button("email", {40, 38}, {labelEnd + 30, y}), "email", uncovers(), [this] { share(); });
        controls_.add(button("done", {78, 38}, {_RHT - 49, y}), "done", uncovers(), [this] { leaveFor("scMenu"); });
        // Done here so that the picture is written before share() can name it as the attachment.
        G_saveIcon();
    }

    void willEnter(const Parameters& parameters) override {
        // at() throws for a topic outside 1 to 4; topic 0 wraps to a huge index and is caught too.
        title_->setText(titles.at(static_cast<std::size_t>(G_topic - 1)));
        const auto result = parameters.find("result");
        // Without the parameter the label is cleared, so neither the placeholder nor an earlier
        // result stays.
        result_->setText(result != parameters.end() ? result->second : "");
    }

private:
    void share() const {
        const std::string message =
            "I just scored " + result_->text() + " on the QBK Biology: Sporivex! Download for iPhone & Android ";
        stage().host.composeMail({.subject = "QBK Biology - Download for iPhone & Android",
                                  .htmlBody = "<html><body>" + message + "at<BR>" +
                                              htmlEscaped(shell_.settings.makerAddress) + "</body></html>",
                                  .attachment = std::string(iconFile)});
    }

    Text* title_ = nullptr;
    Text* result_ = nullptr;
};

} // namespace

std::unique_ptr<Screen> scScore(Shell& shell) { return std::make_unique<Score>(shell); }

bool G_saveIcon() {
    // If the picture cannot be loaded, nothing is saved and the caller still gets true.
    if (const auto icon = Picture::atOwnSize("imgGUI/Email/EmailIcon.png")) stage().save(*icon, iconFile);
    return true;
}

} // namespace sporivex
