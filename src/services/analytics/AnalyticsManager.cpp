/*
 * Fans each report out to a fixed list of back ends that `Awake` adds to the manager's own node.
 * The public methods pack their arguments into a shared report where needed and pass it through
 * one of two loops, which differ in what a throwing back end costs the others. Before `Awake` has
 * filled the list, a report reaches nobody and raises no error.
 */
#include "services/analytics/AnalyticsManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "services/analytics/EngineAnalyticsPlatform.h"
#include "services/analytics/FacebookPlatform.h"
#include "services/analytics/FirebasePlatform.h"
#include "services/analytics/FlurryPlatform.h"
#include "services/analytics/GameAnalyticPlatform.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {

// Guards each back end separately, so a throw costs only that one its copy and the loop goes on.
// Empty references are skipped.
template <class Call>
void AnalyticsManager::ForEach(Call call) {
    for (const auto& platform : m_platforms) {
        if (platform) Guarded([&] { call(*platform); });
    }
}

// Puts one guard around the whole loop, so the first throw ends it: if the third of five back ends
// throws, two have been served and the last two get nothing.
template <class Call>
void AnalyticsManager::ForEachUntilFailure(Call call) {
    Guarded([&] {
        for (const auto& platform : m_platforms) {
            if (platform) call(*platform);
        }
    });
}

void AnalyticsManager::Awake() {
    MonoSingleton::Awake();
    // A doomed manager adds no back ends; its list stays empty, so `OnDestroy` has nothing to shut
    // down.
    if (IsDoomed()) return;

    Node& node = GetNode();
    // This is the order of delivery, and it decides who is skipped when `ForEachUntilFailure`
    // stops early. The list is complete before the first `Init`, so an event sent from inside one
    // also reaches the back ends whose turn is still to come.
    m_platforms = {node.Add<EngineAnalyticsPlatform>(), node.Add<FlurryPlatform>(), node.Add<FacebookPlatform>(),
                   node.Add<FirebasePlatform>(), node.Add<GameAnalyticPlatform>()};
    // The defaults must be in place before a back end starts a fetch.
    FirebaseRemoteConfig::Instance().Initialization();
    // After a throw the remaining back ends are not initialised, yet they stay in the list and are
    // still handed events.
    ForEachUntilFailure([](AnalyticsPlatform& platform) { platform.Init(); });
}

void AnalyticsManager::OnDestroy() {
    ForEachUntilFailure([](AnalyticsPlatform& platform) { platform.Destory(); });
}

void AnalyticsManager::SendEvent(AnalyticsEvents events) {
    // Calls the overload without parameters, which a back end may override by itself; by default
    // it continues with an empty set.
    ForEach([&](AnalyticsPlatform& platform) { platform.SendEvent(events); });
}

void AnalyticsManager::SendEvent(AnalyticsEvents events, std::string_view param) {
    SendEvent(events, ReportParameters{{"param", std::string(param)}});
}

void AnalyticsManager::SendEvent(AnalyticsEvents events, const ReportParameters& parameters) {
    ForEach([&](AnalyticsPlatform& platform) { platform.SendEvent(events, parameters); });
}

// Serves names outside the enum, such as the revenue milestones.
void AnalyticsManager::SendEvent(const std::string& key, const ReportParameters& parameters) {
    ForEach([&](AnalyticsPlatform& platform) { platform.SendEvent(key, parameters); });
}

void AnalyticsManager::SendFlagEvent(AnalyticsEvents events, bool flag) {
    // The literal becomes a `std::string_view`, which selects the one-value overload: true arrives
    // as "param" = "True".
    SendEvent(events, flag ? "True" : "False");
}

void AnalyticsManager::UserProperty(AnalyticsEvents name, const std::string& value) {
    ForEachUntilFailure([&](AnalyticsPlatform& platform) { platform.UserProperty(NameOf(name), value); });
}

void AnalyticsManager::SetUserId(const std::string& userId) {
    ForEachUntilFailure([&](AnalyticsPlatform& platform) { platform.SetUserId(userId); });
}

void AnalyticsManager::SendProgressionEvent(AnalyticStatus name, const std::string& step1, const std::string& step2,
                                            const std::string& step3, int score) {
    // `kNoScore` is handed on as it is, so a back end that uses the score has to recognise -1
    // itself.
    ForEach([&](AnalyticsPlatform& platform) { platform.ProgressionEvent(name, step1, step2, step3, score); });
}

void AnalyticsManager::EarnVirturalCurrency(std::string_view currency, int value, std::string_view type,
                                            std::string_view cart) {
    const CurrencyReport report{std::string(currency), value, std::string(type), std::string(cart)};
    ForEach([&](AnalyticsPlatform& platform) { platform.EarnVirturalCurrency(report); });
}

void AnalyticsManager::SpendVirturalCurrency(std::string_view currency, int value, std::string_view type,
                                             std::string_view cart) {
    // The amount keeps its sign; only the method called tells spending from earning.
    const CurrencyReport report{std::string(currency), value, std::string(type), std::string(cart)};
    ForEach([&](AnalyticsPlatform& platform) { platform.SpendVirturalCurrency(report); });
}

void AnalyticsManager::Purchase(const std::string& transactionId, const std::string& productId,
                                const std::string& productName, float price, const std::string& cart) {
    // The fields are filled by position and four of them are strings, so a changed order here or
    // in `PurchaseReport` would still compile and swap values silently.
    const PurchaseReport report{transactionId, productId, productName, price, cart};
    ForEach([&](AnalyticsPlatform& platform) { platform.Purchase(report); });
}

void AnalyticsManager::SendUnlockAchievementEvent(const std::string& description) {
    ForEach([&](AnalyticsPlatform& platform) { platform.SendUnlockAchievementEvent(description); });
}

void AnalyticsManager::SendOneDayRetain() {
    ForEach([](AnalyticsPlatform& platform) { platform.SendOneDayRetain(); });
}

void AnalyticsManager::SendIAPLevelEvent(AnalyticsEvents events) {
    // The event is not checked against the three levels. By default a back end sends it like an
    // ordinary event.
    ForEach([&](AnalyticsPlatform& platform) { platform.SendIAPLevelEvent(events); });
}

}  // namespace lumi
