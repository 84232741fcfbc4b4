/*
 * Runs the three monthly gift boxes, from the tap that shows a box's coin tip to the payment of a
 * box that the month's stars have reached. CheckPassReward asks DueGift for a box and OpenGift
 * starts its animation; GiftOpened follows 0.8 seconds later with the reward pop-up, and PayGift
 * runs from the pop-up's callback. m_OpeningGift is set at the start of this chain and cleared in
 * PayGift, and CheckPassReward does nothing while it is set. With no box due, or once one is paid,
 * a delayed interstitial is asked for.
 */
#include <fmt/core.h>

#include "crossword/daily/DailyDataMoudle.h"
#include "crossword/daily/DailyGamePanel.h"
#include "crossword/daily/DailyRules.h"
#include "data/records/Currency.h"
#include "data/records/Task.h"
#include "economy/tasks/TaskShowGetReward.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Animator.h"
#include "engine/ui/ParticleSystem.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/game/GameManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/ads/AdPlacement.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr float kTipTime = 0.2f;
constexpr float kGiftOpenTime = 0.8f;
constexpr char kClosedState[] = "giftbox_open_anim 0";

}  // namespace

// The tap closes the other two tips, and a second tap on the same box closes its own. A tip counts
// as closed at scale 0 alone: one still shrinking at 0.4 counts as open and goes on closing.
void DailyGamePanel::GiftClick(int index) {
    for (int i = 0; i < 3; ++i) {
        const Ref<Node> tip = GiftCoinTipObj[i];
        const bool opens = i == index && tip->LocalScale().x == 0;
        // The old tween must go first, or two would pull the same scale in different directions.
        KillTweens(tip);
        ScaleTo(tip, opens ? 1.0f : 0.0f, kTipTime);
    }
}

void DailyGamePanel::EmptyBtnClick() {
    for (const Ref<Node>& tip : GiftCoinTipObj) {
        KillTweens(tip);
        ScaleTo(tip, 0.0f, kTipTime);
    }
}

// Relies on the star totals that RefreshProgressInfo stored for m_CurrentDate, so that must have
// run since the last change of stars or month.
int DailyGamePanel::DueGift() const {
    std::array<bool, DailyRules::kGiftCount> claimed{};
    for (int level = 1; level <= DailyRules::kGiftCount; ++level) {
        claimed[level - 1] = DailyDataMoudle::Instance().GetMonthReward(m_CurrentDate, level);
    }
    return DailyRules::DueGift(m_PassStar, m_AllStar, claimed);
}

void DailyGamePanel::CheckPassReward(bool isFullStar) {
    if (m_OpeningGift != 0) return;
    const int due = DueGift();
    if (due == 0) {
        return GameManager::Instance()->ShowDelayInterstitial(isFullStar ? 1.2f : 0.3f,
                                                              NameOf(AdPlacement::Interstitital::Daily_End));
    }
    OpenGift(due);
}

void DailyGamePanel::OpenGift(int level) {
    const int i = level - 1;
    m_OpeningGift = level;
    PlaySound("daily_rewardbox_reward_show");
    // The animator is built disabled, so it is turned on before the trigger is set.
    GiftAnimator[i]->SetEnabled(true);
    GiftLight[i]->SetActive(true);
    m_OpenParticle[i]->Play();
    GiftAnimator[i]->SetTrigger("Play");
    DelayedCall(kGiftOpenTime, {this, [this, level] { GiftOpened(level); }});
}

void DailyGamePanel::GiftOpened(int level) {
    const Vector2 from = GiftButton[level - 1]->GetNode().Position();
    StopGiftBoxOpenAnim(level - 1);
    const TaskRewardInfo reward{TaskRewardType::Coin, DailyRules::GiftCoins(level)};
    // The coins fly once the pop-up has grown; until then the gift is not yet claimed, and a game closed meanwhile
    // finds it due again.
    m_TaskShowGetReward->ShowGetReward(reward, from, {this, [this, level] { PayGift(level); }});
}

void DailyGamePanel::PayGift(int level) {
    const int coins = DailyRules::GiftCoins(level);
    Raise(EventName::UI_EVENT_COIN_ANIMATION,
          AddCoinInfo{{0, 0}, coins, NameOf(AnalyticCoinCart::ChallengeReward), ResourceType::Reward});
    DailyDataMoudle::Instance().SetMonthReward(m_CurrentDate, level);
    GiftClaimedMark[level - 1]->SetActive(true);
    m_OpeningGift = 0;
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Daily_Month_Reward,
                                           fmt::format("{}_{}_{}", m_CurrentDate.Year(), m_CurrentDate.Month(), coins));
    GameManager::Instance()->ShowDelayInterstitial(1.2f, NameOf(AdPlacement::Interstitital::Daily_End));
}

// Takes an index from 0, while the gift levels run from 1. The closed state is played before the
// animator is turned off, so that the box is not left swollen with its lid thrown aside.
void DailyGamePanel::StopGiftBoxOpenAnim(int index) {
    GiftAnimator[index]->Play(kClosedState);
    GiftAnimator[index]->SetEnabled(false);
    GiftButton[index]->GetNode().SetActive(false);
    GiftLight[index]->SetActive(false);
    m_OpenParticle[index]->Stop();
}

}  // namespace lumi
