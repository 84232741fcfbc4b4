#pragma once

#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/util/JsonUtil.h"

// Whole objects in the preferences, as JSON. Apart from the other encodings because the JSON library is slow to
// compile.

namespace lumi::PlayerPrefsUtil {

/// Nothing when the key is missing or its text does not parse.
template <class T>
std::optional<T> Get(std::string_view key) {
    return JsonUtil::DeserializeJsonToObj<T>(GetString(key));
}

template <class T>
void Set(std::string_view key, const T& object) {
    SetString(key, JsonUtil::SerializeObjToJson(object));
}

}  // namespace lumi::PlayerPrefsUtil
