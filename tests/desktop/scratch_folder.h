#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace sporivex {

/// An empty folder that lasts as long as the test.
struct ScratchFolder {
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sporivex-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

} // namespace sporivex
