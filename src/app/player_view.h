#pragma once

#include "class/catalogue.h"

namespace sporivex {

/// An arrow that takes touches, under a dim copy that shows while it does not.
class ArrowPair {
public:
    enum class State : std::uint8_t { live, dim, hidden };

    /// `seeThrough` is the path of a look of the same key through which a page's picture shows, where it has one.
    ArrowPair(Layer& view, std::string_view picture, Size size, Point centre, std::string_view seeThrough = {});

    void set(State state);
    /// Takes the see-through look, or the usual one again.
    void letThrough(bool isSeeThrough);
    Node& control() const { return live_; }

private:
    Picture& live_;
    Picture& dim_;
    std::string solid_;
    std::string seeThrough_;
};

/// Which of a section's pages is showing.
struct PagePlace {
    bool isFirst = false;
    bool isLast = false;
};

/// All that a player shows around its page, with none of its behaviour.
class PlayerView {
public:
    PlayerView(Layer& view, Section section);

    /// Lays the page over the background and under the controls, and its narration on top.
    Page& show(PageVisit visit, PagePlace place);
    /// Destroys the page that shows, if any.
    void clear();
    /// Lights the arrows that lead on from a page that has ended.
    void showEnded(PagePlace place);

    Page* page() const { return static_cast<Page*>(page_.get()); }
    /// Null in the test player, and before the first page.
    Text* narration() const { return narration_; }

    // A section has only the arrows it needs.
    std::optional<ArrowPair> next;
    std::optional<ArrowPair> prev;
    Node* end = nullptr;

    Node* popOut = nullptr;
    Node* menuButton = nullptr;
    /// Back, info and exit.
    Nodes popOutEntries;
    Node* repeatButton = nullptr;

private:
    void addArrows();

    Layer& view_;
    Section section_;
    Node& background_;
    Text* classLabel_ = nullptr;
    Text* narration_ = nullptr;
    NodeRef page_;
};

} // namespace sporivex
