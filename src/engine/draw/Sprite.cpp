#include "engine/draw/Sprite.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Resources.h"
#include "engine/core/Run.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Picture.h"

namespace lumi {
namespace {

/// Pictures by name, so that all sprites of one name share one picture. The cache keeps the last `kMostKept` asked
/// for, so that going back to a screen finds its pictures read; the one dropped for a new name is the first in the
/// order of keeping, in whose place the new one comes. A picture that is no longer kept lives as long as a sprite
/// shows it, and is found by its name while it does.
struct PictureCache {
    static constexpr std::size_t kMostKept = 60;

    OrderedMap<std::string, std::shared_ptr<Picture>> kept;
    std::map<std::string, std::weak_ptr<Picture>, std::less<>> shown;

    void Keep(const std::string& name, const std::shared_ptr<Picture>& picture) {
        if (kept.size() >= kMostKept) {
            if (const auto& dropped = kept.begin()->second) dropped->SetKept(false);
            kept.Remove(kept.begin()->first);
        }
        if (picture) picture->SetKept(true);
        kept.Add(name, picture);
    }
};

template <class Make>
std::shared_ptr<Picture> Cached(std::string_view name, Make make) {
    auto& cache = Run::Get<PictureCache>();
    const std::string key(name);
    if (const auto* found = cache.kept.Find(key)) return *found;
    std::erase_if(cache.shown, [](const auto& entry) { return entry.second.expired(); });
    std::shared_ptr<Picture> picture;
    if (const auto found = cache.shown.find(name); found != cache.shown.end()) picture = found->second.lock();
    if (!picture) {
        auto source = make();
        if (!source) LogError("There is no picture \"{}\"", name);
        if (source) picture = std::make_shared<Picture>(std::move(*source));
    }
    cache.Keep(key, picture);
    if (picture) cache.shown[key] = picture;
    return picture;
}

std::optional<std::filesystem::path> FindFile(std::string_view path) {
    for (const char* ending : {".png", ".jpg"}) {
        std::error_code error;
        if (auto file = Resources::GameFile(path) += ending; std::filesystem::exists(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<Bitmap> UnlessEmpty(Bitmap bitmap) {
    return bitmap.Empty() ? std::nullopt : std::optional(std::move(bitmap));
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    return Sprite(Cached(path, [&] { return FindFile(path); }));
}

bool Sprite::Exists(std::string_view path) {
    return FindFile(path).has_value();
}

Sprite Sprite::Decode(std::span<const std::uint8_t> bytes, int largestSide) {
    Bitmap bitmap = Bitmap::Decode(bytes, largestSide);
    return bitmap.Empty() ? Sprite() : Sprite(std::make_shared<Picture>(std::move(bitmap)));
}

Sprite Sprite::Emoji(std::string_view emoji) {
    return Sprite(Cached(emoji, [&] { return UnlessEmpty(Run::Get<Fonts>().RenderEmoji(emoji)); }));
}

Sprite Sprite::Symbol(std::string_view name) {
    return Sprite(Cached(name, [&] { return UnlessEmpty(Run::Get<Fonts>().RenderSymbol(name)); }));
}

Sprite Sprite::Rounded(float radius, float softness) {
    Sprite sprite;
    sprite.m_Shape = {.radius = radius, .softness = softness};
    return sprite;
}

Sprite Sprite::Outline(float radius, float width) {
    Sprite sprite = Rounded(radius);
    sprite.m_Shape.outline = width;
    return sprite;
}

Sprite Sprite::Tinted(Color tint) const {
    Sprite sprite = *this;
    sprite.m_Tint = tint;
    return sprite;
}

Vector2 Sprite::NativeSize() const {
    return m_Picture ? m_Picture->Size() : Vector2(0);
}

}  // namespace lumi
