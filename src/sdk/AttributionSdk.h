#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace lumi {

/// The service that finds out which advertisement led to this installation.
class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;

    /// `onAttribution` runs when the attribution becomes known.
    virtual void Start(Action onAttribution) = 0;
    /// As a rule JSON; empty while it is not known.
    virtual std::string Attribution() const = 0;
    // The service's own event types, which it tells apart from named events and from each other.
    virtual void SendAchievement() = 0;
    virtual void SendLevelComplete() = 0;
    virtual void SendEvent(const std::string& name, double price) = 0;
};

}  // namespace lumi
