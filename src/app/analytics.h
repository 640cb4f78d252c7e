#pragma once

#include <array>
#include <optional>
#include <string>

namespace sporivex {

/// The category of each topic's usage events.
inline constexpr std::array<std::string_view, 4> G_ANALYTICS_TOPIC{"Chromosomes", "Mitosis", "Meiosis", "Binary"};

/// The usage-analytics client: posts each event as the form `id`, `category`, `action`.
struct Analytics {
    std::string address;
    std::string trackingId;

    /// `extra` reaches only the console.
    void logEventFunc(std::string_view category, std::string_view action,
                      std::optional<std::string_view> label = {}, std::optional<std::string_view> extra = {}) const;
};

inline Analytics G_analytics;

} // namespace sporivex
