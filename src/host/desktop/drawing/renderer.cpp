/*
 * Draws a list of pictures, texts and shapes through SDL's renderer, as textured triangles with
 * premultiplied colours. draw() makes a whole frame; touchUp() mends part of a kept copy of the
 * last one and shows that. Pictures go from the decoder, which works on other threads, through
 * upload() into cache_, where halved copies and rasters of text are kept as well; textures are
 * made and drawn on the thread that calls the renderer. Masks, halved copies and snapshots are
 * first drawn into a texture, for which Redirection switches the target and restores it.
 */
#include "host/desktop/drawing/renderer.h"

#include "app/config.h"

#include <array>
#include <cmath>
#include <malloc.h>
#include <numbers>
#include <set>
#include <vector>

namespace sporivex {
namespace {

SDL_BlendMode blendMode(SDL_BlendFactor source, SDL_BlendFactor destination) {
    return SDL_ComposeCustomBlendMode(source, destination, SDL_BLENDOPERATION_ADD, source, destination,
                                      SDL_BLENDOPERATION_ADD);
}

// The source is added as it is, and what lies below is weakened by the source's alpha. That is
// right only for colours already multiplied by their alpha, as toSdl() makes them.
SDL_BlendMode over() { return blendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA); }

SDL_Color toSdl(Color color) {
    const auto byte = [](double value) {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0, 1.0) * 255));
    };
    // Half-transparent pure red becomes 128, 0, 0, 128. Each product is clamped before it is
    // rounded, so a value out of range cannot wrap around in its byte.
    return {byte(color.red * color.alpha), byte(color.green * color.alpha), byte(color.blue * color.alpha),
            byte(color.alpha)};
}

SDL_Vertex vertex(Point local, Rect whole, const Affine& toPixels, SDL_Color color) {
    const Point pixel = toPixels(local);
    return {{static_cast<float>(pixel.x), static_cast<float>(pixel.y)},
            color,
            {static_cast<float>(std::clamp((local.x - whole.left) / whole.width(), 0.0, 1.0)),
             static_cast<float>(std::clamp((local.y - whole.top) / whole.height(), 0.0, 1.0))}};
}

/// A convex polygon of a few corners, kept without the heap: frames draw many of them.
struct Polygon {
    /// A quadrilateral cut by the four sides of a box gains at most one corner at each cut.
    static constexpr std::size_t most = 8;
    std::array<Point, most> corners{};
    std::size_t count = 0;
};

/// The part of a convex polygon that lies inside `box`.
Polygon clippedTo(Rect box, Polygon polygon) {
    // Cuts with one side after another, each working on what the last one left. `inside` is the
    // distance from the side, negative beyond it. A polygon wholly outside ends with no corners.
    for (int side = 0; side < 4; ++side) {
        const auto inside = [&](Point p) {
            switch (side) {
            case 0: return p.x - box.left;
            case 1: return box.right - p.x;
            case 2: return p.y - box.top;
            default: return box.bottom - p.y;
            }
        };
        Polygon kept;
        for (std::size_t i = 0; i < polygon.count; ++i) {
            const Point from = polygon.corners[i];
            const Point to = polygon.corners[(i + 1) % polygon.count];
            const double start = inside(from);
            const double end = inside(to);
            if (start >= 0 && kept.count < Polygon::most) kept.corners[kept.count++] = from;
            // The edge crosses the side: from 3 inside to 1 outside, the new corner lies 3 / (3 +
            // 1), three quarters, of the way along. A corner exactly on the side counts as inside,
            // so the divisor is never zero.
            if ((start < 0) != (end < 0) && kept.count < Polygon::most)
                kept.corners[kept.count++] = from + (to - from) * (start / (start - end));
        }
        polygon = kept;
    }
    return polygon;
}

int rounded(double value) { return static_cast<int>(std::lround(value)); }

SDL_Rect wholePixels(Rect box) {
    // Rounds the edges, not the size, so that boxes that touch still do: 0.4 to 10.6 becomes 0 to
    // 11, and 10.6 to 20.4 becomes 11 to 20, with neither gap nor overlap.
    const SDL_Point corner{rounded(box.left), rounded(box.top)};
    return {corner.x, corner.y, rounded(box.right) - corner.x, rounded(box.bottom) - corner.y};
}

void setDrawColor(SDL_Renderer* sdl, Color color) {
    const SDL_Color bytes = toSdl(color);
    SDL_SetRenderDrawColor(sdl, bytes.r, bytes.g, bytes.b, bytes.a);
}

/// Sends drawing into a texture, and afterwards back to where it went before.
class Redirection {
public:
    Redirection(SDL_Renderer* sdl, SDL_Texture* target)
        : sdl_(sdl), before_(SDL_GetRenderTarget(sdl)), wasClipped_(SDL_RenderIsClipEnabled(sdl) == SDL_TRUE) {
        // Read before the target changes, since the clip does not carry over to another target.
        SDL_RenderGetClipRect(sdl, &clip_);
        SDL_SetRenderTarget(sdl, target);
        // The texture starts out transparent. The draw colour is not put back afterwards, so
        // whoever fills or clears next must set it first.
        SDL_SetRenderDrawColor(sdl, 0, 0, 0, 0);
        SDL_RenderClear(sdl);
    }
    Redirection(const Redirection&) = delete;
    Redirection& operator=(const Redirection&) = delete;
    ~Redirection() {
        // The target goes back first; the clip then applies to it and not to the texture.
        SDL_SetRenderTarget(sdl_, before_);
        SDL_RenderSetClipRect(sdl_, wasClipped_ ? &clip_ : nullptr);
    }

private:
    SDL_Renderer* sdl_;
    SDL_Texture* before_;
    bool wasClipped_;
    SDL_Rect clip_{};
};

} // namespace

Renderer::Renderer(SDL_Window& window, Resources& resources, Fonts& fonts, bool waitsForDisplay,
                   std::function<void()> onDecoded)
    : resources_(resources), fonts_(fonts), decoder_(resources, std::move(onDecoded)) {
    // SDL reads these hints when it makes the renderer and its textures, so they come first.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    const Uint32 sync = waitsForDisplay ? Uint32{SDL_RENDERER_PRESENTVSYNC} : 0;
    sdl_.reset(SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | sync));
    // Not every driver can do a blend mode put together from factors; one that cannot is turned
    // down here, before anything is drawn with it.
    if (!sdl_ || SDL_SetRenderDrawBlendMode(sdl(), over()) != 0) throw sdlFailure("cannot draw on this display");
    SDL_RendererInfo info{};
    // The smaller of the two limits holds for both sides of a picture. A limit of zero is taken as
    // not known.
    if (SDL_GetRendererInfo(sdl(), &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        resources_.limitSide(std::min(info.max_texture_width, info.max_texture_height));
}

Size Renderer::outputSize() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(sdl(), &width, &height);
    return {static_cast<double>(width), static_cast<double>(height)};
}

void Renderer::draw(const DrawList& list, const Viewport& viewport, Color background) {
    screenScale_ = viewport.scale();
    const Resolution resolution = resolutionFor(screenScale_, config::resolutions);
    // Cached pictures, and those being decoded, belong to the old resolution. They must go before
    // loadWanted() asks for files at the new one.
    if (resolution.factor != resolution_.factor) forgetTextures();
    resolution_ = resolution;
    loadWanted(list);

    setDrawColor(sdl(), background);
    SDL_RenderClear(sdl());
    drawItems(list, viewport, viewport.pixels);
    // This frame is not in the kept copy, so the next touchUp() has to start with a full draw.
    isKeptCurrent_ = false;
}

void Renderer::touchUp(const DrawList& list, const Viewport& viewport, Color background, Rect changed) {
    const Size output = outputSize();
    // Made at the first small change, and again whenever the output has another size. The contents
    // of a new texture are undefined, hence the flag below.
    if (kept_.width != rounded(output.width) || kept_.height != rounded(output.height)) {
        kept_ = blankTarget(rounded(output.width), rounded(output.height));
        // The copy replaces what is in the window instead of blending with it, and goes pixel for
        // pixel, so it needs no smoothing.
        SDL_SetTextureBlendMode(kept_.texture.get(), SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_.texture.get(), SDL_ScaleModeNearest);
        isKeptCurrent_ = false;
    }

    SDL_SetRenderTarget(sdl(), kept_.texture.get());
    if (isKeptCurrent_) {
        // Soft edges and letters reach a little past their boxes.
        const Rect padded = Rect::around(changed.centre(), {changed.width() + 8, changed.height() + 8});
        const Rect pixels = viewport.toPixels()(padded).intersected(viewport.pixels);
        const SDL_Rect area = wholePixels(pixels);
        // SDL_RenderClear would wipe the whole texture, so just this rectangle is filled, and the
        // items are then drawn clipped to it. A change of 40 by 20 becomes 48 by 28, and nothing
        // is drawn when that lies off the screen.
        setDrawColor(sdl(), background);
        if (!pixels.isEmpty() && SDL_RenderFillRect(sdl(), &area) == 0) drawItems(list, viewport, pixels);
    } else {
        // The target is still the kept texture, so the full frame lands there.
        draw(list, viewport, background);
    }
    // Set after draw(), which clears it.
    isKeptCurrent_ = true;
    SDL_SetRenderTarget(sdl(), nullptr);
    // The window gets the whole copy, because its own contents may be undefined once a frame has
    // been presented.
    SDL_RenderCopy(sdl(), kept_.texture.get(), nullptr, nullptr);
}

void Renderer::drawItems(const DrawList& list, const Viewport& viewport, Rect clipPixels) {
    const SDL_Rect clip = wholePixels(clipPixels);
    SDL_RenderSetClipRect(sdl(), &clip);
    const Affine screenToPixels = viewport.toPixels();
    // In list order, so later items cover earlier ones.
    for (const DrawItem& item : list) {
        // The item's own transform is applied first, then the one from screen to pixels.
        const Affine toPixels = screenToPixels * item.transform;
        switch (item.kind) {
        case DrawItem::Kind::picture: drawPicture(item, toPixels); break;
        case DrawItem::Kind::text: drawText(item, toPixels); break;
        case DrawItem::Kind::shape: drawShape(item, toPixels); break;
        }
    }
    SDL_RenderSetClipRect(sdl(), nullptr);
}

Surface Renderer::snapshot(const DrawList& list, Rect area, double scale, Color background) {
    // An area of 200 by 100 at a scale of 1.5 gives 300 by 150 pixels.
    const Image target = blankTarget(rounded(area.width() * scale), rounded(area.height() * scale));
    Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, target.width, target.height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!target.texture || !pixels) throw sdlFailure("cannot make a picture");
    // Declared after the texture, so it is undone before the texture is destroyed. The pixels are
    // read while it still holds.
    const Redirection redirection(sdl(), target.texture.get());
    draw(list, {area, {0, 0, area.width() * scale, area.height() * scale}}, background);
    SDL_RenderReadPixels(sdl(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels->pixels, pixels->pitch);
    return pixels;
}

void Renderer::forgetTextures() {
    cache_.clear();
    // Otherwise pictures still being decoded for the old textures would later be uploaded beside
    // the new ones.
    decoder_.clear();
}

void Renderer::loadWanted(const DrawList& shown) {
    // Most frames want nothing new, and then make no set of what they draw.
    if (wanted_.empty()) {
        uploadDecoded();
        return;
    }
    std::set<std::string_view> drawn;
    for (const DrawItem& item : shown) {
        drawn.insert(item.content);
        // A mask is needed in the same frame as the picture it is laid over.
        if (item.maskKind == MaskKind::showsThrough) drawn.insert(item.maskPicture);
    }
    std::vector<std::string_view> urgent;
    for (const std::string_view path : wanted_) {
        // Skips what is in the cache, known to be unusable or already on its way.
        if (cache_.find({path}) || resources_.isUnusable(path) || decoder_.isRequested(path)) continue;
        const bool isUrgent = drawn.contains(path);
        decoder_.request(path, resolution_.fileOf(path), isUrgent);
        if (isUrgent) urgent.push_back(path);
    }
    wanted_.clear();
    uploadDecoded();
    // All are requested before the first is waited for, so the decoder's threads work on them side
    // by side while this one helps. Those uploaded just above are found in the cache.
    for (const std::string_view path : urgent) load(path);
    // Decoding leaves small blocks freed here and there in each thread's heap; give their pages back.
    if (!urgent.empty()) malloc_trim(0);
}

void Renderer::uploadDecoded() {
    for (auto& [path, surface] : decoder_.takeDecoded()) {
        if (surface) {
            cache_.insert({path}, upload(*surface));
        } else {
            // Once reported, the path is passed over by load() and loadWanted() instead of being
            // decoded again.
            resources_.reportUnusable(path);
        }
    }
}

void Renderer::uploadAllRequested() {
    decoder_.awaitRequested();
    uploadDecoded();
}

const Renderer::Image* Renderer::load(std::string_view path) {
    if (const Image* cached = cache_.find({path})) return cached;
    if (resources_.isUnusable(path)) return nullptr;
    // Does nothing when the picture is already on its way. take() then waits for it, or decodes it
    // right here if no thread has begun.
    decoder_.request(path, resolution_.fileOf(path), true);
    const Surface surface = decoder_.take(path);
    if (!surface) {
        resources_.reportUnusable(path);
        return nullptr;
    }
    return &cache_.insert({path}, upload(*surface));
}

const Renderer::Image* Renderer::picture(std::string_view path, int halvings) {
    if (const Image* cached = cache_.find({path, halvings})) return cached;
    if (halvings == 0) return load(path);

    // Each copy is made from the one twice its size, so asking for three halvings also makes and
    // caches the first two. Halving step by step lets linear filtering take in every pixel, which
    // one big reduction would not.
    const Image* larger = picture(path, halvings - 1);
    // Too small to halve again, so the larger copy serves. It is not cached under this number of
    // halvings.
    if (!larger || std::min(larger->width, larger->height) < 4) return larger;
    // Rounded up: a side of 101 becomes 51.
    Image half = blankTarget((larger->width + 1) / 2, (larger->height + 1) / 2);
    {
        const Redirection redirection(sdl(), half.texture.get());
        SDL_RenderCopy(sdl(), larger->texture.get(), nullptr, nullptr);
    }
    return &cache_.insert({path, halvings}, std::move(half));
}

/// A picture shown at less than half its size would shimmer, so a halved copy stands in for it.
const Renderer::Image* Renderer::pictureFor(const DrawItem& item, const Affine& toPixels) {
    const Image* full = picture(item.content);
    if (!full) return nullptr;
    const Point stretch = toPixels.stretch();
    // Picture pixels for each screen pixel, in the direction that shrinks less, so that neither
    // direction is blurred by too small a copy.
    const double shrink =
        std::min(full->width / (item.size.width * stretch.x), full->height / (item.size.height * stretch.y));
    // A picture 800 wide shown across 200 pixels shrinks by 4, and ilogb gives 2 halvings, down to
    // 200. At 3.9 it gives 1, which leaves 400. The limit lies a little above 2 so that a picture
    // at just half its size stays sharp, and six halvings are the most.
    return shrink < 2.05 ? full : picture(item.content, std::min(std::ilogb(shrink), 6));
}

Renderer::Image Renderer::upload(SDL_Surface& surface) {
    Texture texture(
        SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, surface.w, surface.h));
    SDL_UpdateTexture(texture.get(), nullptr, surface.pixels, surface.pitch);
    SDL_SetTextureBlendMode(texture.get(), over());
    return {std::move(texture), surface.w, surface.h};
}

// The pixels are undefined at first, so callers must clear the texture or draw all of it before it
// is shown.
Renderer::Image Renderer::blankTarget(int width, int height) {
    Texture texture(SDL_CreateTexture(sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height));
    SDL_SetTextureBlendMode(texture.get(), over());
    return {std::move(texture), width, height};
}

void Renderer::drawPicture(const DrawItem& item, const Affine& toPixels) {
    const Image* image = pictureFor(item, toPixels);
    if (!image) return;
    if (item.maskKind == MaskKind::showsThrough) {
        drawThroughMask(item, toPixels, *image);
        return;
    }

    const Rect whole = Rect::around({}, item.size);
    // A hiding box that misses the picture leaves nothing to cut out, and a plain quad will do.
    const Rect hole = item.maskKind == MaskKind::hidesInside ? item.maskBox.intersected(whole) : Rect{};
    if (hole.isEmpty()) {
        drawQuad(image->texture.get(), whole, whole, toPixels, item.color);
    } else {
        drawAroundHole(image->texture.get(), item, whole, hole, toPixels);
    }
}

/// The picture but for what a hiding box hides, in one draw: the four parts around the box, then the rim just
/// inside its edges, in four mitred strips across which the picture fades out.
void Renderer::drawAroundHole(SDL_Texture* texture, const DrawItem& item, Rect whole, Rect hole,
                              const Affine& toPixels) {
    constexpr std::size_t partCount = 4;
    constexpr std::size_t stripCount = 4;
    // Room for the worst case: 16 corners of the parts and 32 of the strips. A polygon of 8
    // corners makes 6 triangles, hence most - 2 below.
    std::array<SDL_Vertex, 4 * partCount + Polygon::most * stripCount> vertices{};
    std::array<int, 6 * partCount + 3 * (Polygon::most - 2) * stripCount> indices{};
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;

    const SDL_Color tint = toSdl(item.color);
    // The left and right parts take the full height, the upper and lower ones just the width of
    // the hole. They do not overlap, so a translucent picture is nowhere drawn twice.
    for (const Rect part :
         {Rect{whole.left, whole.top, hole.left, whole.bottom},
          Rect{hole.right, whole.top, whole.right, whole.bottom}, Rect{hole.left, whole.top, hole.right, hole.top},
          Rect{hole.left, hole.bottom, hole.right, whole.bottom}}) {
        // The hole reaches the picture's edge on this side.
        if (part.isEmpty()) continue;
        const int first = static_cast<int>(vertexCount);
        for (const Point corner : {Point{part.left, part.top}, Point{part.right, part.top},
                                   Point{part.right, part.bottom}, Point{part.left, part.bottom}})
            vertices[vertexCount++] = vertex(corner, whole, toPixels, tint);
        for (const int index : {0, 1, 2, 0, 2, 3}) indices[indexCount++] = first + index;
    }

    const double feather = item.maskFeather;
    if (feather > 0) {
        // The mask's own box, not the hole cut to the picture: where the box extends beyond the
        // picture, the fade must not start at the picture's edge.
        const Rect outer = item.maskBox;
        const Rect inner{outer.left + feather, outer.top + feather, outer.right - feather, outer.bottom - feather};
        const std::array<Polygon, stripCount> strips{
            Polygon{
                {outer.at({0, 0}), outer.at({1, 0}), Point{inner.right, inner.top}, Point{inner.left, inner.top}},
                4},
            Polygon{{outer.at({1, 0}), outer.at({1, 1}), Point{inner.right, inner.bottom},
                     Point{inner.right, inner.top}},
                    4},
            Polygon{{outer.at({1, 1}), outer.at({0, 1}), Point{inner.left, inner.bottom},
                     Point{inner.right, inner.bottom}},
                    4},
            Polygon{
                {outer.at({0, 1}), outer.at({0, 0}), Point{inner.left, inner.top}, Point{inner.left, inner.bottom}},
                4}};
        // How much of the picture shows at a point of each strip: all at the outer edge, nothing at the inner.
        const auto shown = [&](std::size_t strip, Point p) {
            // With a feather of 10, a point on the top edge gives 10 / 10 = 1, one 5 further in
            // gives 0.5, and one on the inner edge gives 0.
            switch (strip) {
            case 0: return (inner.top - p.y) / feather;
            case 1: return (p.x - inner.right) / feather;
            case 2: return (p.y - inner.bottom) / feather;
            default: return (inner.left - p.x) / feather;
            }
        };
        for (std::size_t strip = 0; strip < stripCount; ++strip) {
            // Cutting may add corners. Their alpha is worked out from where they lie, so the fade
            // runs on as if the strip were whole.
            const Polygon polygon = clippedTo(whole, strips[strip]);
            if (polygon.count < 3) continue;
            const int first = static_cast<int>(vertexCount);
            for (std::size_t i = 0; i < polygon.count; ++i) {
                Color faded = item.color;
                faded.alpha *= std::clamp(shown(strip, polygon.corners[i]), 0.0, 1.0);
                vertices[vertexCount++] = vertex(polygon.corners[i], whole, toPixels, toSdl(faded));
            }
            // A convex polygon splits into triangles that share its first corner: 0 1 2, 0 2 3,
            // and so on.
            for (int i = 1; i + 1 < static_cast<int>(polygon.count); ++i) {
                for (const int index : {0, i, i + 1}) indices[indexCount++] = first + index;
            }
        }
    }
    // The box hides the whole picture and has no soft rim.
    if (indexCount == 0) return;
    SDL_RenderGeometry(sdl(), texture, vertices.data(), static_cast<int>(vertexCount), indices.data(),
                       static_cast<int>(indexCount));
}

void Renderer::drawThroughMask(const DrawItem& item, const Affine& toPixels, const Image& image) {
    const Image* mask = picture(item.maskPicture);
    const Rect whole = Rect::around({}, item.size);
    // Without a usable mask the whole picture is shown.
    const Rect shown = mask ? item.maskBox.intersected(whole) : whole;
    // As large as the image in use, which may be a halved copy. The texture is kept for the next
    // masked picture of that size.
    if (scratch_.width != image.width || scratch_.height != image.height)
        scratch_ = blankTarget(image.width, image.height);
    {
        const Redirection redirection(sdl(), scratch_.texture.get());
        // Puts the item's centre in the middle of the texture: for an item 100 wide and an image
        // 400 wide the scale is 4, so the left edge at -50 lands on 200 - 200 = 0.
        const Affine toScratch = Affine::placement(Point{image.width / 2.0, image.height / 2.0}, 0,
                                                   {image.width / whole.width(), image.height / whole.height()});
        drawQuad(image.texture.get(), whole, shown, toScratch, white);
        if (mask) {
            // Nothing of the mask's colour is added; what is already there is multiplied by the
            // mask's alpha.
            SDL_SetTextureBlendMode(mask->texture.get(),
                                    blendMode(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA));
            drawQuad(mask->texture.get(), item.maskBox, shown, toScratch, white);
            // The texture is shared through the cache and may also be drawn as an ordinary
            // picture.
            SDL_SetTextureBlendMode(mask->texture.get(), over());
        }
    }
    // The target is back to what it was. The item's colour is applied here alone, because tinting
    // the earlier steps too would count it twice.
    drawQuad(scratch_.texture.get(), whole, whole, toPixels, item.color);
}

void Renderer::drawText(const DrawItem& item, const Affine& toPixels) {
    // Text in a group that is zooming keeps one raster instead of making a new one for every frame.
    const double zoom = toPixels.stretch().y / screenScale_;
    // Rounded up to fifths, so a raster is never stretched: a zoom of 1.25 uses 1.4. The tiny
    // subtraction keeps 1.2 at 1.2 when its product comes out slightly above 6. Text that is
    // shrinking keeps the raster for a zoom of 1.
    const double density = screenScale_ * (zoom <= 1 ? 1 : std::ceil(zoom * 5 - 1e-6) / 5);
    const double pixelSize = item.fontSize * density;
    // Negative, to stay clear of the halvings, which count up from zero, even if a text reads like
    // a picture's path. At 20 pixels in the font numbered 0 it is -(160 * 4 + 0 + 1) = -641; the
    // factor 4 leaves room for the font's number.
    const TextureCache::Key key{item.content, -(rounded(pixelSize * 8) * 4 + static_cast<int>(item.font) + 1)};
    const Image* image = cache_.find(key);
    if (!image) {
        const Fonts::Raster raster = fonts_.rasterise(item.content, item.font, pixelSize);
        Image letters = raster.pixels ? upload(*raster.pixels) : Image{};
        if (!letters.texture) {
            // Each text is logged once, though it is tried again whenever it is drawn. An empty
            // one has no raster and is no failure.
            if (!item.content.empty() && undrawable_.emplace(item.content).second) {
                constexpr std::size_t shown = 60;
                const std::string_view line = item.content;
                resources_.log("Cannot draw the text \"" + std::string(line.substr(0, shown)) +
                               (line.size() > shown ? "…" : "") + "\": " + SDL_GetError());
            }
            return;
        }
        letters.baseline = raster.baseline;
        image = &cache_.insert(key, std::move(letters));
    }

    // Items are centred on their origin, so the line starts half a width to the left, at the
    // baseline's depth below the top.
    const Point baselineStart{-item.size.width / 2, item.fontSize * baselineDepth - item.size.height / 2};
    Affine place = toPixels * Affine::placement(baselineStart, 0, Point{1, 1} / density);
    // When one raster pixel falls on one screen pixel, the text moves to whole pixels, from 10.4
    // to 10 for instance, because filtering would blur it in between. Turned or zoomed text keeps
    // its exact place.
    if (std::abs(place.a - 1) + std::abs(place.b) + std::abs(place.d - 1) < 1e-6) {
        place = Affine::translation({std::round(place.tx), std::round(place.ty)});
    }
    // Zero is the baseline: a raster 30 high with its baseline at 24 reaches from -24 to 6.
    const Rect box{0, -1.0 * image->baseline, 1.0 * image->width, 1.0 * (image->height - image->baseline)};
    drawQuad(image->texture.get(), box, box, place, item.color);
}

/// A fan from the centre to an inner outline, then a rim one pixel wide that fades out to smooth the edge.
void Renderer::drawShape(const DrawItem& item, const Affine& toPixels) {
    constexpr int stepsPerCorner = 12;
    constexpr int outlinePoints = 4 * (stepsPerCorner + 1);
    const Image* fill = item.content.empty() ? nullptr : pictureFor(item, toPixels);
    // A shape whose picture cannot be had is left out, not filled with plain colour.
    if (!item.content.empty() && !fill) return;

    const Rect whole = Rect::around({}, item.size);
    const Point stretch = toPixels.stretch();
    // Half a screen pixel in the item's own units, so the rim stays one pixel wide at any zoom.
    const Point halfPixel{0.5 / stretch.x, 0.5 / stretch.y};
    // At least half a pixel, or the inner outline would turn inside out at a sharp corner.
    const Point radius{std::max(item.cornerRadius, halfPixel.x), std::max(item.cornerRadius, halfPixel.y)};
    // Where the corners' circles are centred. A box 40 wide with a radius of 20 gives 0, and all
    // four meet in the middle as a circle.
    const Point reach{std::max(0.0, whole.right - radius.x), std::max(0.0, whole.bottom - radius.y)};
    const SDL_Color color = toSdl(item.color);

    std::array<SDL_Vertex, 2 * outlinePoints + 1> vertices{};
    std::array<int, std::size_t{9} * outlinePoints> indices{};
    auto* nextVertex = vertices.data();
    auto* nextIndex = indices.data();
    for (int i = 0; i < outlinePoints; ++i) {
        const int corner = i / (stepsPerCorner + 1);
        // Each corner takes 13 points over a quarter turn, both ends included. Point 12 ends the
        // first corner at 90 degrees and point 13 starts the second at the same angle around
        // another centre; the straight side runs between them.
        const double angle = (corner + 1.0 * (i % (stepsPerCorner + 1)) / stepsPerCorner) * std::numbers::pi / 2;
        const Point centre{corner == 0 || corner == 3 ? reach.x : -reach.x, corner < 2 ? reach.y : -reach.y};
        const auto outline = [&](Point r) { return centre + Point{r.x * std::cos(angle), r.y * std::sin(angle)}; };
        *nextVertex++ = vertex(outline(radius - halfPixel), whole, toPixels, color);
        *nextVertex++ = vertex(outline(radius + halfPixel), whole, toPixels, {});

        // Inner points have even numbers and the outer ones follow them. The remainder joins the
        // last pair to the first and closes the outline.
        const int here = 2 * i;
        const int next = 2 * ((i + 1) % outlinePoints);
        // One triangle from the centre, which is the last vertex, and two for this piece of the
        // rim. The outer vertices are fully transparent, so the colour fades out across it.
        for (const int index : {2 * outlinePoints, here, next, here, here + 1, next, next, here + 1, next + 1}) {
            *nextIndex++ = index;
        }
    }
    *nextVertex = vertex({}, whole, toPixels, color);
    // Without a texture the triangles are filled with the colour alone.
    SDL_RenderGeometry(sdl(), fill ? fill->texture.get() : nullptr, vertices.data(), vertices.size(),
                       indices.data(), indices.size());
}

void Renderer::drawQuad(SDL_Texture* texture, Rect whole, Rect part, const Affine& toPixels, Color color) {
    if (part.isEmpty()) return;
    static constexpr std::array indices{0, 1, 2, 0, 2, 3};
    const SDL_Color tint = toSdl(color);
    // Texture positions are taken from `whole`, so a part shows its own share of the picture: the
    // right half of the box gets the texture from 0.5 to 1.
    const std::array corners{vertex({part.left, part.top}, whole, toPixels, tint),
                             vertex({part.right, part.top}, whole, toPixels, tint),
                             vertex({part.right, part.bottom}, whole, toPixels, tint),
                             vertex({part.left, part.bottom}, whole, toPixels, tint)};
    SDL_RenderGeometry(sdl(), texture, corners.data(), corners.size(), indices.data(), indices.size());
}

} // namespace sporivex
