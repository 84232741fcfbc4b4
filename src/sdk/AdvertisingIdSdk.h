#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace lumi {

/// The system's identifier for advertising, which the player may have switched off.
class AdvertisingIdSdk {
public:
    struct Identifier {
        std::string id;
        bool trackingEnabled = false;
        std::string error;
    };

    virtual ~AdvertisingIdSdk() = default;

    virtual void Request(Callback<void(const Identifier&)> onAnswer) = 0;
};

}  // namespace lumi
