/*
 * Gives typed access to the values of the remote configuration service. Each `RemoteKey` constant
 * holds a key and its default, which `Initialization` hands to the service and the getters use
 * again when a value is missing or unreadable. `FetchDataAsync` ends in `FetchComplete`, which
 * activates new values and then tells the rest of the game.
 */
#include "services/config/FirebaseRemoteConfig.h"

#include "engine/core/Log.h"
#include "frame/bus/EventManager.h"
#include "services/config/RemoteKey.h"

namespace lumi {
namespace {

constexpr RemoteKey<int> kArpdau{"lmv_config_arpdau", -1};
constexpr RemoteKey<double> kLargeIap{"lmv_iap_revenue_large", 50};
constexpr RemoteKey<double> kMediumIap{"lmv_iap_revenue_medium", 20};
constexpr RemoteKey<double> kSmallIap{"lmv_iap_revenue_small", 0.5};
constexpr RemoteKey<int> kGuideScoreLevel{"lmv_config_guide_score_level", 20};
constexpr RemoteKey<int> kRemoveAdsLevel{"lmv_config_sale_remove_ads_level", 100};
constexpr RemoteKey<bool> kGoodUser{"lmv_config_good_user", false};
constexpr RemoteKey<bool> kWillPurchase{"lmv_config_will_purchase", false};
constexpr RemoteKey<bool> kRevampTheEconomy{"lmv_config_revamp_the_economy", true};
constexpr RemoteKey<int> kEventUnlockLevel{"lmv_config_event_unlock_level", 25};
// Only `const`, unlike its neighbours, because it holds a `std::string`.
const RemoteKey<std::string> kDayMilestones{"lmv_aeo_tcpa", ""};
constexpr RemoteKey<double> kRevenueTarget{"lmv_aeo_troas", 0.01};
constexpr RemoteKey<std::int64_t> kFirstDayLevel{"lmv_aeo_first_day_level", 22};
constexpr RemoteKey<std::int64_t> kDayInterstitial{"lmv_aeo_day_interstitial", 8};
constexpr RemoteKey<std::int64_t> kDayRewarded{"lmv_aeo_day_rewarded", 3};

RemoteConfigSdk& Service() {
    return Run::Get<RemoteConfigSdk>();
}

// Expands to one name and text pair for each key, in the form that `RemoteKey` reads back: true
// becomes "true" and 0.5 becomes "0.5".
template <class... Keys>
RemoteValues DefaultsOf(const Keys&... keys) {
    return {{keys.name, fmt::format("{}", keys.otherwise)}...};
}

}  // namespace

void FirebaseRemoteConfig::Initialization() {
    // A new constant belongs in this list too. Without it the service does not learn the default,
    // though the getter would still fall back to it.
    Service().SetDefaults(DefaultsOf(kArpdau, kLargeIap, kMediumIap, kSmallIap, kGuideScoreLevel, kRemoveAdsLevel,
                                     kGoodUser, kWillPurchase, kRevampTheEconomy, kEventUnlockLevel, kDayMilestones,
                                     kRevenueTarget, kFirstDayLevel, kDayInterstitial, kDayRewarded));
}

void FirebaseRemoteConfig::FetchDataAsync() {
    Service().Fetch(0, {this, &FirebaseRemoteConfig::FetchComplete});
}

// Two separate answers are looked at: how the task ended, which is only logged, and the state of
// the service's last fetch, which decides on activation.
void FirebaseRemoteConfig::FetchComplete(RemoteConfigSdk::TaskResult result) {
    using enum RemoteConfigSdk::TaskResult;
    if (result == Canceled) Log("Fetch canceled.");
    if (result == Faulted) Log("Fetch encountered an error.");
    if (result == Completed) Log("Fetch completed successfully!");

    using enum RemoteConfigSdk::FetchStatus;
    const auto [status, time] = Service().LastFetch();
    if (status == Pending) Log("Latest Fetch call still pending.");
    if (status == Throttled) Log("Fetch throttled until {}", time);
    if (status == Error) Log("Fetch failed for unknown reason");
    if (status == Success) {
        // Must come before the event is raised, so that listeners who call the getters see the new
        // values.
        Service().Activate();
        Log("Remote data loaded and ready (last fetch time {}).", time);
    }
    // Raised after a failed or throttled fetch as well, so listeners cannot take it as a sign that
    // anything changed.
    Raise(EventName::REMOTESETTING_CALLBACK);
    DisplayAllKeys();
}

void FirebaseRemoteConfig::DisplayAllKeys() const {
    for (const auto& [key, value] : Service().Values()) {
        // Only this prefix is logged: "lmv_config_good_user" appears, "lmv_iap_revenue_large" and
        // "lmv_aeo_troas" do not.
        if (key.starts_with("lmv_config_")) Log("{}: {}", key, value);
    }
}

// Like the other getters, reads the service's present values on each call, so a result kept by the
// caller can go stale after a fetch. Text that is not a number gives the default, here 50.
double FirebaseRemoteConfig::LargeIAPUser() const {
    return kLargeIap.In(Service().Values());
}

double FirebaseRemoteConfig::MediumIAPUser() const {
    return kMediumIap.In(Service().Values());
}

double FirebaseRemoteConfig::SmallIAPUser() const {
    return kSmallIap.In(Service().Values());
}

int FirebaseRemoteConfig::GuideScoreLevel() const {
    return kGuideScoreLevel.In(Service().Values());
}

int FirebaseRemoteConfig::RemoveAdsLevel() const {
    return kRemoveAdsLevel.In(Service().Values());
}

bool FirebaseRemoteConfig::IsGoodUser() const {
    return kGoodUser.In(Service().Values());
}

bool FirebaseRemoteConfig::IsWillPurchase() const {
    return kWillPurchase.In(Service().Values());
}

// Only "true" and "false" are understood. Any other text, such as "0", gives the default, which is
// true here but false for `IsGoodUser` and `IsWillPurchase`.
bool FirebaseRemoteConfig::IsRevampTheEconomy() const {
    return kRevampTheEconomy.In(Service().Values());
}

int FirebaseRemoteConfig::DefaultEventUnlockLevel() const {
    return kEventUnlockLevel.In(Service().Values());
}

// Reads `kDayMilestones`, not `kArpdau`. The text is returned unparsed, so the caller has to cope
// with one that is not valid JSON.
std::string FirebaseRemoteConfig::ARPDAU() const {
    return kDayMilestones.In(Service().Values());
}

double FirebaseRemoteConfig::tROAS() const {
    return kRevenueTarget.In(Service().Values());
}

std::int64_t FirebaseRemoteConfig::FirstDayLevel() const {
    return kFirstDayLevel.In(Service().Values());
}

std::int64_t FirebaseRemoteConfig::DayInterstitial() const {
    return kDayInterstitial.In(Service().Values());
}

std::int64_t FirebaseRemoteConfig::DayRewarded() const {
    return kDayRewarded.In(Service().Values());
}

}  // namespace lumi
