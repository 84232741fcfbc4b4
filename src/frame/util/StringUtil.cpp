#include "frame/util/StringUtil.h"

#include <utf8proc.h>

#include <regex>

#include "engine/core/Strings.h"

namespace lumi::StringUtil {
namespace {

int WidthOf(std::string_view character) {
    return character.size() > 1 || character == "?" ? 2 : 1;
}

}  // namespace

std::vector<std::string_view> Characters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        utf8proc_int32_t code = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const std::uint8_t*>(text.data()), std::ssize(text), &code);
        characters.push_back(text.substr(0, size > 0 ? size : 1));
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

bool IsNumberID(const std::string& text) {
    return QuickValidate("^[0-9]+$", text);
}

bool QuickValidate(const std::string& pattern, const std::string& text) {
    return !text.empty() && std::regex_search(text, std::regex(pattern));
}

std::string FiltrationString(const std::string& pattern, const std::string& text) {
    if (pattern.empty() || text.empty()) return "未知";
    return std::regex_replace(text, std::regex(pattern), "$&", std::regex_constants::format_no_copy);
}

std::string ReplaceString(const std::string& text, const std::string& pattern, const std::string& replacement) {
    return std::regex_replace(text, std::regex(pattern), replacement);
}

std::string GetRepleseStr(std::string_view text, int start, int length, std::string_view mask) {
    const auto characters = Characters(text);
    std::string stretch, masks;
    for (int i = start; i < start + length; ++i) {
        stretch += characters.at(i);
        masks += mask;
    }
    std::string masked(text);
    if (stretch.empty()) return masked;
    for (auto at = masked.find(stretch); at != masked.npos; at = masked.find(stretch, at + masks.size())) {
        masked.replace(at, stretch.size(), masks);
    }
    return masked;
}

int StringLength(std::string_view text) {
    int width = 0;
    for (const std::string_view character : Characters(text)) width += WidthOf(character);
    return width;
}

std::string ClipString(std::string_view text, int width) {
    const auto characters = Characters(text);
    std::string clipped;
    int used = 0;
    for (const std::string_view character : characters) {
        clipped += character;
        used += WidthOf(character);
        if (used >= width) break;
    }
    return width < 2 * std::ssize(characters) ? clipped + "..." : clipped;
}

int GetStrCount(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
    return count;
}

int GetLastIndexOf(std::string_view text, std::string_view part) {
    const auto at = text.rfind(part);
    return at == text.npos ? -1 : static_cast<int>(Characters(text.substr(0, at)).size());
}

std::string ByteToString(std::span<const std::uint8_t> bytes) {
    return std::string(Trim(std::string(bytes.begin(), bytes.end())));
}

}  // namespace lumi::StringUtil
