#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace lumi {

class Picture;

/// A rounded rectangle that takes the size of whatever shows it, with smooth edges at any size.
struct Shape {
    /// Of the corners; at most half the shorter side is used.
    float radius = 0;
    /// Above 0, only an outline of this width.
    float outline = 0;
    /// The width over which the edge fades inwards, for shadows and glows.
    float softness = 0;

    bool operator==(const Shape&) const = default;
};

/// Something an image can show: a picture or a shape. A cheap value; the empty sprite shows a plain rectangle.
class Sprite {
public:
    Sprite() = default;

    /// A PNG or JPEG of the game's data by its path without the ending, "Textures/icons/coin". It is decoded when
    /// first needed. A missing one is logged and gives the empty sprite.
    static Sprite Load(std::string_view path);
    static bool Exists(std::string_view path);
    /// A PNG or JPEG from memory; the empty sprite when it is neither or is larger than `largestSide`.
    static Sprite Decode(std::span<const std::uint8_t> bytes, int largestSide);
    /// A colour emoji, `Sprite::Emoji("🎁")`.
    static Sprite Emoji(std::string_view emoji);
    /// A white symbol of the icon font by its name, `Sprite::Symbol("arrow_back")`.
    static Sprite Symbol(std::string_view name);

    static Sprite Rounded(float radius, float softness = 0);
    static Sprite Outline(float radius, float width);
    /// A disc in a square, and a pill in any other rectangle.
    static Sprite Circle() { return Rounded(kFullyRound); }
    static Sprite Ring(float width) { return Outline(kFullyRound, width); }
    /// A disc that fades from its centre to nothing.
    static Sprite Glow() { return Rounded(kFullyRound, kFullyRound); }

    /// The same sprite in a colour of its own, by which the image's colour is multiplied.
    Sprite Tinted(Color tint) const;

    explicit operator bool() const { return m_Picture || m_Shape.radius > 0; }
    bool operator==(const Sprite&) const = default;

    /// A picture's size in pixels; zero for a shape.
    Vector2 NativeSize() const;
    Color Tint() const { return m_Tint; }
    const Shape& GetShape() const { return m_Shape; }
    const std::shared_ptr<Picture>& GetPicture() const { return m_Picture; }

    static constexpr float kFullyRound = 1e6f;

private:
    explicit Sprite(std::shared_ptr<Picture> picture) : m_Picture(std::move(picture)) {}

    std::shared_ptr<Picture> m_Picture;
    Shape m_Shape;
    Color m_Tint;
};

}  // namespace lumi
