/*
 * Sets up a page as a layer posed by its options and announces its end as an event on the stage.
 */
#include "page/page.h"

#include "platform/stage.h"

namespace sporivex {

Page::Page(std::string_view folder, const PageOptions& options)
    : Layer({std::string(folder), options.sizeFactor, options.xShift}), seeThroughKeys_(options.seeThroughKeys) {
    position = options.offset;
    scaled(options.scale).faded(options.alpha);
}

void Page::endFunc() { stage().events.dispatch({.name = ENDOFPAGE, .target = this}); }

Script Page::thenEnd(const Script& script) {
    // The call holds a pointer to this page, so the page must still exist when the script gets
    // there.
    return sequence(script, call([this] { endFunc(); }));
}

std::unique_ptr<LearnPage> LearnPage::make(std::string_view folder, const PageOptions& options) {
    return std::make_unique<LearnPage>(folder, options);
}

} // namespace sporivex
