/*
 * Judges taps on a fixed set of targets, which the constructor arms on the page. A press runs the
 * answer's feedback; a release runs its reaction, stamps its mark if it has one, retires the
 * target, and then counts a mistake or a right answer.
 */
#include "page/families/answers.h"

namespace sporivex {

AnswerTask::AnswerTask(TouchPage& page, std::vector<Answer> answers, Script closing)
    : Task(page), answers_(std::move(answers)), closing_(std::move(closing)) {
    for (const Answer& answer : answers_) page.arm(answer.target);
}

// `target` must be the node of one of the answers.
const Answer& AnswerTask::answerOf(const Node& target) const {
    return *std::find_if(answers_.begin(), answers_.end(),
                         [&](const Answer& answer) { return &answer.target == &target; });
}

void AnswerTask::press(const Touch& touch) { page_.run(answerOf(touch.target).pressed); }

void AnswerTask::release(const Touch& touch) {
    const Answer& answer = answerOf(touch.target);
    page_.run(answer.reaction);
    if (answer.mark) stamp(answer, *answer.mark, touch.position);
    page_.retire(answer.target, answer.used);

    // With two right answers among five, the second right release finishes the page, whatever
    // mistakes came between.
    if (!answer.isRight) {
        page_.countMistake();
    } else if (++correctNum_ ==
               std::count_if(answers_.begin(), answers_.end(), [](const Answer& any) { return any.isRight; })) {
        page_.finish(closing_);
    }
}

void AnswerTask::stamp(const Answer& answer, const Mark& mark, Point finger) {
    // A mark at the finger belongs to the page, so the finger's screen position is taken back
    // through the page's transform; otherwise the mark shares the target's parent and coordinates.
    Group& parent = mark.atFinger ? page_ : *answer.target.parent();
    const Point place = mark.atFinger ? page_.screenTransform().inverse().value_or(Affine{})(finger)
                                      : answer.target.position + mark.offset;
    auto& picture = parent.add<Picture>(answer.isRight ? "imgGUI/tick.png" : "imgGUI/cross.png", markSize, place);
    page_.run(fadeTo(picture, mark.alpha).scaleTo(mark.scale).over(200ms));
}

} // namespace sporivex
