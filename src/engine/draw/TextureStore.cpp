#include "engine/draw/TextureStore.h"

#include <SDL.h>

#include <cstring>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/draw/Fonts.h"

namespace lumi {
namespace {

constexpr int kAtlasWidth = 4096;
constexpr int kAtlasHeight = 1536;
constexpr float kLargestPacked = 512;
/// Each size a picture is packed in is this share of the one before.
constexpr float kSizeStep = 0.75f;
/// How much of a large picture goes to its texture at one go, in a frame that may be held back for the rest: twice in a
/// frame that is held, which takes a landscape's rows again once its meshes are built.
constexpr std::size_t kUploadBytes = std::size_t{4} << 20;
/// How much of a photograph is decoded ahead of its texture at most, held beside the texture until it is taken.
constexpr std::size_t kBandBytesAhead = std::size_t{1} << 20;

/// How a texture of the store is drawn until a batch asks otherwise: blended and smoothed.
void SetDrawModes(SDL_Texture* texture) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
}

/// The bitmap with its edge repeated all round and with clear pixels in a neighbour's colour, so that smoothing picks
/// up neither the next region nor a dark fringe.
Bitmap Padded(const Bitmap& bitmap) {
    const auto at = [&](int x, int y) {
        return bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
    };
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = -1; y <= bitmap.height; ++y) {
        for (int x = -1; x <= bitmap.width; ++x) {
            std::uint8_t* pixel = padded.At(x + 1, y + 1);
            std::memcpy(pixel, at(x, y), 4);
            if (pixel[3] > 0) continue;
            for (const std::uint8_t* near : {at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) {
                if (near[3] > 0) std::memcpy(pixel, near, 3);
            }
        }
    }
    return padded;
}

/// How much of a pixel the shape covers, by the distance of the pixel's centre from the left and the bottom edge.
float Coverage(const Shape& shape, Vector2 point) {
    const Vector2 beyondCore = shape.radius - point;
    const float depth =
        shape.radius - glm::length(glm::max(beyondCore, 0.0f)) - std::min(std::max(beyondCore.x, beyondCore.y), 0.0f);
    if (shape.softness > 0) return glm::smoothstep(0.0f, shape.softness, depth);
    const float hole = shape.outline > 0 ? std::clamp(depth - shape.outline + 0.5f, 0.0f, 1.0f) : 0;
    return std::clamp(depth + 0.5f, 0.0f, 1.0f) - hole;
}

}  // namespace

TextureStore::TextureStore(SDL_Renderer* renderer)
    : m_Renderer(renderer), m_Atlas(MakeTexture(kAtlasWidth, kAtlasHeight)), m_Spare(nullptr, SDL_DestroyTexture) {
    EmptyAtlas();
}

TextureStore::Texture TextureStore::MakeTexture(int width, int height) const {
    Texture texture(SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height),
                    SDL_DestroyTexture);
    SetDrawModes(texture.get());
    return texture;
}

TextureStore::Texture TextureStore::PhotographTexture(int width, int height) {
    int spareWidth = 0;
    int spareHeight = 0;
    if (m_Spare) SDL_QueryTexture(m_Spare.get(), nullptr, nullptr, &spareWidth, &spareHeight);
    if (spareWidth == width && spareHeight == height) {
        Texture texture = std::exchange(m_Spare, Texture(nullptr, SDL_DestroyTexture));
        // A batch may have drawn it otherwise.
        SetDrawModes(texture.get());
        return texture;
    }
    if (PhotographTextures() > 0) {
        // With this one, two photographs have textures: the spare would make a third.
        m_Spare.reset();
    } else if (!m_Spare) {
        // The first comes with the texture that the next fills, made while the frame is held for this one anyway
        // rather than in the first frame of the next screen.
        m_Spare = MakeTexture(width, height);
    }
    return MakeTexture(width, height);
}

int TextureStore::PhotographTextures() const {
    return static_cast<int>(std::ranges::count_if(
        m_LargePictures, [](const auto& entry) { return entry.first->IsPhotograph() && entry.second.texture; }));
}

void TextureStore::EmptyAtlas() {
    ++m_Generation;
    m_Skyline.assign(1, {0, kAtlasWidth, 0});
    m_Glyphs.clear();
    m_Corners.clear();
    m_WholeShapes.clear();
    m_SmallPictures.clear();
    Bitmap white(1, 1);
    white.At(0, 0)[3] = 255;
    m_White = Rect::Around(Pack(white).Center(), {0, 0});
}

Rect TextureStore::Pack(const Bitmap& bitmap) {
    const Bitmap padded = Padded(bitmap);
    // As high up as it goes, and the leftmost of the places as high. A place starts where a span does, and the region
    // rests on whichever of the spans under it reaches lowest; the gap above the others stays empty.
    SDL_Rect place{0, kAtlasHeight, padded.width, padded.height};
    auto first = m_Skyline.end();
    for (auto span = m_Skyline.begin(); span != m_Skyline.end() && span->x + place.w <= kAtlasWidth; ++span) {
        int top = 0;
        for (auto under = span; under != m_Skyline.end() && under->x < span->x + place.w; ++under)
            top = std::max(top, under->bottom);
        if (top < place.y) {
            place.x = span->x;
            place.y = top;
            first = span;
        }
    }
    if (place.y + place.h > kAtlasHeight) {
        EmptyAtlas();
        return Pack(bitmap);
    }
    // The spans the region covers give way to one along its bottom; the one it reaches into is cut short.
    const int right = place.x + place.w;
    auto last = first;
    while (last != m_Skyline.end() && last->x + last->width <= right) ++last;
    if (last != m_Skyline.end() && last->x < right) *last = {right, last->x + last->width - right, last->bottom};
    m_Skyline.insert(m_Skyline.erase(first, last), {place.x, place.w, place.y + place.h});
    SDL_UpdateTexture(m_Atlas.get(), &place, padded.pixels.data(), 4 * padded.width);
    const Vector2 atlas(kAtlasWidth, kAtlasHeight);
    return {Vector2(place.x + 1, place.y + place.h - 1) / atlas, Vector2(place.x + place.w - 1, place.y + 1) / atlas};
}

bool TextureStore::Prepare(const std::shared_ptr<Picture>& picture, bool wait,
                           PhotoBands::Clock::time_point bandsUntil) {
    const Vector2 size = picture->Size();
    if (std::max(size.x, size.y) <= kLargestPacked) {
        if (picture->IsRead()) return true;
        picture->ReadAside();
        return false;
    }
    if (const auto found = m_LargePictures.find(picture); found != m_LargePictures.end() && found->second.Complete()) {
        return true;
    }
    if (wait) return Upload(picture, std::numeric_limits<std::size_t>::max(), PhotoBands::kUntilItComes);
    if (!picture->IsPhotograph() && !picture->IsRead()) {
        picture->ReadAside();
        return false;
    }
    return Upload(picture, kUploadBytes, bandsUntil);
}

bool TextureStore::Upload(const std::shared_ptr<Picture>& picture, std::size_t bytes,
                          PhotoBands::Clock::time_point bandsUntil) {
    if (picture->IsPhotograph()) return UploadBands(picture, bytes, bandsUntil);
    const Bitmap& bitmap = picture->Pixels();
    if (bitmap.Empty()) return true;
    auto found = m_LargePictures.find(picture);
    if (found == m_LargePictures.end()) {
        LargeTexture large{MakeTexture(bitmap.width, bitmap.height), bitmap.height, 0, nullptr};
        found = m_LargePictures.emplace(picture, std::move(large)).first;
    }
    LargeTexture& large = found->second;
    const int rowBytes = 4 * bitmap.width;
    const int rows = std::clamp(static_cast<int>(bytes / rowBytes), 1, large.height - large.rowsDone);
    const SDL_Rect strip{0, large.rowsDone, bitmap.width, rows};
    SDL_UpdateTexture(large.texture.get(), &strip, bitmap.At(0, large.rowsDone), rowBytes);
    large.rowsDone += rows;
    if (!large.Complete()) return false;
    picture->ReleasePixels();
    return true;
}

bool TextureStore::UploadBands(const std::shared_ptr<Picture>& picture, std::size_t bytes,
                               PhotoBands::Clock::time_point until) {
    auto found = m_LargePictures.find(picture);
    if (found == m_LargePictures.end()) {
        const Vector2 size = picture->Size();
        LargeTexture large{PhotographTexture(RoundToInt(size.x), RoundToInt(size.y)), RoundToInt(size.y), 0,
                           std::make_unique<PhotoBands>(picture->File(), kBandBytesAhead)};
        found = m_LargePictures.emplace(picture, std::move(large)).first;
    }
    LargeTexture& large = found->second;
    for (std::size_t sent = 0; !large.Complete() && sent < bytes;) {
        std::optional<PhotoBands::Band> band = large.bands->Next(until);
        if (!band) break;
        const int width = static_cast<int>(band->pixels.size() / 4 / band->rows);
        const SDL_Rect strip{0, band->top, width, band->rows};
        SDL_UpdateTexture(large.texture.get(), &strip, band->pixels.data(), 4 * width);
        large.rowsDone = band->top + band->rows;
        sent += band->pixels.size();
    }
    if (!large.Complete() && large.bands->Failed()) {
        LogError("Cannot read the picture {}", picture->File().string());
        large.texture.reset();
        large.rowsDone = large.height;
    }
    if (large.Complete()) large.bands.reset();
    return large.Complete();
}

TextureStore::Region TextureStore::PictureAt(const std::shared_ptr<Picture>& picture, Vector2 pixels) {
    Vector2 size = picture->Size();
    if (size.x == 0) return {Atlas(), m_White};
    if (std::max(size.x, size.y) > kLargestPacked) {
        Prepare(picture, true);
        const auto found = m_LargePictures.find(picture);
        if (found == m_LargePictures.end() || !found->second.texture) return {Atlas(), m_White};
        return {found->second.texture.get(), {{0, 1}, {1, 0}}};
    }

    pixels = glm::max(glm::abs(pixels), 8.0f);
    while (size.x * kSizeStep >= pixels.x && size.y * kSizeStep >= pixels.y) size = glm::ceil(size * kSizeStep);
    const SmallKey key(picture, RoundToInt(size.x));
    if (const auto found = m_SmallPictures.find(key); found != m_SmallPictures.end()) return {Atlas(), found->second};
    const Bitmap& bitmap = picture->Pixels();
    if (bitmap.Empty()) return {Atlas(), m_White};
    const Rect uv = Pack(key.second == bitmap.width ? bitmap : bitmap.Shrunk(key.second, RoundToInt(size.y)));
    return {Atlas(), m_SmallPictures[key] = uv};
}

const TextureStore::Glyph& TextureStore::GlyphOf(FontWeight weight, char32_t code, int pixels, int edge) {
    const std::uint64_t key =
        std::uint64_t{code} << 32 | std::uint64_t(edge) << 16 | pixels << 1 | static_cast<int>(weight);
    if (const auto found = m_Glyphs.find(key); found != m_Glyphs.end()) return found->second;
    Fonts& fonts = Run::Get<Fonts>();
    const auto [bitmap, offset] =
        edge > 0 ? fonts.RenderEdge(weight, code, pixels, edge / 64.0f) : fonts.Render(weight, code, pixels);
    const Rect uv = bitmap.Empty() ? Rect() : Pack(bitmap);
    return m_Glyphs[key] = {uv, {offset, offset + Vector2(bitmap.width, bitmap.height)}};
}

Rect TextureStore::Corner(const Shape& shape, int side) {
    const std::array key{side, RoundToInt(shape.radius), RoundToInt(shape.outline * 4), RoundToInt(shape.softness)};
    if (const auto found = m_Corners.find(key); found != m_Corners.end()) return found->second;
    Bitmap bitmap(side + 1, side + 1);
    for (int y = 0; y <= side; ++y) {
        for (int x = 0; x <= side; ++x)
            bitmap.At(x, side - y)[3] = RoundToInt(255 * Coverage(shape, Vector2(x, y) - 0.5f));
    }
    const Rect uv = Pack(bitmap);
    return m_Corners[key] = uv;
}

Rect TextureStore::WholeShape(const Shape& shape, int width, int height) {
    const std::array key{width, height, RoundToInt(shape.radius), RoundToInt(shape.outline * 4),
                         RoundToInt(shape.softness)};
    if (const auto found = m_WholeShapes.find(key); found != m_WholeShapes.end()) return found->second;
    const Shape fitted{std::min({shape.radius, width / 2.0f, height / 2.0f}), shape.outline,
                       std::min({shape.softness, width / 2.0f, height / 2.0f})};
    Bitmap bitmap(width + 2, height + 2);
    for (int y = 0; y < height + 2; ++y) {
        for (int x = 0; x < width + 2; ++x) {
            // Each pixel as the corner nearest to it sees it.
            const Vector2 centre = Vector2(x, y) - 0.5f;
            const Vector2 fromEdge = glm::min(centre, Vector2(width, height) - centre);
            bitmap.At(x, y)[3] = RoundToInt(255 * Coverage(fitted, fromEdge));
        }
    }
    const Rect uv = Pack(bitmap);
    return m_WholeShapes[key] = uv;
}

bool TextureStore::HoldsLargeBesides(std::span<const Picture* const> shown) const {
    return std::ranges::any_of(m_LargePictures, [&](const auto& entry) {
        return !std::ranges::binary_search(shown, static_cast<const Picture*>(entry.first.get()));
    });
}

void TextureStore::DropUnused() {
    // Held once here, perhaps by the cache, and by no sprite.
    const auto unshown = [](const std::shared_ptr<Picture>& picture) {
        return picture.use_count() <= (picture->IsKept() ? 2 : 1);
    };
    for (auto large = m_LargePictures.begin(); large != m_LargePictures.end();) {
        if (!unshown(large->first)) {
            ++large;
            continue;
        }
        if (large->first->IsPhotograph() && large->second.texture) m_Spare = std::move(large->second.texture);
        large = m_LargePictures.erase(large);
    }
    if (PhotographTextures() > 1) m_Spare.reset();
    std::erase_if(m_SmallPictures, [](const auto& entry) { return entry.first.first.expired(); });
    // A packed picture that only the cache holds needs its pixels again only at another size, or once the atlas is
    // emptied: they are read aside again when it is shown.
    for (const auto& [key, uv] : m_SmallPictures) {
        const std::shared_ptr<Picture> picture = key.first.lock();
        if (unshown(picture) && picture->IsRead()) picture->ReleasePixels();
    }
}

}  // namespace lumi
