#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace lumi {

enum class FontWeight { Heavy, Medium };

/// How a text is set. The modifiers give a changed copy: `skin::kBody.Sized(36).Aligned(kLeft)`.
struct TextStyle {
    float size = 40;
    Color color = kWhite;
    FontWeight weight = FontWeight::Heavy;
    /// Where the text stands in its rectangle, as a share of it.
    Vector2 alignment{0.5f, 0.5f};
    bool wraps = false;
    /// Shrinks, to 40 % at the most, rather than spill; what is still too long is cut with an ellipsis.
    bool fits = true;
    /// Reads <size=N> and <color=#rrggbb> tags, and <lt>, which draws a "<" (see `PlainInMarkup`).
    bool markup = false;
    float lineSpacing = 1.25f;
    Color shadow = kClear;
    Vector2 shadowOffset{0, -3};
    /// An edge all round each letter, so that it reads on any colour; `edgeWidth` is a share of the size.
    Color edge = kClear;
    float edgeWidth = 0.07f;

private:
    // Defined ahead of its callers: some compilers cannot evaluate a constant through a later definition.
    template <class T>
    constexpr TextStyle With(T TextStyle::*member, T value) const {
        TextStyle changed = *this;
        changed.*member = value;
        return changed;
    }

public:
    constexpr TextStyle Sized(float value) const { return With(&TextStyle::size, value); }
    constexpr TextStyle Colored(Color value) const { return With(&TextStyle::color, value); }
    constexpr TextStyle Weighted(FontWeight value) const { return With(&TextStyle::weight, value); }
    constexpr TextStyle Aligned(Vector2 value) const { return With(&TextStyle::alignment, value); }
    constexpr TextStyle Wrapped() const { return With(&TextStyle::wraps, true); }
    /// Keeps its size and may reach beyond its rectangle, as a text must that a layout sizes.
    constexpr TextStyle Overflowing() const { return With(&TextStyle::fits, false); }
    constexpr TextStyle WithMarkup() const { return With(&TextStyle::markup, true); }
    constexpr TextStyle Shadowed(Color value) const { return With(&TextStyle::shadow, value); }
    constexpr TextStyle Edged(Color value) const { return With(&TextStyle::edge, value); }
    constexpr TextStyle Edged(Color value, float width) const {
        return Edged(value).With(&TextStyle::edgeWidth, width);
    }

    bool operator==(const TextStyle&) const = default;
};

}  // namespace lumi
