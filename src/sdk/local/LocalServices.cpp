#include "sdk/local/LocalServices.h"

#include "engine/core/Run.h"
#include "sdk/local/LocalAds.h"
#include "sdk/local/LocalAnalytics.h"
#include "sdk/local/LocalOfferwall.h"
#include "sdk/local/LocalRemoteConfig.h"
#include "sdk/local/LocalShare.h"
#include "sdk/local/LocalSocial.h"
#include "sdk/local/LocalStore.h"

namespace lumi {
namespace {

template <class Sdk, class StandIn>
void Provide() {
    const auto standIn = std::make_shared<StandIn>();
    Run::Provide<StandIn>(standIn);
    Run::Provide<Sdk>(standIn);
}

}  // namespace

// Reporters ask for their file path on construction, so the player's folder must be known by now.
void ProvideLocalServices() {
    Provide<AdsSdk, LocalAds>();
    Provide<AdvertisingIdSdk, LocalAdvertisingId>();
    Provide<EngineAnalyticsSdk, LocalEngineAnalytics>();
    Provide<MobileAnalyticsSdk, LocalMobileAnalytics>();
    Provide<AppAnalyticsSdk, LocalAppAnalytics>();
    Provide<GameAnalyticsSdk, LocalGameAnalytics>();
    Provide<AttributionSdk, LocalAttribution>();
    Provide<RemoteConfigSdk, LocalRemoteConfig>();
    Provide<SocialSdk, LocalSocial>();
    Provide<OfferwallSdk, LocalOfferwall>();
    Provide<StoreSdk, LocalStore>();
    Provide<ShareSdk, LocalShare>();
}

}  // namespace lumi
