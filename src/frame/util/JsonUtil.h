#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

// Slow to compile: include it from .cpp files only.

namespace lumi {

/// Keeps members in the order in which they were written.
using Json = nlohmann::ordered_json;

namespace JsonUtil {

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

/// Leaves `field` as it is when the member is missing or null, and throws when `object` is no object.
template <class T>
void ReadMember(const Json& object, const char* name, T& field) {
    const auto& members = object.get_ref<const Json::object_t&>();
    if (const auto found = members.find(name); found != members.end() && !found->second.is_null()) {
        found->second.get_to(field);
    }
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
