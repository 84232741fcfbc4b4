#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

// JSON of no fixed shape from an outside service.

namespace lumi {

using ForeignJson = nlohmann::ordered_json;

/// Null when the text is not JSON, or is nested too deeply to be walked safely.
ForeignJson ParseForeignJson(std::string_view text);

/// A member as text, whatever its kind; nothing when it is missing or null, or `object` is no object.
std::optional<std::string> MemberText(const ForeignJson& object, const char* key);

}  // namespace lumi
