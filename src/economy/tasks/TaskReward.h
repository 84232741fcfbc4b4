#pragma once

#include "engine/scene/Placed.h"

namespace lumi {

class Animator;
class Button;
class Text;

/// One chest on the bar of a tab of tasks: locked, ready to open, or opened. Its animator has the integer
/// "RewardState" (0, 1, 2), which plays the change to a state, and `FireInitState`, which shows a state at once.
class TaskReward : public Component {
public:
    static constexpr auto kRewardState = "RewardState";

    void Init(int target, bool isUnlocked, Action action, int num, bool isDaily);
    void SetState(int state);
    /// Plays the opening, with no jump.
    void SetOpen();
    /// Opened when it was claimed, else ready, after a gain.
    void Show();
    int State() const;

    Ref<Button> m_Btn;
    Ref<Text> m_TargetText;
    Ref<Animator> m_OpenAni;
    bool m_IsDaily = true;
    int m_Num = 1;

private:
    bool IsClaimed() const;
    void FireInitState();
};

/// A chest 150 across, with its threshold under it.
Placed<TaskReward> MakeTaskReward(const NodeRef& parent, std::string name);

}  // namespace lumi
