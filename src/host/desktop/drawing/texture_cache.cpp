/*
 * Counts an image at four bytes a pixel and stamps it with a rising number whenever it is found or
 * inserted, so the smallest stamp marks the one to evict.
 */
#include "host/desktop/drawing/texture_cache.h"

#include <algorithm>

namespace sporivex {
namespace {

std::size_t bytesOf(const TextureCache::Image& image) {
    return std::size_t{4} * static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
}

} // namespace

const TextureCache::Image* TextureCache::find(const Key& key) {
    const auto entry = entries_.find(key);
    if (entry == entries_.end()) return nullptr;
    entry->second.lastUse = ++uses_;
    return &entry->second.image;
}

const TextureCache::Image& TextureCache::insert(const Key& key, Image image) {
    bytes_ += bytesOf(image);
    // The new image is already counted but not yet in the map, so it cannot be evicted itself. The
    // last entry stays even over budget, which keeps the image used just before valid.
    while (bytes_ > budget_ && entries_.size() > 1) {
        const auto oldest = std::min_element(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        bytes_ -= bytesOf(oldest->second.image);
        entries_.erase(oldest);
    }
    return entries_.emplace(key, Entry{std::move(image), ++uses_}).first->second.image;
}

void TextureCache::clear() {
    entries_.clear();
    bytes_ = 0;
}

} // namespace sporivex
