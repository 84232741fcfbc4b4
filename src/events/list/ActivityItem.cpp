/*
 * Shows one event as a card and starts or resumes its run. RefreshActivity reads the player data
 * into m_AttemptType and m_IsContinue, and the mask, the labels, the countdown and the button then
 * work from those two. When the countdown runs out, it asks the panel to refresh, which brings
 * control back to RefreshActivity.
 */
#include "events/list/ActivityItem.h"

#include <fmt/core.h>

#include "data/player/PlayerDataModule.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Text.h"
#include "events/list/ActivityPanel.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "services/ads/AdPlacement.h"
#include "services/ads/AdsWrapper.h"

namespace lumi {
namespace {

constexpr float kCountdownStep = 60;

std::string CountdownText(TimeSpan left, bool isOpen) {
    // A closed event 27 hours away reads "Starts in 1 DAY  03H". The other form folds days into
    // hours, so an open one with a full day left reads 24H.
    if (!isOpen && left.Days() > 0) return fmt::format("Starts in {} DAY  {:02}H", left.Days(), left.Hours());
    return fmt::format("{} in {:02}H {:02}M", isOpen ? "Ends" : "Starts", left.Days() * 24 + left.Hours(),
                       left.Minutes());
}

void StartRun(ActivityType type, AttemptType attempt) {
    // The run is stored before the scene change is requested.
    PlayerDataModule::Instance().StartActivity(type, attempt);
    GameManager::Instance()->DirectToActivityScene(type);
}

}  // namespace

void ActivityItem::Init(ActivityPanel& panel) {
    m_ActivityPanel = panel;
    m_PlayBtn->AddListener({this, &ActivityItem::OnClickPlayBtn});
}

void ActivityItem::RefreshActivity() {
    const auto& player = PlayerDataModule::Instance();
    int remainTimes = 0;
    // This call comes first because CheckIsActive, NeedsVideo and RestartCountdown all depend on
    // what it yields.
    m_AttemptType = player.CheckActivityIsOpening(m_ActivityType, remainTimes, m_IsContinue);
    if (const ActivityInfo* info = PlayerDataModule::GetActivityInfo(m_ActivityType)) {
        m_ProgressTxt->SetText(fmt::format("Progress：<size=60>{}/{}</size>",
                                           player.GetActivityPassLevel(m_ActivityType), info->m_NeedPassLevel));
    }
    SetMask(!CheckIsActive());
    m_AttemptCountTxt->SetActive(remainTimes > 0);
    m_AttemptCountTxt->SetText(
        fmt::format("{} left x{}", m_AttemptType == AttemptType::AdReward ? "AD Reward" : "Attempt", remainTimes));
    m_ADImg->SetActive(NeedsVideo());
    m_PlayTxt->SetText(m_IsContinue ? "CONTINUE" : "PLAY");
    RestartCountdown();
}

void ActivityItem::SetMask(bool isMask) {
    m_PlayBtn->SetActive(!isMask);
    m_CountDownBg->SetActive(!isMask);
    m_CountDownMask->SetActive(isMask);
    m_TitleMaskImg->SetActive(isMask);
    m_BgMask->SetActive(isMask);
}

bool ActivityItem::NeedsVideo() const {
    // A video is asked for only when a new run would use an ad attempt and the player holds no
    // pass. Resuming a run needs none.
    return m_AttemptType == AttemptType::AdReward && !m_IsContinue && !PlayerDataModule::Instance().WordPassIsGetPass();
}

void ActivityItem::RestartCountdown() {
    // The old routine has to end first, or two of them would write to the same labels.
    m_Countdown.Stop();
    bool hasOpenDays = true;
    // An open card counts to the next midnight in UTC: at 22:30 it shows 01H 30M. The start date
    // is looked up only for a closed card, so hasOpenDays stays true for an open one.
    const DateTime target = CheckIsActive() ? UtcNow().Date().AddDays(1)
                                            : PlayerDataModule::GetActivityStartDate(m_ActivityType, hasOpenDays);
    SetActive(hasOpenDays);
    if (hasOpenDays) m_Countdown = StartRoutine(CountDown(target));
}

Routine ActivityItem::CountDown(DateTime target) {
    while (UtcNow() <= target) {
        m_CountDownText->SetText(CountdownText(target - UtcNow(), CheckIsActive()));
        // Both labels get the text, so SetMask can show either one.
        m_CountDownMask->SetText(m_CountDownText->GetText());
        // The target is tested again only after the wait, so the refresh can come about a minute
        // late.
        co_await Seconds(kCountdownStep);
    }
    // Refresh leads to RestartCountdown, which stops this very routine, so keep this call last.
    m_ActivityPanel->Refresh();
}

void ActivityItem::OnClickPlayBtn() {
    if (!CheckIsActive()) return;
    if (m_IsContinue) return GameManager::Instance()->DirectToActivityScene(m_ActivityType);

    if (!NeedsVideo()) {
        StartRun(m_ActivityType, m_AttemptType);
        // Should the scene load have been dropped, another press resumes this run and does not spend the next.
        m_IsContinue = true;
    } else if (AdsWrapper::Instance()->IsRewardAdReady()) {
        // The run is stored in the frame the video ends, even if the list has closed by then; its scene follows once
        // the video has gone.
        const ActivityType type = m_ActivityType;
        // Both callbacks copy the type and do not capture the card.
        const auto start =
            Action::Unowned([type] { PlayerDataModule::Instance().StartActivity(type, AttemptType::AdReward); });
        const auto enter = Action::Unowned([type] { GameManager::Instance()->DirectToActivityScene(type); });
        GameManager::Instance()->ShowVideo(
            start, enter, fmt::format("{}_{}", NameOf(AdPlacement::Reward::Activity_Event), NameOf(m_ActivityType)));
    } else {
        ShowToast("Oops! The short video is not ready!");
    }
}

}  // namespace lumi
