/*
 * Keeps two stored sums of revenue and turns them into events: a daily sum checked against remote
 * milestones, and a running sum checked against one remote target. `Report` sends the single
 * amount first and then feeds both; `AddToDay` called alone leaves the running sum untouched. The
 * sums and the milestone index are stored through `AdsWrapper`'s static accessors.
 */
#include "services/ads/AdRevenue.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "sdk/AttributionSdk.h"
#include "services/ForeignJson.h"
#include "services/ads/AdReports.h"
#include "services/ads/AdsWrapper.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi::AdRevenue {
namespace {

// A name belongs to the number at the same position in the remote list, and the stored index
// counts along both.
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

void AddToTarget(double revenue) {
    const double sum = AdsWrapper::tROASRevenueValue() + revenue;
    AdsWrapper::SettROASRevenueValue(sum);
    const double target = FirebaseRemoteConfig::Instance().tROAS();
    // A target of zero or less sends nothing while the sum keeps growing. With a target of 0.5 and
    // 0.4 stored, 0.2 more sends 0.6 and starts again from 0; the excess of 0.1 is not carried
    // over.
    if (target <= 0 || sum < target) return;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_troas, RevenueParameters(sum));
    AdsWrapper::SettROASRevenueValue(0);
}

}  // namespace

void Report(double revenue) {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::UserRevenueAll, RevenueParameters(revenue));
    Guarded([&] { Run::Get<AttributionSdk>().SendEvent("Total Ad Revenue", revenue); });
    try {
        // A throw in here also keeps this amount out of the running target.
        AddToDay(revenue);
        AddToTarget(revenue);
    } catch (const std::exception& error) {
        AdReports::Error(fmt::format("revenue event error : {}", error.what()));
    }
}

void AddToDay(double value) {
    if (const int today = LocalNow().DayOfYear(); AdsWrapper::RevenueDayOfYear() != today) {
        AdsWrapper::SetRevenueDayOfYear(today);
        AdsWrapper::SetDayRevenueValue(0);
        AdsWrapper::SetPreviousEventIndex(0);
    }
    const double sum = AdsWrapper::DayRevenueValue() + value;
    AdsWrapper::SetDayRevenueValue(sum);
    const std::vector<double> milestones = Milestones();
    int next = std::max(AdsWrapper::PreviousEventIndex(), 0);
    // One amount can pass several milestones: with 0.1, 0.2, 0.5, 1 and 2, index 0 and a sum of
    // 0.3, two events go out, carrying 0.1 and 0.2, and the index ends at 2. It is stored after
    // each event, so a later call goes on from there. The loop stops at the first milestone above
    // the sum, so the list has to ascend.
    while (next < std::ssize(milestones) && milestones[next] <= sum) {
        AnalyticsManager::Instance().SendEvent(kMilestoneEvents[next], RevenueParameters(milestones[next]));
        AdsWrapper::SetPreviousEventIndex(++next);
    }
}

}  // namespace lumi::AdRevenue
