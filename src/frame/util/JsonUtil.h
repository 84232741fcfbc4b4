#pragma once

#include <nlohmann/json.hpp>

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"

// Slow to compile: include it from .cpp files only.

namespace lumi {

/// Keeps members in the order in which they were written.
using Json = nlohmann::ordered_json;

namespace JsonUtil {

/// Null when the text is not JSON, or is nested too deeply to be walked safely: for texts from outside.
Json ParseBounded(std::string_view text);

/// A member whose value is not of its field's kind.
struct WrongKind : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Nothing for the empty text and for "null"; nothing, with a logged error, for a malformed or mistyped one.
template <class T>
std::optional<T> DeserializeJsonToObj(std::string_view text) {
    if (text.empty()) return std::nullopt;
    try {
        const Json json = Json::parse(text);
        if (!json.is_null()) return json.get<T>();
    } catch (const std::exception& error) {
        LogError("Cannot read JSON: {}", error.what());
    }
    return std::nullopt;
}

/// The empty text when the object cannot be written.
template <class T>
std::string SerializeObjToJson(const T& object) {
    try {
        return Json(object).dump();
    } catch (const std::exception&) {
        return {};
    }
}

/// Replaces the file; false when it cannot be written.
bool WriteJsonStrToFile(const std::filesystem::path& path, std::string_view json);

/// Leaves `field` as it is when the member is missing or null. Throws when `object` is no object, or the member is not
/// of the field's kind; a whole number fits a whole-number field only within its range.
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
    const auto& members = object.get_ref<const Json::object_t&>();
    const auto found = members.find(name);
    if (found == members.end() || found->second.is_null()) return;
    const Json& value = found->second;
    if constexpr (std::integral<T> && !std::same_as<T, bool>) {
        const bool fits = value.is_number_unsigned()
                              ? std::in_range<T>(value.get<std::uint64_t>())
                              : value.is_number_integer() && std::in_range<T>(value.get<std::int64_t>());
        if (!fits) throw WrongKind(name);
    }
    value.get_to(field);
}

}  // namespace JsonUtil
}  // namespace lumi

#define LUMI_JSON_WRITE(field) json[#field] = object.field;
#define LUMI_JSON_READ(field) ::lumi::JsonUtil::ReadMember(json, #field, object.field);

/// Makes a record readable and writable under the names of its fields. Goes in the record's own namespace:
/// `LUMI_JSON_FIELDS(AnswerHistory, answer, isFound)`.
#define LUMI_JSON_FIELDS(Type, ...)                                                  \
    [[maybe_unused]] inline void to_json(::lumi::Json& json, const Type& object) {   \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LUMI_JSON_WRITE, __VA_ARGS__))      \
    }                                                                                \
    [[maybe_unused]] inline void from_json(const ::lumi::Json& json, Type& object) { \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(LUMI_JSON_READ, __VA_ARGS__))       \
    }
