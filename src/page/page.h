#pragma once

#include "page/layer.h"
#include "page/script_runner.h"

namespace sporivex {

/// Sent once in a page's visit, with the page as its target.
inline constexpr std::string_view ENDOFPAGE = "ENDOFPAGE";

struct PageOptions {
    /// The start state of the whole page.
    Point offset;
    double scale = 1;
    double alpha = 1;
    /// For image rows; see LoaderSettings.
    double sizeFactor = 1;
    double xShift = 0;
    /// For a picture that runs under the player's keys: they let it show through.
    bool seeThroughKeys = false;
};

/// What a player knows of a page. The page owns all it shows and all it has started.
class Page : public Layer {
public:
    Page(std::string_view folder, const PageOptions& options);

    /// Called once, when the page is on the screen.
    void play() { run(opening_); }
    /// Around the info overlay. Only touches stop; what is moving goes on.
    virtual void pause() {}
    virtual void resume() {}
    /// Ends the visit, and the page object with it.
    void destroy() { removeSelf(); }

    void run(const Script& script) { runner_.run(script); }
    bool seesThroughKeys() const { return seeThroughKeys_; }

protected:
    /// The one way a page ends.
    virtual void endFunc();
    /// The script, then the end of the page.
    Script thenEnd(const Script& script);

    Script opening_;
    ScriptRunner runner_;

private:
    bool seeThroughKeys_;
};

/// An animation that takes no touches.
class LearnPage : public Page {
public:
    using Page::Page;
    static std::unique_ptr<LearnPage> make(std::string_view folder, const PageOptions& options = {});

    /// What `play` runs. The page ends when the script does; what runs `beside` it may go on.
    void script(const Script& whole) { opening_ = thenEnd(whole); }
};

/// What a page module gives its player.
struct PageVisit {
    std::unique_ptr<Page> page;
    std::string narration;
    std::string label;
    bool smallFont = false;
};

using Lesson = PageVisit;
using Activity = PageVisit;

/// For a narration that is set at 12 points instead of 14.
inline constexpr bool smallFont = true;

} // namespace sporivex
