#pragma once

#include <string_view>

#include "engine/ui/Text.h"

/// Where things are in a text, in the world. What the text does not hold is at the text's own position.
namespace lumi::TextCalPositionUtil {

/// The middle of a character; the first has the index 1.
Vector2 GetPosAtText(Text& text, int charIndex);
/// The middle of the fragment's first occurrence.
Vector2 GetPosAtText(Text& text, std::string_view fragment);

}  // namespace lumi::TextCalPositionUtil
