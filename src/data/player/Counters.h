#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "frame/prefs/PlayerPrefsUtil.h"

namespace lumi {

/// The sum, stopped at the limits of an `int`.
inline int SaturatingAdd(int value, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value + change, Limits::min(), Limits::max()));
}

/// Adds to a stored number and gives the result.
inline int AddToStored(std::string_view key, std::int64_t change) {
    const int sum = SaturatingAdd(PlayerPrefsUtil::GetInt(key), change);
    PlayerPrefsUtil::SetInt(key, sum);
    return sum;
}

}  // namespace lumi
