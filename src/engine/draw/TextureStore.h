#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/draw/PhotoBands.h"
#include "engine/draw/Picture.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/TextStyle.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace lumi {

/// The textures of one renderer. Glyphs, corners and small pictures are packed into one atlas at the size they are
/// shown in, so that most of a screen is one draw call. A full atlas is emptied and fills again with what is in use.
class TextureStore {
public:
    struct Region {
        SDL_Texture* texture = nullptr;
        /// `min` is the lower left.
        Rect uv;
    };

    struct Glyph {
        Rect uv;
        /// In pixels from the glyph's origin.
        Rect box;
    };

    explicit TextureStore(SDL_Renderer* renderer);

    /// Changes whenever regions given out earlier are no longer good.
    int Generation() const { return m_Generation; }
    SDL_Texture* Atlas() const { return m_Atlas.get(); }

    Rect White() const { return m_White; }
    /// Whether the picture can be drawn at once. If not, it is being read aside, or a large one's texture is being
    /// filled a part at a time. With `wait`, a large one's texture is filled whole first; without, a photograph's
    /// rows go to it as they are decoded until `bandsUntil`.
    bool Prepare(const std::shared_ptr<Picture>& picture, bool wait = false,
                 PhotoBands::Clock::time_point bandsUntil = {});
    /// Whether a large picture other than the `shown` ones, sorted, has a texture.
    bool HoldsLargeBesides(std::span<const Picture* const> shown) const;
    /// Whether a large picture has a texture, whole or being filled.
    bool HasTexture(const std::shared_ptr<Picture>& picture) const { return m_LargePictures.contains(picture); }
    /// Reads the picture first if need be.
    Region PictureAt(const std::shared_ptr<Picture>& picture, Vector2 pixels);
    /// With an `edge` of so many 64ths of a pixel, the glyph grown by it (see `Fonts::RenderEdge`).
    const Glyph& GlyphOf(FontWeight weight, char32_t code, int pixels, int edge = 0);
    /// The lower-left corner of a shape measured in pixels: `side` pixels of it and a clear margin of one outside.
    Rect Corner(const Shape& shape, int side);
    /// A whole shape measured in pixels, `width` by `height` of them and a clear margin of one outside: for a small
    /// shape stamped many times, where one quad costs less to set up than nine slices.
    Rect WholeShape(const Shape& shape, int width, int height);

    /// Frees the textures of large pictures that no sprite shows any more, and forgets where the freed small ones lie.
    /// The last photograph's texture freed is kept for the next one of its size (see `m_Spare`).
    void DropUnused();

private:
    using Texture = std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)>;

    /// A stretch of the lower edge of what is packed: columns `x` to `x + width` are taken from the top of the atlas
    /// down to row `bottom`.
    struct Span {
        int x;
        int width;
        int bottom;
    };

    /// A large picture's texture, filled from the top in strips; none for a photograph that cannot be read.
    struct LargeTexture {
        Texture texture;
        int height;
        int rowsDone;
        /// A photograph's rows on their way, until all have come.
        std::unique_ptr<PhotoBands> bands;

        bool Complete() const { return rowsDone >= height; }
    };

    Texture MakeTexture(int width, int height) const;
    /// For a photograph: the spare texture if it has the size, else a new one.
    Texture PhotographTexture(int width, int height);
    /// How many photographs have a texture, whole or being filled.
    int PhotographTextures() const;
    /// Fills the picture's texture with up to `bytes` more of its pixels, all of them for the largest size; whether
    /// it is complete.
    bool Upload(const std::shared_ptr<Picture>& picture, std::size_t bytes, PhotoBands::Clock::time_point bandsUntil);
    /// For a photograph, which is decoded aside while its texture fills: what is decoded by `until`, up to `bytes` of
    /// it; all of it, with the largest size and `PhotoBands::kUntilItComes`.
    bool UploadBands(const std::shared_ptr<Picture>& picture, std::size_t bytes, PhotoBands::Clock::time_point until);
    Rect Pack(const Bitmap& bitmap);
    void EmptyAtlas();

    SDL_Renderer* m_Renderer;
    Texture m_Atlas;
    int m_Generation = 0;
    /// The lower edge of what is packed, from left to right across the whole atlas.
    std::vector<Span> m_Skyline;
    Rect m_White;
    std::unordered_map<std::uint64_t, Glyph> m_Glyphs;
    std::map<std::array<int, 4>, Rect> m_Corners;
    std::map<std::array<int, 5>, Rect> m_WholeShapes;
    /// A picture and the width it is packed at. The atlas does not keep a picture alive: what no sprite shows and the
    /// cache has dropped is freed.
    using SmallKey = std::pair<std::weak_ptr<Picture>, int>;
    struct SmallKeyOrder {
        bool operator()(const SmallKey& a, const SmallKey& b) const {
            if (a.first.owner_before(b.first)) return true;
            return !b.first.owner_before(a.first) && a.second < b.second;
        }
    };
    std::map<SmallKey, Rect, SmallKeyOrder> m_SmallPictures;
    std::map<std::shared_ptr<Picture>, LargeTexture> m_LargePictures;
    /// The texture of the last photograph freed, for the next one of its size to fill: making a texture costs the
    /// software renderer far more than filling one, for it clears every page of it, and a new screen's landscape
    /// would make one in the frame that shows it. The first photograph's texture is made with one. Kept only while at
    /// most one other photograph has a texture, so that there are never more than two, as while a landscape fades
    /// into the next.
    Texture m_Spare;
};

}  // namespace lumi
