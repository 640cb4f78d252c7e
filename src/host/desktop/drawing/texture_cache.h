#pragma once

#include "host/desktop/drawing/sdl.h"

#include <map>
#include <string_view>

namespace sporivex {

/// Textures within a budget: the ones unused for longest make room.
class TextureCache {
public:
    struct Key {
        /// A picture's path or a line of text; must outlive the cache.
        std::string_view content;
        /// How many times a picture has been halved, or which font and size a text has.
        int variant = 0;

        // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 inside a defaulted comparison for a pointer
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    struct Image {
        Texture texture;
        int width = 0;
        int height = 0;
        int baseline = 0; ///< of text
    };

    explicit TextureCache(std::size_t budgetBytes = 96'000'000) : budget_(budgetBytes) {}

    /// Null when absent.
    const Image* find(const Key& key);
    /// What was found or inserted just before stays valid; anything older may go.
    const Image& insert(const Key& key, Image image);
    void clear();

    std::size_t bytes() const { return bytes_; }

private:
    struct Entry {
        Image image;
        std::uint64_t lastUse = 0;
    };

    std::map<Key, Entry> entries_;
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t uses_ = 0;
};

} // namespace sporivex
