/*
 * Holds named listeners weakly and calls them at once, in the order they were added.
 */
#include "platform/events.h"

namespace sporivex {

Subscription EventBus::listen(std::string_view name, EventListener listener) {
    // Purging moves entries, so it waits until no dispatch, nested ones included, is indexing
    // them.
    if (dispatches_ == 0) std::erase_if(entries_, [](const Entry& entry) { return entry.listener.expired(); });
    auto subscription = std::make_shared<EventListener>(std::move(listener));
    entries_.push_back({intern(name), subscription});
    return subscription;
}

bool EventBus::dispatch(const Event& event) {
    bool isConsumed = false;
    ++dispatches_;
    // By index: a listener may add others, which hear only later events.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t i = 0, count = entries_.size(); i < count; ++i) {
        if (entries_[i].name != event.name) continue;
        // The locked pointer keeps a listener alive even if it drops its own subscription.
        if (const auto listener = entries_[i].listener.lock(); listener && (*listener)(event)) isConsumed = true;
    }
    --dispatches_;
    return isConsumed;
}

} // namespace sporivex
