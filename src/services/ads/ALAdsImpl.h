/*
 * Declares the ad service that the game uses through AdsImpl. Calls come from two sides: the
 * public overrides are called by the game, and the private event methods are bound to the SDK's
 * listeners. The two sides meet in the members, where a show call leaves its callbacks and the
 * events pick them up.
 */
#pragma once

#include "sdk/AdsSdk.h"
#include "services/ads/AdsImpl.h"

namespace lumi {

/// Drives the ad-mediation service: starts it after the consent step, keeps one interstitial and one video loaded, and
/// turns what it tells into game events and reports.
class ALAdsImpl : public AdsImpl {
public:
    void Init() override;
    void SetUserID(int uid) override;
    void OnConsentUpdate(bool status) override;
    void RequestRewardedVideo() override;
    bool IsRewardedAvailable() const override;
    void ShowRewardedVideo(const std::string& placement, Callback<void(bool)> rewardCallback,
                           Action closeCallback) override;
    void RequestInterstitial() override;
    bool IsInterstitialReady() const override;
    bool ShowInterstitial(const std::string& placement, Action closeHandler) override;
    void ShowBanner(bool show) override;
    void RemoveBanner() override;
    void ShowMRec(bool show) override;
    void RemoveMRec() override;
    /// The game never sets up a medium rectangle.
    bool IsMRecReady() const override { return false; }
    void ReporttCPA(double value) override;

private:
    void Awake() override;
    void OnConsentAnswered(bool consents);
    void StartSdk(bool consents);
    void OnSdkInitialized();
    void SetUpInterstitial();
    void SetUpRewardedVideo();
    void SetUpBanner();
    // Takes the count by reference and the request as a member pointer, so that both full-screen
    // formats share one rule for the delay and still count their failures apart.
    void RetryLater(int& retryAttempt, void (ALAdsImpl::*request)());

    void OnRewardedAdLoadedEvent(const AdInfo& ad);
    void OnRewardedAdLoadFailedEvent(const AdError& error);
    void OnRewardedAdFailedToDisplayEvent(const AdInfo& ad, const AdError& error);
    void OnRewardedAdDisplayedEvent(const AdInfo& ad);
    void OnRewardedAdHiddenEvent(const AdInfo& ad);
    void OnRewardedAdReceivedRewardEvent(const AdInfo& ad);
    void OnInterstitialLoadedEvent(const AdInfo& ad);
    void OnInterstitialLoadFailedEvent(const AdError& error);
    void OnInterstitialFailedToDisplayEvent(const AdInfo& ad, const AdError& error);
    void OnInterstitialDisplayedEvent(const AdInfo& ad);
    void OnInterstitialHiddenEvent(const AdInfo& ad);
    void OnAdRevenuePaidEvent(const AdInfo& ad);

    // Each unit starts with its format alone; Init adds the id from the settings.
    AdsSdk::Unit m_Interstitial{AdFormat::Interstitial};
    AdsSdk::Unit m_Rewarded{AdFormat::RewardedVideo};
    AdsSdk::Unit m_Banner{AdFormat::Banner};
    AdsSdk::Unit m_MRec{AdFormat::MediumRectangle};
    // Failed loads in a row, from 0 to kMaxRetryDoublings; a successful load clears them.
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    // The callbacks of the latest show, empty until the first one.
    Callback<void(bool)> adRewardCallback;
    Action adCloseCallback;
    Action InterstitialAdDismissCallback;
};

}  // namespace lumi
