#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Strings.h"
#include "sdk/RemoteConfigSdk.h"

namespace lumi {

/// A remote value's key, kind and default.
template <class T>
struct RemoteKey {
    const char* name;
    T otherwise;

    /// A value that is missing or of another kind reads as the default.
    T In(const RemoteValues& values) const {
        const auto found = values.find(name);
        if (found == values.end()) return otherwise;
        const std::string& text = found->second;
        if constexpr (std::is_same_v<T, bool>) {
            return text == "true" || (text != "false" && otherwise);
        } else if constexpr (std::is_same_v<T, int>) {
            return ParseInt(text).value_or(otherwise);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return ParseInt64(text).value_or(otherwise);
        } else if constexpr (std::is_same_v<T, double>) {
            return ParseDouble(text).value_or(otherwise);
        } else {
            return text;
        }
    }
};

}  // namespace lumi
