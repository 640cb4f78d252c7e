#pragma once

// The least that SDL needs to show what the app shows, as the measure of the app's own drawing.

#include "rig.h"

#include <map>
#include <tuple>

namespace sporivex::bench {

/// What a draw list shows as ready-made quads, and the least that SDL needs to draw them: a picture as its
/// texture over its box, a line of text as its letters (rasterised beforehand) where they stand, and a shape
/// as its plain box.
class BareLoop {
public:
    explicit BareLoop(Rig& rig) : rig_(rig) {}

    void copy(const DrawList& list) {
        quads_.clear();
        const Affine toPixels = rig_.viewport.toPixels();
        for (const DrawItem& item : list) {
            switch (item.kind) {
            case DrawItem::Kind::picture: {
                const Rect whole = Rect::around({}, item.size);
                Rect shown = whole;
                if (item.maskKind != MaskKind::none)
                    shown.right = std::clamp(item.maskBox.left, whole.left, whole.right);
                add(textureOf(item.content), toPixels * item.transform, shown, {shown.width() / whole.width(), 1},
                    item.color);
                break;
            }
            case DrawItem::Kind::text: {
                const double pixelSize = item.fontSize * rig_.viewport.scale();
                const Letters& letters = lettersOf(item.content, item.font, pixelSize);
                if (!letters.texture) break;
                const Point start{-item.size.width / 2, item.fontSize * baselineDepth - item.size.height / 2};
                const Affine place =
                    toPixels * item.transform * Affine::placement(start, 0, Point{1, 1} / rig_.viewport.scale());
                add(letters.texture.get(), place,
                    Rect{0, -1.0 * letters.baseline, letters.width, letters.height - letters.baseline}, {1, 1},
                    item.color);
                break;
            }
            case DrawItem::Kind::shape:
                add(nullptr, toPixels * item.transform, Rect::around({}, item.size), {1, 1}, item.color);
                break;
            }
        }
    }

    /// A picture's pixels, at the resolution that the screen shows. Any thread may decode.
    Surface decode(std::string_view path) const {
        return probe::sharedResources().decodePicture(
            resolutionFor(rig_.viewport.scale(), config::resolutions).fileOf(path));
    }
    /// Uploads a picture's pixels in place of what it showed before.
    void replace(std::string_view path, const Surface& pixels) {
        Texture& texture = textures_[path];
        texture.reset();
        if (!pixels) return;
        // In the pixels' own format, which needs no conversion.
        texture.reset(SDL_CreateTexture(rig_.renderer.sdl(), pixels->format->format, SDL_TEXTUREACCESS_STATIC,
                                        pixels->w, pixels->h));
        SDL_UpdateTexture(texture.get(), nullptr, pixels->pixels, pixels->pitch);
        premultiplied(texture.get());
    }

    /// Lets go of every texture.
    void forget() {
        quads_.clear();
        textures_.clear();
        letters_.clear();
    }

    void draw() const {
        static constexpr std::array indices{0, 1, 2, 0, 2, 3};
        SDL_RenderClear(rig_.renderer.sdl());
        for (const Quad& quad : quads_) {
            SDL_RenderGeometry(rig_.renderer.sdl(), quad.texture, quad.corners.data(), 4, indices.data(), 6);
        }
    }

private:
    struct Quad {
        SDL_Texture* texture;
        std::array<SDL_Vertex, 4> corners;
    };
    struct Letters {
        Texture texture;
        double width = 0;
        double height = 0;
        double baseline = 0;
    };

    /// `box` in the frame of `place`, showing the share `reach` of its texture across and down.
    void add(SDL_Texture* texture, const Affine& place, Rect box, Point reach, Color color) {
        Quad& quad = quads_.emplace_back(Quad{texture});
        auto* corner = quad.corners.data();
        for (const Point fraction : {Point{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
            const Point pixel = place(box.at(fraction));
            *corner++ = {{static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
                         {static_cast<Uint8>(255 * color.red * color.alpha),
                          static_cast<Uint8>(255 * color.green * color.alpha),
                          static_cast<Uint8>(255 * color.blue * color.alpha),
                          static_cast<Uint8>(255 * color.alpha)},
                         {static_cast<float>(fraction.x * reach.x), static_cast<float>(fraction.y * reach.y)}};
        }
    }

    SDL_Texture* textureOf(std::string_view path) {
        Texture& texture = textures_[path];
        if (!texture) replace(path, decode(path));
        return texture.get();
    }

    const Letters& lettersOf(std::string_view line, Font font, double pixelSize) {
        Letters& letters = letters_[{std::string(line), static_cast<int>(font), pixelSize}];
        if (!letters.texture) {
            const Fonts::Raster raster = probe::sharedFonts().rasterise(line, font, pixelSize);
            if (!raster.pixels) return letters;
            letters = {Texture(SDL_CreateTextureFromSurface(rig_.renderer.sdl(), raster.pixels.get())),
                       1.0 * raster.pixels->w, 1.0 * raster.pixels->h, 1.0 * raster.baseline};
            premultiplied(letters.texture.get());
        }
        return letters;
    }

    /// The pictures' and letters' pixels are premultiplied, as the renderer draws them.
    static void premultiplied(SDL_Texture* texture) {
        SDL_SetTextureBlendMode(
            texture, SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                                SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                                SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
    }

    Rig& rig_;
    std::map<std::string_view, Texture> textures_;
    std::map<std::tuple<std::string, int, double>, Letters> letters_;
    std::vector<Quad> quads_;
};

} // namespace sporivex::bench
