/*
 * Turns ad outcomes and messages into game-analytics reports. The four ad outcomes meet in `Send`,
 * which settles the placement and calls the SDK inside `Guarded`; the two message functions use
 * the same guard directly. A click also goes through `AnalyticsManager`.
 */
#include "services/ads/AdReports.h"

#include "engine/core/Log.h"
#include "sdk/GameAnalyticsSdk.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi::AdReports {
namespace {

void Send(AdAction action, AdFormat format, const AdInfo& ad, AdFailure failure = AdFailure::None) {
    // An empty placement is replaced by the ad SDK's name; a given one goes out unchanged.
    const std::string placement = ad.placement.empty() ? Run::Get<AdsSdk>().Name() : ad.placement;
    Guarded([&] { Run::Get<GameAnalyticsSdk>().AdEvent(action, format, ad.networkName, placement, failure); });
}

}  // namespace

void Shown(AdFormat format, const AdInfo& ad) {
    Send(AdAction::Show, format, ad);
}

void Clicked(AdFormat format, const AdInfo& ad) {
    Log("ALAdsImpl On{}ClickedEvent", NameOf(format));
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::AdClick);
    Send(AdAction::Clicked, format, ad);
}

void DisplayFailed(AdFormat format, const AdInfo& ad) {
    Send(AdAction::FailedShow, format, ad, AdFailure::InternalError);
}

void NoFill(AdFormat format, const std::string& placement) {
    // Without an ad no network can be named, so the SDK's name takes that field too.
    const AdInfo ad{.networkName = Run::Get<AdsSdk>().Name(), .placement = placement};
    Send(AdAction::FailedShow, format, ad, AdFailure::NoFill);
}

void Warn(const std::string& message) {
    Guarded([&] { Run::Get<GameAnalyticsSdk>().ErrorEvent(ErrorSeverity::Warning, message); });
}

void Error(const std::string& message) {
    Guarded([&] { Run::Get<GameAnalyticsSdk>().ErrorEvent(ErrorSeverity::Error, message); });
}

}  // namespace lumi::AdReports
