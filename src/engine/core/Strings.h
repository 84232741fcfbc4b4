#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Texts and numbers, in one fixed form whatever the locale.

namespace lumi {

/// The pieces between the separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> SplitNonEmpty(std::string_view text, char separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
std::string_view Trim(std::string_view text);

/// Of the letters A to Z only.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

/// A whole decimal text with an optional sign and white space around it; nothing when it is not one or does not fit.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
/// Finite numbers only.
std::optional<double> ParseDouble(std::string_view text);

/// Percent-encodes every byte that is not a letter, a digit or one of "-._~".
std::string UrlEscape(std::string_view text);

}  // namespace lumi
