// The sale offer button and the reports of a player who keeps coming back.

#include "crossword/WordRegionBase.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/core/Strings.h"
#include "engine/motion/Tween.h"
#include "engine/platform/Clock.h"
#include "engine/platform/DateTime.h"
#include "engine/ui/Text.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/timer/Timer.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "sdk/AttributionSdk.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {

// Keeps the sale button in step with the current offer and reports a returning player's first
// active days. ShowSaleInfo stores the offer's end in m_SaleEndTime and starts a repeating timer
// that calls UpdateTime, which writes the countdown. When the end passes, UpdateTime hands control
// back to ShowSaleInfo, which hides the button and drops the timer if no offer is left.
// SendActivityReports stands apart from this loop and runs once from Start.
void WordRegionBase::ShowSaleInfo() {
    const auto offer = PurchaseManager::Instance().GetShowSaleTimeData();
    m_SaleEndTime = offer ? std::optional(offer->m_EndTime) : std::nullopt;
    if (!m_SaleEndTime) {
        if (m_Timer) m_Timer->DestroyComponent();
        m_Timer = nullptr;
        m_PurchaseBtn->GetNode().SetActive(false);
        return;
    }
    if (!m_Timer) {
        Timer& countdown = CreateTimer(*this);
        countdown.SetTimer(1, {this, &WordRegionBase::UpdateTime}, false, Timer::kEndless);
        m_Timer = countdown;
    }
    // Writes the text before the button appears, so a new offer doesn't show the previous
    // countdown until the first tick.
    UpdateTime();
    if (!m_Timer) return;
    // UpdateTime pauses the timer when an offer ends, so a timer kept for a following offer must
    // be resumed here.
    m_Timer->Resume();
    m_Timer->Restart();
    m_PurchaseBtn->GetNode().SetActive(true);
}

void WordRegionBase::UpdateTime() {
    if (!m_SaleEndTime) return;
    const double remaining = (*m_SaleEndTime - LocalNow()).TotalSeconds();
    if (remaining <= 0) {
        if (m_Timer) m_Timer->Pause();
        // Once the offer is over the button goes, on a later frame, with the timer that called this.
        DelayedCall(0, {this, &WordRegionBase::ShowSaleInfo});
        return;
    }
    // The cast drops the fraction: 90.7 seconds left are passed on as 90, and the last part-second
    // as 0.
    m_PurchaseCountDownTxt->SetText(SaleCountdownText(static_cast<std::int64_t>(remaining)));
}

void WordRegionBase::ClickPurchaseBtn() {
    const auto offer = PurchaseManager::Instance().GetShowSaleTimeData();
    if (offer) PurchaseManager::Instance().ShowSaleDialog(&*offer);
}

void WordRegionBase::SendActivityReports() {
    // The first open is stored as ticks, with a flag in bit 62 that marks them as UTC.
    const auto tagged = ParseInt64(PlayerPrefsUtil::GetString(GameDefine::AppFirstOpen));
    if (!tagged) return;
    // The mask keeps bits 0 to 61, which clears the flag and the sign bit and leaves the plain
    // tick count.
    const DateTime firstOpen = DateTime::FromTicks(*tagged & ((std::int64_t{1} << 62) - 1));
    const int days = (UtcNow() - firstOpen).Days();
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // The three checks are independent: with days at 8 and all flags still set, one call sends all
    // three reports, the longest span first. Each flag is cleared before its report goes out, so
    // the next call skips it.
    if (days >= 7 && GameDefine::IsFirstActiveSevenDay.Get()) {
        GameDefine::IsFirstActiveSevenDay.Set(false);
        analytics.SendEvent(AnalyticsEvents::ActiveSevenDay);
        Run::Get<AttributionSdk>().SendEvent("Search", 0);
    }
    if (days >= 3 && GameDefine::IsFirstActiveThreeDay.Get()) {
        GameDefine::IsFirstActiveThreeDay.Set(false);
        analytics.SendEvent(AnalyticsEvents::ActiveThreeDay);
        Run::Get<AttributionSdk>().SendEvent("TutorialComplete", 0);
    }
    if (days >= 1 && GameDefine::IsFristActiveOneDay.Get()) {
        GameDefine::IsFristActiveOneDay.Set(false);
        analytics.SendEvent(AnalyticsEvents::ActiveOneDay);
        analytics.SendOneDayRetain();
        Run::Get<AttributionSdk>().SendEvent("Rating", 0);
    }
}

}  // namespace lumi
