#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// Patterns and display widths of UTF-8 texts. Positions and lengths count characters; patterns match bytes.
namespace lumi::StringUtil {

/// Each character on its own; a byte that is not valid UTF-8 counts as one.
std::vector<std::string_view> Characters(std::string_view text);

/// Whether the text is one or more decimal digits.
bool IsNumberID(const std::string& text);
/// Whether the pattern matches anywhere in a text that is not empty.
bool QuickValidate(const std::string& pattern, const std::string& text);
/// All the matches joined; "未知" (unknown) when the pattern or the text is empty.
std::string FiltrationString(const std::string& pattern, const std::string& text);
std::string ReplaceString(const std::string& text, const std::string& pattern, const std::string& replacement);
/// Masks a stretch of the text wherever it occurs, with one `mask` a character.
std::string GetRepleseStr(std::string_view text, int start, int length, std::string_view mask);

/// The display width: "?" and every character outside ASCII count 2.
int StringLength(std::string_view text);
/// The characters up to that width, followed by "..." when the width is less than 2 a character.
std::string ClipString(std::string_view text, int width);
/// Overlapping occurrences count.
int GetStrCount(std::string_view text, std::string_view part);
/// -1 when absent.
int GetLastIndexOf(std::string_view text, std::string_view part);
/// Without white space at either end.
std::string ByteToString(std::span<const std::uint8_t> bytes);

}  // namespace lumi::StringUtil
