#include "engine/draw/Sprite.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Run.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Picture.h"

namespace lumi {
namespace {

/// Pictures by name, so that all sprites of one name share one picture.
using PictureCache = std::map<std::string, std::shared_ptr<Picture>, std::less<>>;

template <class Make>
std::shared_ptr<Picture> Cached(std::string_view name, Make make) {
    auto& cache = Run::Get<PictureCache>();
    if (const auto found = cache.find(name); found != cache.end()) return found->second;
    auto source = make();
    if (!source) LogError("There is no picture \"{}\"", name);
    return cache[std::string(name)] = source ? std::make_shared<Picture>(std::move(*source)) : nullptr;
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
