#pragma once

#include "page/families/answers.h"
#include "page/families/drops.h"

namespace sporivex {

inline constexpr Color questionColor{0.635, 0.867, 1};

struct Option {
    std::string_view text;
    /// Zero takes the size of the list.
    double size = 0;
};

/// Lettered options, 35 apart downward.
struct Choices {
    std::vector<Option> options;
    char right = 'a';
    double size = 16;
    Point firstLetter = at(-170, -60);
};

/// Large letter buttons over a picture that shows the candidates.
struct LetterSpots {
    std::vector<Point> spots;
    char right = 'a';
    Point tick;
};

/// A scored question. Each page calls one of the family functions; they add what they show on top
/// of what is there.
class TestPage : public TouchPage {
public:
    using TouchPage::TouchPage;
    static std::unique_ptr<TestPage> make(std::string_view folder, const PageOptions& options = {});

    /// One line of the question, from its left end or about its middle.
    Node& question(std::string_view text, Point leftEnd = at(-180, -115), double size = 16);
    Node& centredQuestion(std::string_view text, Point centre);

    void singleChoice(const Choices& choices);
    void letterOverPicture(const LetterSpots& letters);
    /// The seven phases of the cell cycle in a row. `right` is "g1", "s", "g2", "p", "m", "a" or "t".
    void phaseBar(Point centreOfG2, std::string_view right);
    void tapHotspots(std::vector<Answer> answers);
    void dragLabels(const std::vector<Piece>& labels, bool raisesLabel = true);

    /// Wrong answers given before the page was finished.
    int incorrectNum() const { return incorrectNum_; }
    void countMistake() override { ++incorrectNum_; }

private:
    int incorrectNum_ = 0;
};

/// Where a label counts as placed, and to which it then glides.
Slot blankAt(Point centre, Point snapOffset = {});

/// What a test page's module gives: no narration.
struct Question : PageVisit {
    Question(std::unique_ptr<TestPage> testPage, std::string classLabel)
        : PageVisit{.page = std::move(testPage), .label = std::move(classLabel)} {}
};

} // namespace sporivex
