#pragma once

#include "host/desktop/drawing/decoder.h"
#include "host/desktop/drawing/fonts.h"
#include "host/desktop/drawing/texture_cache.h"
#include "platform/viewport.h"

namespace sporivex {

/// Draws a draw list on the GPU, with premultiplied alpha throughout.
class Renderer {
public:
    /// Throws when the window cannot be drawn by a GPU. `onDecoded` is called, on another thread, when a
    /// picture that was not needed at once is ready to be uploaded.
    Renderer(SDL_Window& window, Resources& resources, Fonts& fonts, bool waitsForDisplay,
             std::function<void()> onDecoded = {});

    /// Has a picture decoded before the next drawing, together with the others asked for by then, if that
    /// drawing shows it, and otherwise soon after, while the frames go on.
    void prepare(std::string_view path) { wanted_.push_back(path); }
    /// Uploads the pictures decoded since the last drawing, and lets go of their pixels.
    void uploadDecoded();
    /// Waits for every picture asked for, even those decoded on the side, and uploads it: what is held then
    /// no longer depends on how far the side decoding has gone.
    void uploadAllRequested();
    void draw(const DrawList& list, const Viewport& viewport, Color background);
    /// The same, for a list that differs from the last one drawn only within `changed`. Where the GPU is
    /// only emulated, this keeps a ticking clock from costing a whole frame each second.
    void touchUp(const DrawList& list, const Viewport& viewport, Color background, Rect changed);
    void present() { SDL_RenderPresent(sdl()); }
    /// Draws into memory instead of the window.
    Surface snapshot(const DrawList& list, Rect area, double scale, Color background);
    /// For when the GPU has lost what it held.
    void forgetTextures();

    Size outputSize() const;
    bool holds(std::string_view path) { return cache_.find({path}) != nullptr; }
    std::size_t cachedBytes() const { return cache_.bytes(); }
    SDL_Renderer* sdl() const { return sdl_.get(); }

private:
    using Image = TextureCache::Image;

    /// Decodes the wanted pictures that `shown` draws at once, and the others on the side.
    void loadWanted(const DrawList& shown);
    /// Uploads a picture, waiting for it to be decoded if need be.
    const Image* load(std::string_view path);
    void drawItems(const DrawList& list, const Viewport& viewport, Rect clipPixels);
    const Image* picture(std::string_view path, int halvings = 0);
    const Image* pictureFor(const DrawItem& item, const Affine& toPixels);
    Image upload(SDL_Surface& surface);
    Image blankTarget(int width, int height);

    void drawPicture(const DrawItem& item, const Affine& toPixels);
    void drawThroughMask(const DrawItem& item, const Affine& toPixels, const Image& image);
    void drawAroundHole(SDL_Texture* texture, const DrawItem& item, Rect whole, Rect hole, const Affine& toPixels);
    void drawText(const DrawItem& item, const Affine& toPixels);
    void drawShape(const DrawItem& item, const Affine& toPixels);
    /// Draws `part` of a texture that is stretched over `whole`.
    void drawQuad(SDL_Texture* texture, Rect whole, Rect part, const Affine& toPixels, Color color);

    Resources& resources_;
    Fonts& fonts_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> sdl_;
    TextureCache cache_;
    Image scratch_;
    /// The last frame, while frames are being touched up.
    Image kept_;
    bool isKeptCurrent_ = false;
    Resolution resolution_;
    double screenScale_ = 1;
    std::vector<std::string_view> wanted_;
    Decoder decoder_;
    /// The texts that could not be drawn, each logged once.
    std::set<std::string, std::less<>> undrawable_;
};

} // namespace sporivex
