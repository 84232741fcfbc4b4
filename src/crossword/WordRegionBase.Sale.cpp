// The sale offer button and the reports of a player who keeps coming back.

#include "crossword/WordRegionBase.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {

void WordRegionBase::ShowSaleInfo() {
    // The offers on show are the shop's; until it names one the button stays hidden.
    m_PurchaseBtn->GetNode().SetActive(false);
}

void WordRegionBase::SendActivityReports() {
    // The first open is stored as ticks, with a flag in bit 62 that marks them as UTC.
    const auto tagged = ParseInt64(PlayerPrefsUtil::GetString(GameDefine::AppFirstOpen));
    if (!tagged) return;
    const DateTime firstOpen = DateTime::FromTicks(*tagged & ((std::int64_t{1} << 62) - 1));
    const int days = (UtcNow() - firstOpen).Days();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    if (days >= 7 && GameDefine::IsFirstActiveSevenDay.Get()) {
        GameDefine::IsFirstActiveSevenDay.Set(false);
        analytics.SendEvent(AnalyticsEvents::ActiveSevenDay);
    }
    if (days >= 3 && GameDefine::IsFirstActiveThreeDay.Get()) {
        GameDefine::IsFirstActiveThreeDay.Set(false);
        analytics.SendEvent(AnalyticsEvents::ActiveThreeDay);
    }
    if (days >= 1 && GameDefine::IsFristActiveOneDay.Get()) {
        GameDefine::IsFristActiveOneDay.Set(false);
        analytics.SendEvent(AnalyticsEvents::ActiveOneDay);
        analytics.SendOneDayRetain();
    }
}

}  // namespace lumi
