#pragma once

#include "page/page.h"

namespace sporivex {

/// The page on which mitosis and meiosis both show how a plant cell divides: three stages of its cell
/// plate appear in turn, and arrows drop in between them.
std::unique_ptr<LearnPage> cellPlatePage();

} // namespace sporivex
