/*
 * Runs the weekly sign-in dialog, from marking the days to the flight of the claimed coins. OnShow
 * finds today's day and draws the seven cells. A tap on the sign-in button grants the rewards at
 * once, then fades that button out while the day's icons fly; the end of their sequence brings up
 * the claim button. That button and the close button share one handler, which sends off the coins
 * counted at the claim before the dialog closes.
 */
#include "economy/signin/WeeklySignInPanel.h"

#include "data/player/PlayerDataModule.h"
#include "economy/signin/SignInItem.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/time/DayCountdown.h"
#include "frame/timer/Timer.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr float kFadeTime = 0.3f;
constexpr float kCoinFlightTime = 1;

void Send(AnalyticsEvents event, std::string_view param = {}) {
    AnalyticsManager::Instance().SendEvent(event, param);
}

}  // namespace

// A start day of 10 gives 1 January plus 16 days, 17 January at midnight, just after the seventh
// day, the 16th.
DateTime SignInWindowEnd(DateTime now, int startDay) {
    return DateTime(now.Year(), 1, 1).AddDays(startDay + 6);
}

void WeeklySignInPanel::OnShow(const Params& /*params*/) {
    auto& player = PlayerDataModule::Instance();
    player.SignInPopup();
    player.UpdateSignIn();
    const int count = player.SignedCount();
    const bool signedToday = player.CheckTodayIsSigned();
    m_SignInBtn->SetEnabled(true);
    // With three days signed, today is index 2 if its claim is already among them, or index 3 if
    // it is still to come.
    m_TodayIndex = signedToday ? count - 1 : count;
    for (int i = 0; i < kDays; ++i) m_SignInArrays[i]->Init(i, i < count, i == m_TodayIndex);
    Send(AnalyticsEvents::Show_WeeklySignIn_Panel);
}

void WeeklySignInPanel::Start() {
    m_SignInBtn->onClick.Add({this, &WeeklySignInPanel::OnClickSignInBtn});
    m_ClaimBtn->AddListener({this, &WeeklySignInPanel::OnClickCloseBtn});
    m_CloseBtn->AddListener({this, &WeeklySignInPanel::OnClickCloseBtn});
    m_ClaimBtn->SetActive(false);
    StartRoutine(PlayRemainCountDown());
}

void WeeklySignInPanel::OnClickSignInBtn() {
    auto& player = PlayerDataModule::Instance();
    // Asks the player data again instead of relying on what OnShow saw, so a second tap cannot
    // claim twice.
    if (player.CheckTodayIsSigned()) return ShowToast("You've claimed today's rewards");

    Send(AnalyticsEvents::Click_WeeklySignIn_SignIn, std::to_string(m_TodayIndex + 1));
    if (m_TodayIndex == kDays - 1) Send(AnalyticsEvents::Click_WeeklySignIn_SignIn_7);
    const GameRewardList rewards = player.SignIn();
    m_RewardCoinsNum = 0;
    // Granting comes before the animation, so closing the dialog halfway through loses no reward.
    for (const GameRewardInfo& reward : rewards) {
        if (reward.m_RewardType == GameRewardType::Coin) m_RewardCoinsNum += reward.m_Count;
        player.GrantReward(reward, AnalyticPropCart::SignIn, false);
    }
    PlaySound("daily_rewardbox_reward_show");
    // Seven signed days with today's still open would give index 7, one past the last cell.
    if (m_TodayIndex >= 0 && m_TodayIndex < kDays) {
        m_SignInArrays[m_TodayIndex]->SignIn(rewards, m_RewardContent, {this, &WeeklySignInPanel::ShowClaimBtn});
    }
    if (m_RewardBg) {
        // The card fades up to the alpha it was built with, which has to be read before it is
        // cleared.
        const float alpha = m_RewardBg->GetColor().a;
        m_RewardBg->SetColor(m_RewardBg->GetColor().WithAlpha(0));
        m_RewardBg->SetActive(true);
        FadeTo(m_RewardBg, alpha, kFadeTime);
    }
    // A group faded to zero could still catch taps, and the claim button comes up in the same
    // place.
    m_SignInCanvasGroup->SetBlocksRaycasts(false);
    FadeTo(m_SignInCanvasGroup, 0, kFadeTime);
    Raise(EventName::WEEKLY_SIGNIN_SIGNED);
    player.UpdateTask(TaskType::DailyTaskDailyReward, 1);
    player.UpdateTask(TaskType::WeekTaskDailyReward, 1);
}

void WeeklySignInPanel::ShowClaimBtn() {
    // Scaled to zero before it is switched on, so that it does not flash at full size.
    m_ClaimBtn->GetNode().SetLocalScale(0);
    m_ClaimBtn->SetActive(true);
    ScaleTo(m_ClaimBtn, 1, kFadeTime).SetEase(Ease::OutBack);
}

void WeeklySignInPanel::OnClickCloseBtn() {
    // Both buttons go dead at once, since the dialog stays open for another second while the coins
    // fly and a second tap would send them again.
    m_ClaimBtn->GetButton().SetEnabled(false);
    m_CloseBtn->GetButton().SetEnabled(false);
    Send(AnalyticsEvents::Click_WeeklySignIn_Close);
    if (m_RewardCoinsNum <= 0) return Close();
    // The coins were already granted at the claim, so the flight is told not to add them.
    Raise(EventName::UI_EVENT_COIN_ANIMATION, AddCoinInfo{.vector3 = m_RewardContent->Position(),
                                                          .coin = m_RewardCoinsNum,
                                                          .place = NameOf(AnalyticCoinCart::SignIn),
                                                          .type = ResourceType::Reward,
                                                          .addCoin = false});
    StartRoutine(DelayToInvoke::DelayToInvokeDo({this, &WeeklySignInPanel::Close}, kCoinFlightTime));
}

void WeeklySignInPanel::Close() {
    UIManager::Instance().CloseUI(kPath);
}

Routine WeeklySignInPanel::PlayRemainCountDown() {
    // The end is worked out once, and the routine finishes when it is reached.
    const DateTime end = SignInWindowEnd(UtcNow(), PlayerDataModule::Instance().SignInStartDay());
    while (UtcNow() < end) {
        m_RemainText->SetText(DayCountdownText(end - UtcNow()));
        co_await Seconds(1);
    }
}

}  // namespace lumi
