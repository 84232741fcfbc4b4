#include "frame/util/TextCalPositionUtil.h"

#include "engine/scene/Node.h"
#include "frame/util/StringUtil.h"

namespace lumi::TextCalPositionUtil {

Vector2 GetPosAtText(Text& text, int charIndex) {
    const auto quad = charIndex > 0 ? text.CharacterQuad(charIndex - 1) : std::nullopt;
    return text.GetNode().TransformPoint(quad ? quad->Center() : Vector2(0));
}

Vector2 GetPosAtText(Text& text, std::string_view fragment) {
    const std::string_view whole = text.GetText();
    const auto found = whole.find(fragment);
    if (found == whole.npos) return text.GetNode().Position();
    const auto before = static_cast<int>(StringUtil::Characters(whole.substr(0, found)).size());
    const auto length = static_cast<int>(StringUtil::Characters(fragment).size());
    return (GetPosAtText(text, before + 1) + GetPosAtText(text, before + length)) / 2.0f;
}

}  // namespace lumi::TextCalPositionUtil
