/*
 * Runs the chest bar of the tab on show: it reads the tab's points from the player data, moves the
 * bar and the number, and pays chests. UpdateProgress sets the tab, its thresholds and m_Value,
 * which the chest taps and the gain animation then rely on. A tap goes through OnClickReward,
 * which either toggles the bubble or pays through GiveReward and opens the pop-up. A refresh event
 * starts PlayGain, where stars fly while the bar and number climb to the stored points, and
 * GainShown then updates the chests.
 */
#include "economy/tasks/TaskProgress.h"

#include "crossword/widgets/CoinFlight.h"
#include "data/player/PlayerDataModule.h"
#include "economy/tasks/TaskReward.h"
#include "economy/tasks/TaskShowGetReward.h"
#include "economy/tasks/TaskShowReward.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr int kFlyingIcons = 8;
constexpr int kScatter = 220;
constexpr float kChestSize = 150;

}  // namespace

// Maps points to units of the 790 long bar, 7.9 for a daily point and 4.9375 for a weekly one:
// daily 40 stands at 316, weekly 100 at 493.75. A new maximum or bar length needs new factors
// here.
float TaskChestCentre(int threshold, bool isDaily) {
    // The daily bar holds 100 points and the weekly one 160, over the same length.
    return isDaily ? static_cast<float>(threshold * 79 / 10) : threshold * 4.9375f;
}

void TaskProgress::Start() {
    Listen(EventName::TASK_PROGRESS_REFRESH, this, &TaskProgress::PlayGain);
    Listen(EventName::TASK_HIDE_SHOWREWARD, this, &TaskProgress::HideShowReward);
    m_ShowRewardIndex = 0;
    m_ShowReward->SetActive(false);
}

void TaskProgress::UpdateProgress(bool isDaily) {
    m_IsDailyPanel = isDaily;
    m_MaxValue = isDaily ? 100 : 160;
    m_FirstValue = 40;
    m_SecondValue = isDaily ? 70 : 100;

    m_Value = PlayerDataModule::Instance().GetRewardTaskProgress(isDaily);
    m_CurExp->SetText(std::to_string(m_Value));
    m_Progress->SetMaxValue(m_MaxValue);
    m_Progress->SetValue(m_Value);

    // The thresholds and m_Value must be set by now, since each chest takes its state from them.
    m_RewardBtn1->Init(m_FirstValue, m_Value >= m_FirstValue, {this, &TaskProgress::OnClickReward1Btn}, 1, isDaily);
    m_RewardBtn2->Init(m_SecondValue, m_Value >= m_SecondValue, {this, &TaskProgress::OnClickReward2Btn}, 2, isDaily);
    m_RewardBtn3->Init(m_MaxValue, m_Value >= m_MaxValue, {this, &TaskProgress::OnClickReward3Btn}, 3, isDaily);
    UpdateRewardPos(isDaily);
}

void TaskProgress::UpdateRewardPos(bool isDaily) {
    for (const auto& [rect, threshold] :
         {std::pair{m_Reward1Rect, m_FirstValue}, {m_Reward2Rect, m_SecondValue}, {m_Reward3Rect, m_MaxValue}}) {
        rect->SetAnchors(kLeft, kLeft);
        rect->SetSizeDelta({kChestSize, kChestSize});
        rect->SetAnchoredPosition({TaskChestCentre(threshold, isDaily), rect->AnchoredPosition().y});
    }
}

void TaskProgress::OnClickReward1Btn() {
    OnClickReward(1, m_FirstValue, *m_RewardBtn1, m_Reward1Rect);
}

void TaskProgress::OnClickReward2Btn() {
    OnClickReward(2, m_SecondValue, *m_RewardBtn2, m_Reward2Rect);
}

void TaskProgress::OnClickReward3Btn() {
    OnClickReward(3, m_MaxValue, *m_RewardBtn3, m_Reward3Rect);
}

// The same chest tapped twice in a row closes the bubble. Otherwise the points decide: at 55 daily
// points chest 2, which needs 70, shows its contents, while chest 1, which needs 40, pays unless
// it is already claimed.
void TaskProgress::OnClickReward(int num, int threshold, TaskReward& reward, const Ref<Node>& rect) {
    if (m_ShowRewardIndex == num) {
        m_ShowRewardIndex = 0;
        return m_ShowReward->Hide();
    }
    m_ShowRewardIndex = num;
    if (m_Value < threshold) return m_ShowReward->Show(num, m_IsDailyPanel, rect->AnchoredPosition().x);
    // Stored at once: a chest pays once however fast it is tapped.
    if (PlayerDataModule::Instance().IsTaskChestClaimed(num, m_IsDailyPanel)) return reward.SetState(2);
    reward.SetOpen();
    m_ShowGetReward->ShowGetReward(GiveReward(num, m_IsDailyPanel));
}

// Checks neither the points nor an earlier claim, so the caller must do both first, as
// OnClickReward does. Coins go through the money call, and other kinds through the general reward
// call.
TaskRewardInfo TaskProgress::GiveReward(int num, bool isDaily) {
    const TaskRewardInfo info = PlayerDataModule::GetTaskReward(num, isDaily);
    auto& player = PlayerDataModule::Instance();
    if (info.RewardType == TaskRewardType::Coin) {
        player.UpdateMoney(info.RewardNum, ResourceType::Reward, true, AnalyticCoinCart::Task);
    } else {
        player.GrantReward(info.ToGameReward(), AnalyticPropCart::Task, true);
    }
    player.ClaimTaskChest(num, isDaily);
    AnalyticsManager::Instance().SendEvent(
        isDaily ? AnalyticsEvents::Task_GetDailyReward : AnalyticsEvents::Task_GetWeeklyReward, std::to_string(num));
    return info;
}

void TaskProgress::HideShowReward() {
    // Cleared with the bubble, or the next tap on that chest would count as the second one and
    // show nothing.
    m_ShowRewardIndex = 0;
    m_ShowReward->Hide();
}

// The bar waits 0.75 s because the first star lands then: 0.05 s until it appears, 0.4 s to
// scatter and 0.3 s to fly back. The old sequence is killed first, so that two gains never drive
// the number together, and the new count starts from the m_Value reached so far.
void TaskProgress::PlayGain() {
    m_Sequence.Kill();
    std::vector<Ref<Node>> icons;
    for (int i = 0; i < kFlyingIcons; ++i) {
        Node& icon = NewFlyer(m_ExpPrefab, m_AddExpParent, {0, 0}, 1.3f);
        icon.SetActive(false);
        icons.emplace_back(icon);
    }
    StartRoutine(DoExpAmination(std::move(icons), 0.05f, 0.4f, 0.3f));

    const int target = PlayerDataModule::Instance().GetRewardTaskProgress(m_IsDailyPanel);
    m_Sequence = Sequence(this)
                     .AppendInterval(0.75f)
                     .Append(m_Progress->ValueTo(target, 1))
                     .Join(TweenValue(m_Value, target, 1, {this, [this](float value) {
                                                               // The cast drops the fraction, so a point is shown
                                                               // only once it is full: 46.9 still reads 46.
                                                               m_Value = static_cast<int>(value);
                                                               m_CurExp->SetText(std::to_string(m_Value));
                                                           }}));
    m_Sequence.OnComplete({this, [this, target] { GainShown(target); }});
}

void TaskProgress::GainShown(int target) {
    CheckCanReward();
    m_Value = target;
    m_CurExp->SetText(std::to_string(m_Value));
    m_Sequence = {};
}

void TaskProgress::CheckCanReward() {
    const int value = m_Value;
    if (value >= m_MaxValue) return m_RewardBtn3->Show();
    if (value >= m_SecondValue) return m_RewardBtn2->Show();
    if (value >= m_FirstValue) m_RewardBtn1->Show();
}

Routine TaskProgress::DoExpAmination(std::vector<Ref<Node>> exps, float interval, float disperseTime, float oneTime) {
    PlaySound("coin_collect_start");
    for (const Ref<Node>& icon : exps) {
        co_await Seconds(interval);
        // The star may have been destroyed during the wait.
        if (!icon) continue;
        icon->SetActive(true);
        const Vector2 scatter = icon->LocalPosition() + RandomScatter(kScatter);
        // The control points bend the way back to the parent's origin: from a scatter of (90,
        // -150) they are (90, -100) and (30, 0).
        const Vector2 control1{scatter.x, scatter.y * 2 / 3};
        const Vector2 control2{scatter.x / 3, 0};
        Sequence(icon)
            .Append(MoveTo(icon, Space::Local, scatter, disperseTime))
            .Append(MoveOnCurve(icon, Space::Local, control1, control2, {0, 0}, oneTime))
            .OnComplete({icon.Get(), [node = icon] { LandFlyer(*node); }});
    }
}

}  // namespace lumi
