#include "frame/prefs/PlayerPrefsUtil.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Preferences.h"

namespace lumi::PlayerPrefsUtil {

bool Exists(std::string_view key) {
    return Prefs().HasKey(key);
}

void DeleteKey(std::string_view key) {
    Prefs().DeleteKey(key);
}

void Clear() {
    Prefs().DeleteAll();
}

std::string GetString(std::string_view key, std::string_view otherwise) {
    return Prefs().GetString(key, otherwise);
}

void SetString(std::string_view key, std::string_view value) {
    Prefs().SetString(key, value);
}

int GetInt(std::string_view key, int otherwise) {
    return Prefs().GetInt(key, otherwise);
}

void SetInt(std::string_view key, int value) {
    Prefs().SetInt(key, value);
}

float GetFloat(std::string_view key, float otherwise) {
    return Prefs().GetFloat(key, otherwise);
}

void SetFloat(std::string_view key, float value) {
    Prefs().SetFloat(key, value);
}

bool GetBool(std::string_view key, bool otherwise) {
    return GetString(key, otherwise ? "1" : "0") == "1";
}

void SetBool(std::string_view key, bool value) {
    SetString(key, value ? "1" : "0");
}

double GetDecimal(std::string_view key, double otherwise) {
    return ParseDouble(GetString(key)).value_or(otherwise);
}

void SetDecimal(std::string_view key, double value) {
    // Fifteen digits drop the binary noise of a sum, so that 0.1 + 0.2 is stored as 0.3.
    SetString(key, fmt::format("{:.15g}", value));
}

DateTime GetDateTime(std::string_view key, DateTime otherwise) {
    return DateTime::Parse(GetString(key)).value_or(otherwise);
}

void SetDateTime(std::string_view key, DateTime value) {
    SetString(key, value.ToString());
}

void SetDateTime(std::string_view key) {
    SetDateTime(key, UtcNow());
}

std::vector<std::string> GetStringList(std::string_view key) {
    return SplitNonEmpty(GetString(key), '\n');
}

void SetStringList(std::string_view key, const std::vector<std::string>& list) {
    SetString(key, Join(list, "\n"));
}

std::vector<int> GetIntList(std::string_view key) {
    std::vector<int> list;
    for (const std::string& piece : SplitNonEmpty(GetString(key), '|')) {
        const auto item = ParseInt(piece);
        if (!item) return {};
        list.push_back(*item);
    }
    return list;
}

void SetIntList(std::string_view key, const std::vector<int>& list) {
    SetString(key, fmt::to_string(fmt::join(list, "|")));
}

}  // namespace lumi::PlayerPrefsUtil
