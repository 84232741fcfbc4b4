/*
 * Turns reports into the design, progression, resource and business events of the game-analytics
 * service. A generic event is folded into a single id by `DesignEventId`, and `SendEvent` drops it
 * when no id comes back. Both currency reports share `SendResource` and differ only in the
 * direction of the flow.
 */
#include "services/analytics/GameAnalyticPlatform.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sdk/GameAnalyticsSdk.h"
#include "services/config/GARemoteConfig.h"

namespace lumi {
namespace {

constexpr int kMaxIdParameters = 5;
constexpr std::size_t kMaxIdLength = 63;

GameAnalyticsSdk& Service() {
    return Run::Get<GameAnalyticsSdk>();
}

void SendResource(ResourceFlow flow, const CurrencyReport& report) {
    Log("GameAnalyticPlatform {} {} {} {} {}", NameOf(flow), report.currency, report.value, report.type, report.cart);
    Service().ResourceEvent(flow, report.currency, report.value, report.type, report.cart);
}

// Any status other than `Start` and `Fail` is reported as `Complete`.
ProgressionStatus ToServiceStatus(AnalyticStatus status) {
    if (status == AnalyticStatus::Start) return ProgressionStatus::Start;
    return status == AnalyticStatus::Fail ? ProgressionStatus::Fail : ProgressionStatus::Complete;
}

}  // namespace

void GameAnalyticPlatform::Init() {
    // The remote values are set up first, so that their listener is in place before the service
    // starts.
    GARemoteConfig::Instance().Init();
    Service().Initialize();
}

void GameAnalyticPlatform::SetUserId(const std::string& userId) {
    Service().SetCustomId(userId);
}

void GameAnalyticPlatform::SendEvent(const std::string& eventType, const ReportParameters& parameters) {
    if (const auto id = DesignEventId(eventType, parameters)) Service().DesignEvent(*id);
}

std::optional<std::string> GameAnalyticPlatform::DesignEventId(std::string name, const ReportParameters& parameters) {
    const std::size_t count = std::min<std::size_t>(parameters.size(), kMaxIdParameters);
    // Parameters after the fifth are left out, so callers should put the important ones first.
    // "Play" with level 12 and mode "easy" becomes "Play:level_12:mode_easy".
    for (std::size_t i = 0; i < count; ++i) {
        const auto& [key, value] = parameters[i];
        name += fmt::format(":{}_{}", key, ToText(value));
    }
    // An id of 63 bytes passes and one of 64 is refused whole, since a cut id would count as a
    // different event.
    if (name.size() > kMaxIdLength) return std::nullopt;
    return name;
}

void GameAnalyticPlatform::ProgressionEvent(AnalyticStatus status, const std::string& step1, const std::string& step2,
                                            const std::string& step3, int score) {
    Service().ProgressionEvent(ToServiceStatus(status), {step1, step2, step3},
                               score >= 0 ? std::optional(score) : std::nullopt);
}

void GameAnalyticPlatform::EarnVirturalCurrency(const CurrencyReport& report) {
    SendResource(ResourceFlow::Source, report);
}

void GameAnalyticPlatform::SpendVirturalCurrency(const CurrencyReport& report) {
    SendResource(ResourceFlow::Sink, report);
}

void GameAnalyticPlatform::Purchase(const PurchaseReport& purchase) {
    // Rounding matters: in doubles 19.99 * 100 falls just below 1999, and cutting it off would
    // report 1998 cents.
    const int cents = RoundToInt(purchase.price * 100);
    Log("GameAnalyticPlatform Purchase {} {} {}", purchase.productId, cents, purchase.cart);
    Service().BusinessEvent(kReportCurrency, cents, purchase.productName, purchase.productId, purchase.cart);
}

}  // namespace lumi
