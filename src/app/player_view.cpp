/*
 * Lays out what surrounds a page: background, text panel, arrows, pop-out and class label. The
 * constructor builds the fixed parts once, show puts in a page with its narration, showEnded
 * lights the arrows, and clear takes page and narration away again. The nodes get no touch
 * handling here; the player that owns the view adds it.
 */
#include "app/player_view.h"

#include "app/config.h"

#include <utility>

namespace sporivex {

using enum ArrowPair::State;

// The initialisers depend on the order of the members: solid_ reads its path from live_, and
// seeThrough_ falls back on solid_. Without a see-through path both looks are equal, so letThrough
// changes nothing.
ArrowPair::ArrowPair(Layer& view, std::string_view picture, Size size, Point centre, std::string_view seeThrough)
    : live_(static_cast<Picture&>(view.picture(picture, size, centre))),
      dim_(static_cast<Picture&>(view.picture(picture, size, centre).hidden())), solid_(live_.path()),
      seeThrough_(seeThrough.empty() ? solid_ : std::string(seeThrough)) {}

void ArrowPair::letThrough(bool isSeeThrough) {
    const std::string& look = isSeeThrough ? seeThrough_ : solid_;
    if (live_.path() == look) return;
    live_.switchTo(look);
    dim_.switchTo(look);
}

void ArrowPair::set(State state) {
    // The state hidden matches neither test, so both copies go to 0.
    live_.alpha = state == live ? 1 : 0;
    dim_.alpha = state == dim ? 0.5 : 0;
}

PlayerView::PlayerView(Layer& view, Section section)
    : view_(view), section_(section),
      background_(view.picture(section == Section::test ? "testBackground" : "sceneBackground",
                               config::largestScreen, at(0, 0))) {
    if (section != Section::test) view.picture("textField", {384, 72}, {_CX, _BTM - 36});
    addArrows();

    popOut = &view.picture("menu1", {35, 102}, {_LFT + 26.5, _TOP + 84}).hidden();
    menuButton = &view.picture("menu", {41, 40}, {_LFT + 26.5, _TOP + 24});
    // The order is fixed, since the player finds back, info and exit by the indexes 0, 1 and 2.
    // The areas are 30 high and 31 apart, so they do not overlap.
    for (const double depth : {58, 89, 120}) {
        auto& entry = view.hitRectangle({_LFT + 27.5, _TOP + depth}, {34, 30});
        entry.isVisible = false;
        popOutEntries.add(entry);
    }

    const double testModeAlpha = G_isTestMode ? 1 : 0;
    classLabel_ = &view.add<Text>("", TextStyle{.font = Font::system, .size = 12, .embossed = true},
                                  Point{_RHT - 2, _TOP + 2});
    classLabel_->anchored({1, 0}).faded(testModeAlpha);
    repeatButton = &view.circle({_RHT - 25, _TOP + 40}, 20, {1, 0, 0}).faded(testModeAlpha);
}

void PlayerView::addArrows() {
    constexpr Size tall{39, 70};
    const Point right{_RHT - 24.5, _BTM - 36};
    if (section_ == Section::test) {
        next.emplace(view_, "right", Size{39, 39}, Point{right.x, _BTM - 30.5});
        return;
    }
    // The interact section gets no next arrow, as its player moves on by itself. In learn, next
    // and end share one place, and only one of them may show.
    if (section_ == Section::learn) next.emplace(view_, "right", tall, right).set(dim);
    prev.emplace(view_, "left", tall, Point{_LFT + 24.5, right.y}, "imgGUI/leftSeeThrough.png")
        .set(section_ == Section::learn ? dim : live);
    end = &view_.picture("end", tall, right).hidden();
}

// Call clear first if a page is showing: page_ and narration_ are overwritten, and the old nodes
// would stay in the view.
Page& PlayerView::show(PageVisit visit, PagePlace place) {
    if (section_ != Section::test) {
        const double lift = G_isIOS ? 26 : G_isSimulator ? 34 : 30;
        // The panel is sheer, so that a picture running under it still shows; the rim keeps the words readable.
        const TextStyle style{.size = visit.smallFont ? 12.0 : 14.0, .box = {360, 72}, .haloed = true};
        narration_ = &view_.add<Text>(visit.narration, style, Point{_CX, _BTM - lift});
    }
    classLabel_->setText("Class: " + visit.label);

    if (next) next->set(dim);
    if (prev) prev->set(section_ == Section::learn || place.isFirst ? dim : live);
    // This must be read before visit.page is moved from below.
    if (prev) prev->letThrough(visit.page->seesThroughKeys());
    if (end) end->alpha = 0;

    Page& shown = view_.insert(std::move(visit.page));
    // The page goes to the back first and the background after it, so the background ends up
    // lowest with the page just above.
    page_ = shown.toBack().ref();
    background_.toBack();
    return shown;
}

void PlayerView::clear() {
    if (Page* shown = page()) shown->destroy();
    if (narration_) std::exchange(narration_, nullptr)->removeSelf();
}

void PlayerView::showEnded(PagePlace place) {
    if (prev && !place.isFirst) prev->set(live);
    if (end && place.isLast) end->alpha = 1;
    if (next && !place.isLast) next->set(live);
    // In learn, next makes room for end on the last page. A test has no end arrow, so there next
    // stays dim.
    if (next && end && place.isLast) next->set(hidden);
}

} // namespace sporivex
