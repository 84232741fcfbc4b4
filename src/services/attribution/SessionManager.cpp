/*
 * Times each stay in the foreground and, when a pause ends one of more than half an hour, sends an
 * achievement and an event.
 */
#include "services/attribution/SessionManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "sdk/AttributionSdk.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr double kLongSessionSeconds = 1800;

}  // namespace

std::string SessionManager::GetCountry() {
    return ThisDevice().country;
}

void SessionManager::Awake() {
    GetNode().KeepAcrossScenes();
    Instance() = this;
    PaseTime = UtcNow();
}

void SessionManager::OnApplicationPause(bool paused) {
    // An ad's pause keeps the flag and the return clears it. Neither touches `PaseTime`, so time
    // before and during the ad counts towards the session.
    if (adShow) {
        adShow = paused;
    } else if (!paused) {
        PaseTime = UtcNow();
    } else if (std::round((UtcNow() - PaseTime).TotalSeconds()) > kLongSessionSeconds) {
        Guarded([] { Run::Get<AttributionSdk>().SendAchievement(); });
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::HalfHourDuration);
    }
}

}  // namespace lumi
