#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/TextStyle.h"

namespace lumi {

/// Where each character of a text stands in a rectangle. It does not depend on the window's size.
struct TextLayout {
    struct Character {
        char32_t code = 0;
        float size = 0;
        /// Set by markup.
        std::optional<Color> color;
        float advance = 0;
        /// The left end of its baseline.
        Vector2 origin{0};
    };

    std::vector<Character> characters;
    Vector2 size{0};

    TextLayout(std::string_view text, const TextStyle& style, const Rect& rect);
};

/// The text as it stands, for a place where markup is read: no tag within it takes effect.
std::string PlainInMarkup(std::string_view text);

}  // namespace lumi
