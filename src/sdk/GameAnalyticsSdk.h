#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"
#include "sdk/AdsSdk.h"
#include "sdk/RemoteConfigSdk.h"

namespace lumi {

LUMI_NAMED_ENUM(ProgressionStatus, Start, Fail, Complete);
LUMI_NAMED_ENUM(ResourceFlow, Source, Sink);
LUMI_NAMED_ENUM(AdAction, Show, Clicked, FailedShow);
LUMI_NAMED_ENUM(AdFailure, None, NoFill, InternalError);
LUMI_NAMED_ENUM(ErrorSeverity, Warning, Error);

/// The game-analytics service: one kind of report for each thing that happens in a game, and remote texts.
class GameAnalyticsSdk {
public:
    virtual ~GameAnalyticsSdk() = default;

    virtual void Initialize() = 0;
    virtual void SetCustomId(const std::string& userId) = 0;
    /// From now on the service hears of the revenue of each ad by itself.
    virtual void SubscribeToImpressions(AdsSdk& ads) = 0;

    virtual void DesignEvent(const std::string& id) = 0;
    virtual void ProgressionEvent(ProgressionStatus status, const std::array<std::string, 3>& steps,
                                  std::optional<int> score) = 0;
    virtual void ResourceEvent(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                               const std::string& itemId) = 0;
    virtual void BusinessEvent(const std::string& currency, int cents, const std::string& itemType,
                               const std::string& itemId, const std::string& cartType) = 0;
    virtual void AdEvent(AdAction action, AdFormat format, const std::string& network, const std::string& placement,
                         AdFailure failure) = 0;
    virtual void ErrorEvent(ErrorSeverity severity, const std::string& message) = 0;

    /// Empty until the remote texts have arrived.
    virtual const RemoteValues& RemoteConfigs() const = 0;

    Signal<> onRemoteConfigsUpdated;
};

}  // namespace lumi
