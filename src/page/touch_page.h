#pragma once

#include "page/page.h"

namespace sporivex {

class TouchPage;

/// What becomes of a touch target once it has been used.
enum class Used : std::uint8_t {
    letsTouchesThrough,  ///< retired: touches reach what lies beneath it
    swallowsTouches,     ///< retired, but it still shields what lies beneath
    swallowsUntilPaused, ///< the same, until a pause takes its listener for good
    staysLive,           ///< a wrong answer that counts every time
};

/// What the student has to do on a page: one subclass for each family of pages. It hears only of
/// touches that began on one of the page's targets, and of none once the page is finished.
class Task {
public:
    explicit Task(TouchPage& page) : page_(page) {}
    virtual ~Task() = default;

    virtual void press(const Touch& /*touch*/) {}
    virtual void drag(const Touch& /*touch*/) {}
    virtual void release(const Touch& touch) = 0;

protected:
    TouchPage& page_;
};

/// A page with a task: keeps the touch targets, the focus and the finished flag for every family.
class TouchPage : public Page {
public:
    using Page::Page;

    /// What `play` runs: hints and opening moves. It ends nothing.
    void opening(const Script& script) { opening_ = beside(opening_, script); }
    /// Writes a console line at each release on a target, before the task acts on it.
    void traceReleases(std::function<void(const Touch&)> trace) { trace_ = std::move(trace); }

    void pause() override;
    void resume() override;
    bool isFinished() const { return isFinished_; }

    // For the families.
    void arm(const Nodes& targets);
    void retire(const Nodes& targets, Used how);
    /// The task is done: touches are ignored from now on, and the page ends with `closing`.
    void finish(const Script& closing);
    /// Only test pages keep count.
    virtual void countMistake() {}
    void finishMovesOf(Node& node) { runner_.finishMovesOf(node); }

protected:
    void endFunc() override;
    template <std::derived_from<Task> Family, class... Args> void setTask(Args&&... args) {
        task_ = std::make_unique<Family>(*this, std::forward<Args>(args)...);
    }

private:
    bool touch(const Touch& touch);
    void listenTo(Node& target);

    std::unique_ptr<Task> task_;
    std::function<void(const Touch&)> trace_;
    std::vector<Node*> targets_;
    Nodes inert_;
    Nodes lapsing_;
    bool isFinished_ = false;
};

/// Writes numbers to the console, separated by tabs.
void printNumbers(std::initializer_list<double> numbers);
void printLine(std::string_view line);

} // namespace sporivex
