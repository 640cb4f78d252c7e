#pragma once

#include "page/page.h"

namespace sporivex {

enum class Section : std::uint8_t { learn, interact, test };

inline constexpr int topicCount = 4;

/// A page by its name, and the function that builds it afresh.
struct PageModule {
    std::string_view name;
    PageVisit (*make)();
};

/// The pages of one source file, in order.
using Chapter = std::vector<PageModule>;

#define PAGE(function)                                      \
    PageModule {                                            \
#function, []() -> PageVisit { return function(); } \
    }

/// The pages of one section of a topic (1 to 4), in the order they are played.
const std::vector<PageModule>& catalogue(int topic, Section section);

} // namespace sporivex
