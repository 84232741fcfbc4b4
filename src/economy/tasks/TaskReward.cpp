/*
 * Maps a chest's threshold and claim record to the animator integer 0, 1 or 2, and either lets the
 * animator play the change or jumps straight to the pose.
 */
#include "economy/tasks/TaskReward.h"

#include <algorithm>

#include "data/player/PlayerDataModule.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace lumi {
namespace {

/// The pose of each state, shown at once.
constexpr const char* kPoses[] = {"Locked", "Ready", "Opened"};

}  // namespace

void TaskReward::Init(int target, bool isUnlocked, Action action, int num, bool isDaily) {
    StopAllRoutines();
    m_TargetText->SetText(std::to_string(target));
    m_IsDaily = isDaily;
    m_Num = num;
    // Reads the claim through m_Num and m_IsDaily, so both must be set before this.
    SetState(!isUnlocked ? 0 : IsClaimed() ? 2 : 1);
    // Init runs again on each update of the bar. Without the clear, one tap would call several
    // listeners, and the second would close the bubble the first had opened.
    m_Btn->onClick.Clear();
    m_Btn->onClick.Add(std::move(action));
}

void TaskReward::SetState(int state) {
    m_OpenAni->SetInteger(kRewardState, state);
    FireInitState();
}

void TaskReward::SetOpen() {
    m_OpenAni->SetInteger(kRewardState, 2);
}

void TaskReward::Show() {
    if (IsClaimed()) return SetState(2);
    m_OpenAni->SetInteger(kRewardState, 1);
}

int TaskReward::State() const {
    return m_OpenAni->GetInteger(kRewardState);
}

bool TaskReward::IsClaimed() const {
    return PlayerDataModule::Instance().IsTaskChestClaimed(m_Num, m_IsDaily);
}

void TaskReward::FireInitState() {
    m_OpenAni->Play(kPoses[std::clamp(State(), 0, 2)]);
}

}  // namespace lumi
