/*
 * Reads game values from the game-analytics service's remote configuration, asking for them on
 * each call, and logs them whenever the service announces an update.
 */
#include "services/config/GARemoteConfig.h"

#include "engine/core/Log.h"
#include "sdk/GameAnalyticsSdk.h"
#include "services/config/FirebaseRemoteConfig.h"
#include "services/config/RemoteKey.h"

namespace lumi {
namespace {

const RemoteValues& Values() {
    return Run::Get<GameAnalyticsSdk>().RemoteConfigs();
}

void LogValues() {
    for (const auto& [key, value] : Values()) Log("GARemoteConfig {}: {}", key, value);
}

}  // namespace

void GARemoteConfig::OnInit() {
    Run::Get<GameAnalyticsSdk>().onRemoteConfigsUpdated.Add({this, LogValues});
}

int GARemoteConfig::EventUnlockLevel() const {
    // The key is built anew so that its default follows the other service: "event_level" wins,
    // then "lmv_config_event_unlock_level", then 25.
    return RemoteKey<int>{"event_level", FirebaseRemoteConfig::Instance().DefaultEventUnlockLevel()}.In(Values());
}

std::string GARemoteConfig::FirstSaleCommon() const {
    return RemoteKey<std::string>{"f_sale_c", "10"}.In(Values());
}

std::string GARemoteConfig::FirstSalePurchase() const {
    return RemoteKey<std::string>{"f_sale_p", "18"}.In(Values());
}

}  // namespace lumi
