/*
 * Runs the ads from the consent question to the reports. Init fills in the unit ids and configures
 * the SDK, the consent answer leads to StartSdk, and OnSdkInitialized registers the listeners and
 * asks for the first ads. From then on the SDK's events drive the work: a failed load is retried
 * after a growing delay, and an ad that was closed or could not be displayed is followed by a
 * request for the next. The show methods keep the caller's callbacks in members, where the later
 * events find them.
 */
#include "services/ads/ALAdsImpl.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Placed.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/dialogs/UIManager.h"
#include "frame/timer/Timer.h"
#include "sdk/Settings.h"
#include "services/ads/AdReports.h"
#include "services/ads/AdRevenue.h"
#include "services/ads/AdsWrapper.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/attribution/SessionManager.h"
#include "services/config/FirebaseRemoteConfig.h"
#include "services/consent/GDPRConsent.h"

namespace lumi {
namespace {

// Caps the delay of RetryLater at 1 << 6, which is 64.
constexpr int kMaxRetryDoublings = 6;
constexpr float kDismissDelay = 1;
// Only the presence of this key is tested. The stored 1 is not the player's answer, which is read
// from GDPRConsent.
constexpr char kConsentAskedKey[] = "GDPR";

AdsSdk& Sdk() {
    return Run::Get<AdsSdk>();
}

void SetAdShowing(bool showing) {
    if (const auto& sessions = SessionManager::Instance()) sessions->adShow = showing;
}

void LogFailure(std::string_view callback, const AdError& error) {
    Log("ALAdsImpl {} : {} - {}", callback, error.code, error.message);
}

}  // namespace

void ALAdsImpl::Awake() {
    Instance() = this;
    GetNode().KeepAcrossScenes();
}

void ALAdsImpl::Init() {
    const Settings& settings = Run::Get<Settings>();
    // The ids have to be in place before StartSdk, since listening and loading are done with these
    // units.
    m_Interstitial.id = settings.interstitialUnitId;
    m_Rewarded.id = settings.rewardedUnitId;
    m_Banner.id = settings.bannerUnitId;
    m_MRec.id = settings.mrecUnitId;
    Sdk().Configure({.key = settings.adsKey, .verboseLogging = true, .handlesExceptions = true});

    // The marker is stored only once the consent question has its answer, so an unanswered one is asked again.
    if (Prefs().HasKey(kConsentAskedKey)) {
        StartSdk(GDPRConsent::Instance().ConsentState());
    } else {
        GDPRConsent::Instance().Request({this, &ALAdsImpl::OnConsentAnswered});
    }
}

void ALAdsImpl::OnConsentAnswered(bool consents) {
    // Set for a refusal as well, so the question is not put again after either answer.
    Prefs().SetInt(kConsentAskedKey, 1);
    Log("GDPR Result {}", consents);
    StartSdk(consents);
}

void ALAdsImpl::StartSdk(bool consents) {
    // The SDK is told of the consent before it is initialized, so that it does not start without
    // the answer.
    OnConsentUpdate(consents);
    Sdk().Initialize({this, &ALAdsImpl::OnSdkInitialized});
}

void ALAdsImpl::OnSdkInitialized() {
    SetUpInterstitial();
    SetUpRewardedVideo();
    SetUpBanner();
}

void ALAdsImpl::SetUserID(int uid) {
    Sdk().SetUserId(std::to_string(uid));
}

void ALAdsImpl::OnConsentUpdate(bool status) {
    Sdk().SetHasUserConsent(status);
}

// Counts the failure first and then waits 1 << count: 2 after the first failure in a row, then 4,
// 8, 16, 32, and 64 from the sixth on. The loaded events set the count back to 0. The cap also
// keeps the shift within the range of an int.
void ALAdsImpl::RetryLater(int& retryAttempt, void (ALAdsImpl::*request)()) {
    retryAttempt = std::min(retryAttempt + 1, kMaxRetryDoublings);
    StartRoutine(DelayToInvoke::DelayToInvokeDo({this, request}, static_cast<float>(1 << retryAttempt)));
}

// The rewarded video.

void ALAdsImpl::SetUpRewardedVideo() {
    const auto clicked = [](const AdInfo& ad) { AdReports::Clicked(AdFormat::RewardedVideo, ad); };
    // The listeners are registered before the first request below, so that no event of that load
    // is missed.
    Sdk().Listen(m_Rewarded, {.loaded = {this, &ALAdsImpl::OnRewardedAdLoadedEvent},
                              .loadFailed = {this, &ALAdsImpl::OnRewardedAdLoadFailedEvent},
                              .displayFailed = {this, &ALAdsImpl::OnRewardedAdFailedToDisplayEvent},
                              .displayed = {this, &ALAdsImpl::OnRewardedAdDisplayedEvent},
                              .clicked = {this, clicked},
                              .hidden = {this, &ALAdsImpl::OnRewardedAdHiddenEvent},
                              .rewardReceived = {this, &ALAdsImpl::OnRewardedAdReceivedRewardEvent},
                              .revenuePaid = {this, &ALAdsImpl::OnAdRevenuePaidEvent}});
    RequestRewardedVideo();
}

void ALAdsImpl::RequestRewardedVideo() {
    if (!Sdk().IsInitialized()) return;
    // A video that is ready is kept rather than loaded anew, so callers need not check first.
    if (IsRewardedAvailable()) return Log("ALAdsImpl rewarded video ready");
    Log("ALAdsImpl RequestRewardedVideo");
    Sdk().Load(m_Rewarded);
}

bool ALAdsImpl::IsRewardedAvailable() const {
    // The order matters: the SDK is asked about the unit only once it is initialized.
    return Sdk().IsInitialized() && Sdk().IsReady(m_Rewarded);
}

void ALAdsImpl::ShowRewardedVideo(const std::string& placement, Callback<void(bool)> rewardCallback,
                                  Action closeCallback) {
    if (!Sdk().IsInitialized()) return;
    if (!IsRewardedAvailable()) {
        Log("ALAdsImpl ShowRewardedVideo not available ");
        AdReports::NoFill(AdFormat::RewardedVideo, placement);
        // With no video ready the caller hears false at once, and closeCallback is not used.
        rewardCallback(false);
        return AdReports::Warn("Video Not Ready");
    }
    Log("ALAdsImpl ShowRewardedVideo");
    // Stored before Show, since the reward and hidden events call them later. There is one pair
    // for the whole class, so each show replaces the callbacks of the one before.
    adRewardCallback = std::move(rewardCallback);
    adCloseCallback = std::move(closeCallback);
    // Taken back by OnRewardedAdFailedToDisplayEvent if the video does not appear.
    SetAdShowing(true);
    Sdk().Show(m_Rewarded, placement);
}

void ALAdsImpl::OnRewardedAdLoadedEvent(const AdInfo&) {
    Log("ALAdsImpl OnRewardedAdLoadedEvent");
    // The next failure starts again from the shortest delay.
    rewardedRetryAttempt = 0;
    Raise(EventName::ADS_VIDEO_LOAD_READY);
}

void ALAdsImpl::OnRewardedAdLoadFailedEvent(const AdError& error) {
    LogFailure("OnRewardedAdLoadFailedEvent", error);
    RetryLater(rewardedRetryAttempt, &ALAdsImpl::RequestRewardedVideo);
}

void ALAdsImpl::OnRewardedAdFailedToDisplayEvent(const AdInfo& ad, const AdError& error) {
    LogFailure("OnRewardedAdFailedToDisplayEvent", error);
    SetAdShowing(false);
    RequestRewardedVideo();
    Raise(EventName::ADS_REWARD_SHOW_FAIL);
    // The player asked for the video, and is told that it will not come rather than left waiting.
    ShowToast(GameDefine::NoAdsNotification);
    AdReports::DisplayFailed(AdFormat::RewardedVideo, ad);
    AdReports::Warn(fmt::format("{} Video Display Fail, {}", ad.networkName, error.message));
}

void ALAdsImpl::OnRewardedAdDisplayedEvent(const AdInfo& ad) {
    Log("ALAdsImpl OnRewardedAdDisplayedEvent");
    Raise(EventName::ADS_REWARD_OPEN);
    // Added in 64 bits, because adding 1 to the largest int would be undefined behaviour.
    const std::int64_t count = std::int64_t{AdsWrapper::ShowVideoAdNum()} + 1;
    AdsWrapper::SetShowVideoAdNum(static_cast<int>(count));
    // Equality rather than "at least", so that going past the threshold sends nothing more: with a
    // threshold of 5, the fifth display sends the event and the sixth does not.
    if (count == FirebaseRemoteConfig::Instance().DayRewarded()) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_daily_rewarded);
    }
    AdReports::Shown(AdFormat::RewardedVideo, ad);
}

void ALAdsImpl::OnRewardedAdHiddenEvent(const AdInfo&) {
    Log("ALAdsImpl OnRewardedAdHiddenEvent");
    // The next video is asked for before the game is told of the close, so loading does not wait
    // for what the callbacks do.
    RequestRewardedVideo();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::AdView);
    Raise(EventName::ADS_REWARD_CLOSE);
    adCloseCallback();
}

void ALAdsImpl::OnRewardedAdReceivedRewardEvent(const AdInfo&) {
    Log("ALAdsImpl OnRewardedAdReceivedRewardEvent");
    // Only this event reports a reward. A video closed without it reaches the caller through
    // adCloseCallback alone, so the close must not be taken as a reward.
    adRewardCallback(true);
}

// The interstitial.

void ALAdsImpl::SetUpInterstitial() {
    const auto clicked = [](const AdInfo& ad) { AdReports::Clicked(AdFormat::Interstitial, ad); };
    Sdk().Listen(m_Interstitial, {.loaded = {this, &ALAdsImpl::OnInterstitialLoadedEvent},
                                  .loadFailed = {this, &ALAdsImpl::OnInterstitialLoadFailedEvent},
                                  .displayFailed = {this, &ALAdsImpl::OnInterstitialFailedToDisplayEvent},
                                  .displayed = {this, &ALAdsImpl::OnInterstitialDisplayedEvent},
                                  .clicked = {this, clicked},
                                  .hidden = {this, &ALAdsImpl::OnInterstitialHiddenEvent},
                                  .revenuePaid = {this, &ALAdsImpl::OnAdRevenuePaidEvent}});
    RequestInterstitial();
}

void ALAdsImpl::RequestInterstitial() {
    if (!Sdk().IsInitialized()) return;
    if (IsInterstitialReady()) return Log("ALAdsImpl Interstitial ready");
    Log("ALAdsImpl RequestInterstitial");
    Sdk().Load(m_Interstitial);
}

bool ALAdsImpl::IsInterstitialReady() const {
    return Sdk().IsInitialized() && Sdk().IsReady(m_Interstitial);
}

bool ALAdsImpl::ShowInterstitial(const std::string& placement, Action closeHandler) {
    if (!Sdk().IsInitialized()) return false;
    if (!IsInterstitialReady()) {
        Log("ALAdsImpl Interstital not ready");
        // Called at once here, whereas for an ad that is shown the handler waits for
        // OnInterstitialHiddenEvent. A caller that goes on from its handler is therefore not held
        // up when no ad is loaded.
        closeHandler();
        AdReports::NoFill(AdFormat::Interstitial, placement);
        AdReports::Warn("Interstitial Not Ready");
        return false;
    }
    Log("ALAdsImpl ShowInterstitial");
    // Has to be stored before Show, as the hidden event takes it from this member.
    InterstitialAdDismissCallback = std::move(closeHandler);
    SetAdShowing(true);
    Sdk().Show(m_Interstitial, placement);
    return true;
}

void ALAdsImpl::OnInterstitialLoadedEvent(const AdInfo&) {
    Log("ALAdsImpl OnInterstitialLoadedEvent");
    interstitialRetryAttempt = 0;
    Raise(EventName::ADS_INTERSTITAL_LOAD_READY);
}

void ALAdsImpl::OnInterstitialLoadFailedEvent(const AdError& error) {
    LogFailure("OnInterstitialLoadFailedEvent", error);
    // Uses the interstitial's own count, so failures of the video do not lengthen this delay.
    RetryLater(interstitialRetryAttempt, &ALAdsImpl::RequestInterstitial);
    Raise(EventName::ADS_INTERSTITAL_LOAD_FAIL);
}

void ALAdsImpl::OnInterstitialFailedToDisplayEvent(const AdInfo& ad, const AdError& error) {
    LogFailure("OnInterstitialFailedToDisplayEvent", error);
    Raise(EventName::ADS_INTERSTITAL_SHOW_FAIL);
    SetAdShowing(false);
    RequestInterstitial();
    AdReports::DisplayFailed(AdFormat::Interstitial, ad);
    AdReports::Warn(fmt::format("{} Interstitial Display Fail : {}", ad.networkName, error.message));
}

void ALAdsImpl::OnInterstitialDisplayedEvent(const AdInfo& ad) {
    Log("ALAdsImpl OnInterstitialDisplayedEvent");
    Raise(EventName::ADS_INTERSTITAL_OPEN);
    // Widened for the same reason as the video's count; the number and the threshold are the
    // interstitial's own.
    const std::int64_t count = std::int64_t{AdsWrapper::ShowInterstitialAdNum()} + 1;
    AdsWrapper::SetShowInterstitialAdNum(static_cast<int>(count));
    if (count == FirebaseRemoteConfig::Instance().DayInterstitial()) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_daily_interstitial);
    }
    AdReports::Shown(AdFormat::Interstitial, ad);
}

void ALAdsImpl::OnInterstitialHiddenEvent(const AdInfo&) {
    Log("ALAdsImpl OnInterstitialHiddenEvent");
    // The caller's handler is put off by kDismissDelay, while the close event and the next request
    // go out without waiting for it.
    StartRoutine(DelayToInvoke::DelayToInvokeDo(InterstitialAdDismissCallback, kDismissDelay));
    Raise(EventName::ADS_INTERSTITAL_CLOSE);
    RequestInterstitial();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::AdView);
}

// The banner and the medium rectangle.

void ALAdsImpl::SetUpBanner() {
    // A failed banner load is only logged; RetryLater serves the two full-screen formats.
    const auto loadFailed = [](const AdError& error) { LogFailure("OnBannerAdLoadFailedEvent", error); };
    Sdk().Listen(m_Banner, {.loaded = {this, [](const AdInfo&) { Log("ALAdsImpl OnBannerAdLoadedEvent"); }},
                            .loadFailed = {this, loadFailed},
                            .clicked = {this, [](const AdInfo&) { Log("ALAdsImpl OnBannerAdClickedEvent"); }}});
    // An alpha of 0 makes the background fully transparent, so no black bar shows behind the
    // banner.
    Sdk().CreateView(m_Banner, kBottom, kBlack.WithAlpha(0));
}

void ALAdsImpl::ShowBanner(bool show) {
    // A call made before the SDK is initialized is dropped and not remembered, so the caller has
    // to ask again later.
    if (Sdk().IsInitialized()) Sdk().SetViewShown(m_Banner, show);
}

void ALAdsImpl::RemoveBanner() {
    // ShowBanner does not make a new view afterwards; only SetUpBanner creates one.
    if (Sdk().IsInitialized()) Sdk().DestroyView(m_Banner);
}

void ALAdsImpl::ShowMRec(bool show) {
    if (!Sdk().IsInitialized()) return;
    Log("ALAdsImpl ShowMRec {}", show);
    Sdk().SetViewShown(m_MRec, show);
}

void ALAdsImpl::RemoveMRec() {
    if (Sdk().IsInitialized()) Sdk().DestroyView(m_MRec);
}

// Revenue.

void ALAdsImpl::OnAdRevenuePaidEvent(const AdInfo& ad) {
    // Shared by the interstitial and the video; the unit id in the log tells them apart.
    if (!Sdk().IsInitialized()) return;
    Log("ALAdsImpl {} value : {}", ad.unitId, ad.revenue);
    AdRevenue::Report(ad.revenue);
}

void ALAdsImpl::ReporttCPA(double value) {
    // Adds to the day's sum directly, whereas revenue told by the SDK goes through
    // AdRevenue::Report.
    AdRevenue::AddToDay(value);
}

}  // namespace lumi
