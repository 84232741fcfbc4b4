#pragma once

#include <cstdint>
#include <string>

#include "frame/singleton/Singleton.h"
#include "sdk/RemoteConfigSdk.h"

namespace lumi {

/// The game values that the remote configuration service can change. Each getter asks the service anew, and gives the
/// built-in default until a fetch has been activated.
class FirebaseRemoteConfig : public Singleton<FirebaseRemoteConfig> {
public:
    /// Installs the defaults.
    void Initialization();
    /// Raises `REMOTESETTING_CALLBACK` when the fetch has ended, however it went.
    void FetchDataAsync();
    void DisplayAllKeys() const;

    // The totals spent at which a player counts as a large, medium or small buyer.
    double LargeIAPUser() const;
    double MediumIAPUser() const;
    double SmallIAPUser() const;

    /// The level from which the rating prompt may open.
    int GuideScoreLevel() const;
    int RemoveAdsLevel() const;
    bool IsGoodUser() const;
    bool IsWillPurchase() const;
    /// Whether the smaller coin rewards apply.
    bool IsRevampTheEconomy() const;
    int DefaultEventUnlockLevel() const;

    /// The five milestones of a day's revenue, as a JSON array.
    std::string ARPDAU() const;
    /// The ad revenue that makes one `aeo_troas` event.
    double tROAS() const;
    // The counts at which the first day's levels and a day's ads are reported.
    std::int64_t FirstDayLevel() const;
    std::int64_t DayInterstitial() const;
    std::int64_t DayRewarded() const;

private:
    void FetchComplete(RemoteConfigSdk::TaskResult result);
};

}  // namespace lumi
