#pragma once

#include "platform/node.h"

#include <string_view>

namespace sporivex {

struct Event {
    std::string_view name;
    Node* target = nullptr;
    std::string_view detail; ///< which lifecycle event, or which key
    std::string_view phase;  ///< of a key: "down" or "up"
};

/// Sent by the host, with the detail "start", "resume", "suspend" or "exit".
inline constexpr std::string_view LIFECYCLE = "LIFECYCLE";
/// Sent by the host; the hardware back key has the detail "back".
inline constexpr std::string_view KEY = "KEY";

/// Answers true when it has consumed the event.
using EventListener = std::function<bool(const Event&)>;

/// Keeps a listener in place for as long as it is held.
using Subscription = std::shared_ptr<EventListener>;

/// App-wide named events, delivered at once.
class EventBus {
public:
    [[nodiscard]] Subscription listen(std::string_view name, EventListener listener);
    /// Calls every listener of the event's name; answers whether any consumed it.
    bool dispatch(const Event& event);

private:
    struct Entry {
        std::string_view name;
        std::weak_ptr<EventListener> listener;
    };
    std::vector<Entry> entries_;
    int dispatches_ = 0;
};

} // namespace sporivex
