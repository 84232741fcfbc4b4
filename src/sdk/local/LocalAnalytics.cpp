/*
 * Turns analytics calls into records with a category, a name and values, and hands out remote
 * values and the attribution from Settings. Those come only while Reachable() holds; otherwise the
 * callback or signal stays silent and what was stored before remains. Values are stored before the
 * caller is told, so a callback can read them straight away. Impressions are the one kind of
 * record fed by another service, the AdsSdk passed in.
 */
#include "sdk/local/LocalAnalytics.h"

#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/platform/Preferences.h"
#include "sdk/Settings.h"

namespace lumi {
namespace {

constexpr char kAttributionKey[] = "StandIn.Attribution";

}  // namespace

void LocalEngineAnalytics::UpdateRemoteSettings(Action onUpdated) {
    Answer([=, this] {
        if (!Reachable()) return;
        m_Remote = Run::Get<Settings>().remoteConfig;
        onUpdated();
    });
}

void LocalMobileAnalytics::LogPayment(const Payment& payment) {
    Record("payment", payment.productId,
           {{"product_name", payment.productName},
            {"quantity", payment.quantity},
            {"price", payment.price},
            {"currency", payment.currency},
            {"transaction_id", payment.transactionId}});
}

void LocalAppAnalytics::CheckDependencies(Callback<void(DependencyStatus)> onChecked) {
    // Depends on `fails` alone and answers either way, unlike the remote values, whose callback
    // may not run.
    Answer([=, this] { onChecked(fails ? DependencyStatus::Unavailable : DependencyStatus::Available); });
}

void LocalGameAnalytics::Initialize() {
    Answer([this] {
        if (!Reachable()) return;
        m_Remote = Run::Get<Settings>().remoteConfig;
        onRemoteConfigsUpdated();
    });
}

void LocalGameAnalytics::SubscribeToImpressions(AdsSdk& ads) {
    const auto record = [this](const AdInfo& ad) {
        // The network's name becomes the record's name. An interstitial from LocalAds gives
        // "House", with its placement and a revenue of 0.004 unless that was changed.
        Guarded([&] { Record("impression", ad.networkName, {{"placement", ad.placement}, {"revenue", ad.revenue}}); });
    };
    ads.onImpression.Add({this, record});
}

void LocalGameAnalytics::ProgressionEvent(ProgressionStatus status, const std::array<std::string, 3>& steps,
                                          std::optional<int> score) {
    ReportParameters values{{"step1", steps[0]}, {"step2", steps[1]}, {"step3", steps[2]}};
    // Tests whether there is a score, not its value: a score of 0 is recorded, and a missing one
    // leaves just the three steps.
    if (score) values.emplace_back("score", *score);
    Record("progression", NameOf(status), values);
}

void LocalGameAnalytics::ResourceEvent(ResourceFlow flow, const std::string& currency, int amount,
                                       const std::string& itemType, const std::string& itemId) {
    Record("resource", NameOf(flow),
           {{"currency", currency}, {"amount", amount}, {"item_type", itemType}, {"item_id", itemId}});
}

void LocalGameAnalytics::BusinessEvent(const std::string& currency, int cents, const std::string& itemType,
                                       const std::string& itemId, const std::string& cartType) {
    Record("business", itemId, {{"currency", currency}, {"cents", cents}, {"item_type", itemType}, {"cart", cartType}});
}

void LocalGameAnalytics::AdEvent(AdAction action, AdFormat format, const std::string& network,
                                 const std::string& placement, AdFailure failure) {
    // The error is written for every action, so an ad without trouble carries the name of
    // AdFailure::None.
    Record("ad", NameOf(action),
           {{"format", NameOf(format)}, {"network", network}, {"placement", placement}, {"error", NameOf(failure)}});
}

void LocalGameAnalytics::ErrorEvent(ErrorSeverity severity, const std::string& message) {
    Record("error", NameOf(severity), {{"message", message}});
}

void LocalAttribution::Start(Action onAttribution) {
    // The key is written only once an attribution has arrived. A start that could not reach the
    // service leaves it unset, so the next Start tries again, while a later run after a success
    // returns here without calling `onAttribution`.
    if (Prefs().HasKey(kAttributionKey)) return;
    // Finding an install's source takes a real service longer than the others need to start.
    Answer([=, this] {
        Answer([=, this] {
            if (!Reachable()) return;
            Prefs().SetString(kAttributionKey, Run::Get<Settings>().attribution);
            onAttribution();
        });
    });
}

std::string LocalAttribution::Attribution() const {
    return Prefs().GetString(kAttributionKey);
}

}  // namespace lumi
