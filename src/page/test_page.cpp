/*
 * Builds the question layouts of a test page. Each family function places its pictures and
 * captions, describes every choice as an `Answer` with a pressed look and a reaction, and hands
 * the list to a task through `setTask`, which replaces an earlier task. So a page should call one
 * family function, after adding whatever is to lie beneath it. The scripts made here run later and
 * refer to the nodes just placed.
 */
#include "page/test_page.h"

#include <array>

namespace sporivex {
namespace {

constexpr Point leftMiddle{0, 0.5};

// Index 0 gives "a" and 2 gives "c"; the result also names picture files, so it should stay within
// the alphabet.
std::string letterOf(std::size_t index) { return {static_cast<char>('a' + index)}; }

} // namespace

std::unique_ptr<TestPage> TestPage::make(std::string_view folder, const PageOptions& options) {
    return std::make_unique<TestPage>(folder, options);
}

// Anchored at its left middle, so the text grows to the right from `leftEnd` whatever its length.
Node& TestPage::question(std::string_view text, Point leftEnd, double size) {
    return caption(text, size, leftEnd, questionColor).anchored(leftMiddle);
}

Node& TestPage::centredQuestion(std::string_view text, Point centre) {
    return caption(text, 16, centre, questionColor);
}

void TestPage::singleChoice(const Choices& choices) {
    constexpr Size letterSize{28, 28};
    constexpr Color rightColor{0.596, 0.984, 0.596};

    std::vector<Answer> answers;
    Point place = choices.firstLetter;
    for (const Option& option : choices.options) {
        // The number of answers so far is the index of this option, so letters follow the order of
        // the list.
        const std::string letter = letterOf(answers.size());
        const bool isRight = letter[0] == choices.right;
        const double size = option.size > 0 ? option.size : choices.size;
        auto& button = picture("imgGUI/" + letter, letterSize, place).named(letter);
        auto& text = caption(option.text, size, place + Point{25, 0}).anchored(leftMiddle);

        // The green letter is only added when the reaction runs, and so lands on top of the
        // button. The lambda copies `letter` and `place`, which change or are gone by then.
        const Script turnGreen = sequence(
            call([=, this] { picture("imgGUI/" + letter + "Green", letterSize, place); }), tint(text, rightColor));
        const Script fade = fadeTo({button, text}, 0.2).over(1s);
        // Starts by setting the scale back to 1, which undoes the 0.8 of the pressed look.
        answers.push_back({.target = button,
                           .isRight = isRight,
                           .reaction = sequence(scaleTo(button, 1).atOnce(), isRight ? turnGreen : fade),
                           .pressed = scaleTo(button, 0.8).atOnce()});
        place.y += 35;
    }
    tapHotspots(std::move(answers));
}

void TestPage::letterOverPicture(const LetterSpots& letters) {
    constexpr Size buttonSize{45, 45};

    // All pressed pictures are placed first, so that they lie beneath the inactive buttons. Hiding
    // a button then uncovers its pressed picture.
    Nodes pressedLetters;
    for (const Point spot : letters.spots) {
        const std::string letter = letterOf(pressedLetters.size());
        pressedLetters.add(picture("imgGUI/" + letter + "Active", buttonSize, spot).scaled(0.95));
    }
    std::vector<Answer> answers;
    for (const Point spot : letters.spots) {
        const std::string letter = letterOf(answers.size());
        const bool isRight = letter[0] == letters.right;
        auto& button = picture("imgGUI/" + letter + "Inactive", buttonSize, spot).named(letter);
        // A wrong letter gets its button back and fades it. `pressedLetters` was filled in the
        // same order of spots, so the same index finds the matching picture.
        const Script fade =
            sequence(show(button), hide(pressedLetters[answers.size()]), fadeTo(button, 0.3).over(400ms));
        // The right letter needs no reaction: its button stays hidden and the pressed picture
        // stays in view.
        answers.push_back(
            {.target = button, .isRight = isRight, .reaction = isRight ? Script() : fade, .pressed = hide(button)});
    }
    auto& tick = picture("imgGUI/tick", markSize, letters.tick).hidden();
    setTask<AnswerTask>(std::move(answers), sequence(show(tick), scaleTo(tick, 3).fadeTo(0.5)));
}

void TestPage::phaseBar(Point centreOfG2, std::string_view right) {
    struct Segment {
        std::string_view name;
        std::string file;
        double width;
        double offset;
    };
    // Offsets are from the centre of G2, close to half the sum of neighbouring widths: (69 + 60) /
    // 2 is 64.5 for G2 and S, set at 64. A new width means moving every segment further out on
    // that side.
    const std::array<Segment, 7> segments{{{"g2", "G2", 69, 0},
                                           {"s", "S", 60, -64},
                                           {"g1", "G1", 69, -128},
                                           {"p", "P", 52, 60},
                                           {"m", "M", 52, 112},
                                           {"a", "A", 52, 164},
                                           {"t", "T", 52, 216}}};
    std::vector<Answer> answers;
    for (const Segment& segment : segments) {
        const Point centre = centreOfG2 + Point{segment.offset, 0};
        const bool isRight = segment.name == right;
        // Goes in before the raised picture, which covers it until the reaction hides that one.
        picture("class/img_1_3/" + segment.file + "Down", {segment.width, 57}, centre);
        auto& up = picture("class/img_1_3/" + segment.file, {segment.width, 57}, centre).named(segment.name);
        // Only the right segment carries a mark. If `right` matches no name, none of the seven is
        // right.
        answers.push_back({.target = up,
                           .isRight = isRight,
                           .mark = isRight ? std::optional(Mark{.alpha = 0.75, .scale = 2}) : std::nullopt,
                           .reaction = hide(up),
                           .pressed = fadeTo(up, 0.5).atOnce()});
    }
    tapHotspots(std::move(answers));
}

void TestPage::tapHotspots(std::vector<Answer> answers) { setTask<AnswerTask>(std::move(answers), Script()); }

void TestPage::dragLabels(const std::vector<Piece>& labels, bool raisesLabel) {
    setTask<DropTask>(labels, Script(), DragOptions{.glideHome = 200ms, .raisesPiece = raisesLabel});
}

Slot blankAt(Point centre, Point snapOffset) { return Slot::around(centre, {40, 20}).snapping(snapOffset); }

} // namespace sporivex
