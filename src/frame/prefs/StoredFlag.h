#pragma once

#include "frame/prefs/PlayerPrefsUtil.h"

namespace lumi {

/// A flag in the preferences, with its default.
struct StoredFlag {
    std::string_view key;
    bool initially = false;

    bool Get() const { return PlayerPrefsUtil::GetBool(key, initially); }
    void Set(bool value) const { PlayerPrefsUtil::SetBool(key, value); }
};

}  // namespace lumi
