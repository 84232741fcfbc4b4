/*
 * Stands between the game and the ad driver. `Awake` publishes the wrapper and asks for the
 * advertising id, `Start` creates the driver, and from then on calls are forwarded through
 * `Driver()`, whose null turns them into no-ops or a false answer. `IsRemoveAd` is checked here,
 * before the driver is reached. The counters and revenue sums are separate from all this: they are
 * static and live in the player preferences.
 */
#include "services/ads/AdsWrapper.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/scene/Node.h"
#include "frame/define/GameDefine.h"
#include "sdk/AdvertisingIdSdk.h"
#include "sdk/GameAnalyticsSdk.h"
#include "services/ads/ALAdsImpl.h"
#include "services/offerwall/TapjoyOfferwall.h"

namespace lumi {
namespace {

// Receives the platform's answer. An empty id is replaced by the device's unique id, and either
// way the key now exists, which stops `GetAdvertiserId` from asking again.
void StoreAdvertiserId(const AdvertisingIdSdk::Identifier& answer) {
    Log("AdsWrapper advertising id {}, tracking {}, {}", answer.id, answer.trackingEnabled, answer.error);
    PlayerPrefsUtil::SetString(AdsWrapper::AD_ID, answer.id.empty() ? ThisDevice().uniqueId : answer.id);
}

}  // namespace

int AdsWrapper::ShowVideoAdNum() {
    return PlayerPrefsUtil::GetInt(GameDefine::ShowVideoAdNum);
}

void AdsWrapper::SetShowVideoAdNum(int count) {
    PlayerPrefsUtil::SetInt(GameDefine::ShowVideoAdNum, count);
}

int AdsWrapper::ShowInterstitialAdNum() {
    return PlayerPrefsUtil::GetInt(GameDefine::ShowInterstitialAdNum);
}

void AdsWrapper::SetShowInterstitialAdNum(int count) {
    PlayerPrefsUtil::SetInt(GameDefine::ShowInterstitialAdNum, count);
}

double AdsWrapper::tROASRevenueValue() {
    return PlayerPrefsUtil::GetDecimal(GameDefine::TroasRevenueValue);
}

void AdsWrapper::SettROASRevenueValue(double dollars) {
    PlayerPrefsUtil::SetDecimal(GameDefine::TroasRevenueValue, dollars);
}

int AdsWrapper::RevenueDayOfYear() {
    return PlayerPrefsUtil::GetInt(GameDefine::RevenueDayOfYear);
}

void AdsWrapper::SetRevenueDayOfYear(int day) {
    PlayerPrefsUtil::SetInt(GameDefine::RevenueDayOfYear, day);
}

double AdsWrapper::DayRevenueValue() {
    return PlayerPrefsUtil::GetDecimal(GameDefine::DayRevenueValue);
}

void AdsWrapper::SetDayRevenueValue(double dollars) {
    PlayerPrefsUtil::SetDecimal(GameDefine::DayRevenueValue, dollars);
}

int AdsWrapper::PreviousEventIndex() {
    return PlayerPrefsUtil::GetInt(GameDefine::PreviousEventIndex);
}

void AdsWrapper::SetPreviousEventIndex(int index) {
    PlayerPrefsUtil::SetInt(GameDefine::PreviousEventIndex, index);
}

void AdsWrapper::Awake() {
    // `Init` adds the driver to this same node, so keeping the node keeps both across scene
    // changes.
    GetNode().KeepAcrossScenes();
    Instance() = this;
    GetAdvertiserId();
}

void AdsWrapper::Start() {
    Init();
    // Runs even when `Enable` is false and `Init` has created no driver.
    Run::Get<GameAnalyticsSdk>().SubscribeToImpressions(Run::Get<AdsSdk>());
}

void AdsWrapper::Init() {
    // A repeated call keeps the existing driver. While `Enable` is false nothing is created, and a
    // later call can still do it.
    if (!Enable || IsInitiated()) return;
    m_Impl = GetNode().Add<ALAdsImpl>();
    // `m_Impl` is already set here, so `IsInitiated` gives true even while the driver is still
    // initialising.
    m_Impl->Init();
    TapjoyOfferwall::Instance();
}

std::string AdsWrapper::GetAdvertiserId() {
    // Until an id is stored, each call makes a new request. The result is whatever is stored on
    // return, so a caller that gets an empty string has to ask again later.
    if (!PlayerPrefsUtil::Exists(AD_ID)) Run::Get<AdvertisingIdSdk>().Request({this, StoreAdvertiserId});
    return PlayerPrefsUtil::GetString(AD_ID);
}

void AdsWrapper::SetUserID(int uid) {
    if (Driver()) Driver()->SetUserID(uid);
}

void AdsWrapper::OnConsentUpdate(bool state) {
    if (Driver()) Driver()->OnConsentUpdate(state);
}

bool AdsWrapper::IsRewardAdReady() const {
    return Driver() && Driver()->IsRewardedAvailable();
}

void AdsWrapper::ShowVideo(Callback<void(bool)> rewardHandler, Action closeHandler, std::string_view placement) {
    // `IsRemoveAd` plays no part for videos. The placement is copied into a string, so the
    // caller's view need not outlive the call.
    if (IsRewardAdReady())
        Driver()->ShowRewardedVideo(std::string(placement), std::move(rewardHandler), std::move(closeHandler));
}

void AdsWrapper::RequestInterstitial() {
    if (Driver() && !IsRemoveAd) Driver()->RequestInterstitial();
}

bool AdsWrapper::IsInterstitialAdReady() const {
    return Driver() && Driver()->IsInterstitialReady();
}

bool AdsWrapper::ShowInter(std::string_view placement, Action closeHandler) {
    // Readiness implies a driver, so the pointer needs no check of its own.
    if (!IsRemoveAd && IsInterstitialAdReady())
        return Driver()->ShowInterstitial(std::string(placement), std::move(closeHandler));
    Log("AdsWrapper No Ads");
    // The handler was moved only on the path that returned above, so it is still intact here.
    closeHandler();
    return false;
}

void AdsWrapper::ShowBanner(bool show) {
    // With `IsRemoveAd` set, hiding is dropped just like showing; `RemoveAds` is what takes a
    // banner down then.
    if (!Driver() || IsRemoveAd) return;
    Log("AdsWrapper ShowBanner {}", show);
    Driver()->ShowBanner(show);
}

void AdsWrapper::ShowMRec(bool show) {
    if (Driver() && !IsRemoveAd) Driver()->ShowMRec(show);
}

bool AdsWrapper::IsMRecReady() const {
    return Driver() && Driver()->IsMRecReady();
}

// Takes down what is on display but neither reads nor sets `IsRemoveAd`; while that flag is false,
// a later `ShowBanner` still reaches the driver.
void AdsWrapper::RemoveAds() {
    Log("AdsWrapper RemoveAds");
    if (!Driver()) return;
    Driver()->RemoveBanner();
    Driver()->RemoveMRec();
}

void AdsWrapper::ReporttCPA(double value) {
    // Without a driver the amount is dropped, not kept for later.
    if (Driver()) Driver()->ReporttCPA(value);
}

}  // namespace lumi
