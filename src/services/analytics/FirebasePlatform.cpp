/*
 * Sends reports to the app-analytics service once its dependencies have been checked. `Init` asks
 * for the check, and the answer arrives in `OnDependenciesChecked`, which turns collection on,
 * starts the remote configuration fetch and sets `isInit` last. From then on `IsReady` lets user
 * ids, properties and events through. The achievement, level, currency and purchase reports only
 * build parameters and go through `SendEvent`, which holds their readiness check and adapts the
 * value types.
 */
#include "services/analytics/FirebasePlatform.h"

#include "engine/core/Log.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {
namespace {

AppAnalyticsSdk& Service() {
    return Run::Get<AppAnalyticsSdk>();
}

ReportParameters CurrencyParameters(const CurrencyReport& report) {
    // The amount is widened to 64 bits here because `SendEvent` would turn a 32-bit one into text.
    return {{"virtual_currency_name", report.currency},
            {"value", std::int64_t{report.value}},
            {"cart", report.cart},
            {"type", report.type}};
}

}  // namespace

void FirebasePlatform::Init() {
    if (!isInit) Service().CheckDependencies({this, &FirebasePlatform::OnDependenciesChecked});
}

void FirebasePlatform::OnDependenciesChecked(DependencyStatus status) {
    dependencyStatus = status;
    // Any other status leaves `isInit` false, so a later `Init` asks for the check again.
    if (status != DependencyStatus::Available) return LogWarning("App analytics stay off: dependencies unavailable");
    Service().EnableCollection();
    // This goes straight to the service, since `UserProperty` would drop it while `isInit` is
    // still false.
    Service().SetUserProperty("sign_up_method", "Google");
    FirebaseRemoteConfig::Instance().FetchDataAsync();
    isInit = true;
}

void FirebasePlatform::SetUserId(const std::string& userId) {
    if (IsReady()) Service().SetUserId(userId);
}

void FirebasePlatform::UserProperty(const std::string& name, const std::string& value) {
    if (IsReady()) Service().SetUserProperty(name, value);
}

void FirebasePlatform::SendEvent(const std::string& eventType, const ReportParameters& parameters) {
    if (!IsReady()) return;
    // The service's only numbers are 64-bit integers and doubles.
    ReportParameters typed = parameters;
    // Works on the copy, so the caller's list keeps its 32-bit values.
    for (auto& [key, value] : typed) {
        if (std::holds_alternative<std::int32_t>(value)) value = ToText(value);
    }
    Service().LogEvent(eventType, typed);
}

void FirebasePlatform::SendUnlockAchievementEvent(const std::string& description) {
    SendEvent("unlock_achievement", {{"achievement_id", description}});
}

void FirebasePlatform::SendAchieveLevelEvent(const std::string& level) {
    SendEvent("level_up", {{"level", level}});
}

void FirebasePlatform::EarnVirturalCurrency(const CurrencyReport& report) {
    SendEvent("earn_virtual_currency", CurrencyParameters(report));
}

void FirebasePlatform::SpendVirturalCurrency(const CurrencyReport& report) {
    SendEvent("spend_virtual_currency", CurrencyParameters(report));
}

void FirebasePlatform::Purchase(const PurchaseReport& purchase) {
    SendEvent("purchase", {{"item_id", purchase.productId},
                           {"item_name", purchase.productName},
                           {"price", ToAmount(purchase.price)},
                           {"currency", kReportCurrency},
                           {"transaction_id", purchase.transactionId},
                           {"cart", purchase.cart}});
}

}  // namespace lumi
