#pragma once

#include <filesystem>

namespace sporivex::art {

/// The click, the alarm and the music.
void writeSounds(const std::filesystem::path& folder);

} // namespace sporivex::art
