#pragma once

#include "page/touch_page.h"

namespace sporivex {

/// A tick or a cross, made when an answer is judged, that swells and fades a little in 200 ms.
struct Mark {
    double alpha = 1;
    double scale = 1;
    /// From the centre of the target.
    Point offset;
    /// Where the finger was lifted instead.
    bool atFinger = false;
};

/// Something to tap in answer to a question.
struct Answer {
    Node& target;
    bool isRight = false;
    std::optional<Mark> mark;
    /// Runs before the mark is made.
    Script reaction;
    Used used = Used::letsTouchesThrough;
    /// Feedback while the finger is down.
    Script pressed;
};

/// Every question that is answered by taps: done when all the right answers have been found.
class AnswerTask : public Task {
public:
    AnswerTask(TouchPage& page, std::vector<Answer> answers, Script closing);

    void press(const Touch& touch) override;
    void release(const Touch& touch) override;

private:
    const Answer& answerOf(const Node& target) const;
    void stamp(const Answer& answer, const Mark& mark, Point finger);

    std::vector<Answer> answers_;
    std::ptrdiff_t correctNum_ = 0;
    Script closing_;
};

inline constexpr Size markSize{31, 30};

} // namespace sporivex
