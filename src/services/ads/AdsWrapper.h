#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "services/ads/AdPlacement.h"

namespace lumi {

class AdsImpl;

/// The game's only door to rewarded videos, interstitials and the banner. It comes with the loading scene and stays.
/// The ads' events are the `EventName::ADS_...` ones.
class AdsWrapper : public Component, public Published<AdsWrapper> {
public:
    static constexpr char AD_ID[] = "AD_ID";

    /// When false, there is no driver and never an ad.
    bool Enable = true;
    /// Refuses interstitials and the banner; videos stay. The purchase service sets it anew in each run.
    bool IsRemoveAd = false;

    /// `IsRemoveAd`, and false when there is no wrapper.
    static bool AdsAreRemoved() { return Instance() && Instance()->IsRemoveAd; }

    // The ads displayed on this game day.
    static int ShowVideoAdNum();
    static void SetShowVideoAdNum(int count);
    static int ShowInterstitialAdNum();
    static void SetShowInterstitialAdNum(int count);
    // The ad revenue, in dollars: the sum since the last `aeo_troas`, and the sum of one local day of the year with how
    // many of that day's milestones were sent.
    static double tROASRevenueValue();
    static void SettROASRevenueValue(double dollars);
    static int RevenueDayOfYear();
    static void SetRevenueDayOfYear(int day);
    static double DayRevenueValue();
    static void SetDayRevenueValue(double dollars);
    static int PreviousEventIndex();
    static void SetPreviousEventIndex(int index);

    void Init();
    bool IsInitiated() const { return static_cast<bool>(m_Impl); }
    /// Empty until the platform has answered once.
    std::string GetAdvertiserId();
    void SetUserID(int uid);
    void OnConsentUpdate(bool state);

    bool IsRewardAdReady() const;
    /// Without a video at hand neither handler is ever called.
    void ShowVideo(Callback<void(bool)> rewardHandler, Action closeHandler, std::string_view placement);

    void RequestInterstitial();
    bool IsInterstitialAdReady() const;
    /// Without an ad to show, runs the handler at once and gives false.
    bool ShowInter(std::string_view placement, Action closeHandler);

    void ShowBanner(bool show);
    void ShowMRec(bool show);
    bool IsMRecReady() const;
    void RemoveAds();

    /// Counts dollars that came from elsewhere than ads towards the day's revenue milestones.
    void ReporttCPA(double value);

private:
    void Awake() override;
    void Start() override;
    /// Null while disabled or not yet initialised.
    AdsImpl* Driver() const { return Enable ? m_Impl.Get() : nullptr; }

    Ref<AdsImpl> m_Impl;
};

}  // namespace lumi
