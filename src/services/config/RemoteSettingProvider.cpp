/*
 * Reads typed values out of the analytics SDK's remote settings through one helper. Nothing is
 * cached here, so each getter asks the SDK again when it is called. Start requests an update and
 * hands over LogSettings as the callback; the getters do not wait for that update.
 */
#include "services/config/RemoteSettingProvider.h"

#include "engine/core/Log.h"
#include "sdk/AnalyticsSdk.h"
#include "services/config/RemoteKey.h"

namespace lumi {
namespace {

constexpr RemoteKey<int> kBannerLimitLevel{"BannerLimitLevel", 10000};
constexpr RemoteKey<int> kAdStartLevel{"InterstitalAdStartLevel", 5};
constexpr RemoteKey<int> kAdStep{"InterstitalAdStep", 2};
constexpr RemoteKey<int> kLevelStartAdStep{"InterstitalLevelStartAdStep", 1};
constexpr RemoteKey<bool> kMediationState{"MoPubMediationState", true};
constexpr RemoteKey<bool> kBannerEnabled{"IOSBanner", true};

template <class T>
T Read(const RemoteKey<T>& key) {
    return key.In(Run::Get<EngineAnalyticsSdk>().RemoteSettings());
}

void LogSettings() {
    Log("RemoteSettingsUpdated");
    // The integer and boolean keys are of different types and cannot share one braced list, hence
    // the second loop.
    for (const auto& key : {kBannerLimitLevel, kAdStartLevel, kAdStep, kLevelStartAdStep})
        Log("{} {}", key.name, Read(key));
    for (const auto& key : {kMediationState, kBannerEnabled}) Log("{} {}", key.name, Read(key));
}

}  // namespace

void RemoteSettingProvider::Start() {
    Run::Get<EngineAnalyticsSdk>().UpdateRemoteSettings({this, LogSettings});
    Log("Start ForceUpdate");
}

int RemoteSettingProvider::InterstitalAdStartLevel() {
    return Read(kAdStartLevel);
}

int RemoteSettingProvider::InterstitalAdStep() {
    return Read(kAdStep);
}

int RemoteSettingProvider::InterstitalLevelStartAdStep() {
    return Read(kLevelStartAdStep);
}

bool RemoteSettingProvider::MoPubMediationState() {
    return Read(kMediationState);
}

bool RemoteSettingProvider::IsBannerEnable() {
    return Read(kBannerEnabled);
}

bool RemoteSettingProvider::IsBannerVisible(int level) {
    // The limit is inclusive: with banners enabled and a limit of 10000, level 9999 gives false
    // and level 10000 gives true.
    return IsBannerEnable() && level >= Read(kBannerLimitLevel);
}

}  // namespace lumi
