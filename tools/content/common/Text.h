#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumi::content {

std::string_view Trim(std::string_view text);

/// The trimmed pieces between any of the `separators`, without the empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t");

std::string Upper(std::string_view text);
std::string Lower(std::string_view text);

/// Whether `text` is one or more of the letters a to z and nothing else.
bool IsLowerWord(std::string_view text);

}  // namespace lumi::content
