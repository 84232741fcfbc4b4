#include "services/ads/AdRevenue.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "sdk/AttributionSdk.h"
#include "services/ForeignJson.h"
#include "services/ads/AdReports.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi::AdRevenue {
namespace {

constexpr char tROASRevenueValue[] = "tROASRevenueValue";
constexpr char RevenueDayOfYear[] = "RevenueDayOfYear";
constexpr char DayRevenueValue[] = "DayRevenueValue";
constexpr char PreviousEventIndex[] = "PreviousEventIndex";

constexpr std::array kMilestoneEvents{"aeo_ltv_oneday_top50percent", "aeo_ltv_oneday_top40percent",
                                      "aeo_ltv_oneday_top30percent", "aeo_ltv_oneday_top20percent",
                                      "aeo_ltv_oneday_top10percent"};

/// Empty unless the remote text is an array of exactly five numbers.
std::vector<double> Milestones() {
    const ForeignJson list = ParseForeignJson(FirebaseRemoteConfig::Instance().ARPDAU());
    if (!list.is_array() || list.size() != kMilestoneEvents.size()) return {};
    if (!std::all_of(list.begin(), list.end(), [](const ForeignJson& item) { return item.is_number(); })) return {};
    return list.get<std::vector<double>>();
}

double AddTo(std::string_view key, double value) {
    const double sum = PlayerPrefsUtil::GetDecimal(key) + value;
    PlayerPrefsUtil::SetDecimal(key, sum);
    return sum;
}

void AddToTarget(double revenue) {
    const double sum = AddTo(tROASRevenueValue, revenue);
    const double target = FirebaseRemoteConfig::Instance().tROAS();
    if (target <= 0 || sum < target) return;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_troas, RevenueParameters(sum));
    PlayerPrefsUtil::SetDecimal(tROASRevenueValue, 0);
}

}  // namespace

void Report(double revenue) {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::UserRevenueAll, RevenueParameters(revenue));
    Guarded([&] { Run::Get<AttributionSdk>().SendEvent("Total Ad Revenue", revenue); });
    try {
        AddToDay(revenue);
        AddToTarget(revenue);
    } catch (const std::exception& error) {
        AdReports::Error(fmt::format("revenue event error : {}", error.what()));
    }
}

void AddToDay(double value) {
    if (const int today = LocalNow().DayOfYear(); PlayerPrefsUtil::GetInt(RevenueDayOfYear) != today) {
        PlayerPrefsUtil::SetInt(RevenueDayOfYear, today);
        PlayerPrefsUtil::SetDecimal(DayRevenueValue, 0);
        PlayerPrefsUtil::SetInt(PreviousEventIndex, 0);
    }
    const double sum = AddTo(DayRevenueValue, value);
    const std::vector<double> milestones = Milestones();
    int next = std::max(PlayerPrefsUtil::GetInt(PreviousEventIndex), 0);
    while (next < std::ssize(milestones) && milestones[next] <= sum) {
        AnalyticsManager::Instance().SendEvent(kMilestoneEvents[next], RevenueParameters(milestones[next]));
        PlayerPrefsUtil::SetInt(PreviousEventIndex, ++next);
    }
}

}  // namespace lumi::AdRevenue
