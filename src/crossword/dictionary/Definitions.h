#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lumi {

/// The stored definitions of words in upper case, by word. One that the dictionary lacks is left out.
std::map<std::string, std::string> LookUpDefinitions(const std::vector<std::string>& words);

/// The markup of a dictionary page: the word, its senses (separated by "###" in `definition`) numbered from 1, and
/// their source, in a line of its own size. Markup within the word or the senses shows as plain text.
std::string FormatMessage(std::string_view word, std::string_view definition, int creditSize = 60);

}  // namespace lumi
