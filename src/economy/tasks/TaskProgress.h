#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"
#include "engine/scene/Scene.h"

namespace lumi {

class Slider;
class TaskReward;
class TaskShowGetReward;
class TaskShowReward;
class Text;
struct TaskRewardInfo;

/// The bar of a tab of tasks: the experience of its collected tasks, and three chests along it that open at their
/// thresholds and pay once until the tab's tasks are renewed.
class TaskProgress : public Component {
public:
    /// The length of the bar in units.
    static constexpr float kBarLength = 790;

    /// Shows a tab's bar as it stands.
    void UpdateProgress(bool isDaily);
    void UpdateRewardPos(bool isDaily);
    void OnClickReward1Btn();
    void OnClickReward2Btn();
    void OnClickReward3Btn();
    /// Pays the chest and records it.
    static TaskRewardInfo GiveReward(int num, bool isDaily);
    void HideShowReward();

    Ref<Slider> m_Progress;
    Ref<Text> m_CurExp;
    Ref<TaskReward> m_RewardBtn1;
    Ref<TaskReward> m_RewardBtn2;
    Ref<TaskReward> m_RewardBtn3;
    Ref<Node> m_Reward1Rect;
    Ref<Node> m_Reward2Rect;
    Ref<Node> m_Reward3Rect;
    Ref<TaskShowReward> m_ShowReward;
    Ref<TaskShowGetReward> m_ShowGetReward;
    Template m_ExpPrefab;
    Ref<Node> m_AddExpParent;

    bool m_IsDailyPanel = true;
    /// The chest last tapped for its contents, or 0.
    int m_ShowRewardIndex = 0;
    int m_MaxValue = 100;
    int m_FirstValue = 40;
    int m_SecondValue = 70;
    /// What the bar shows.
    int m_Value = 0;

protected:
    void Start() override;

private:
    /// Animates a gain of the shown tab.
    void PlayGain();
    void GainShown(int target);
    void OnClickReward(int num, int threshold, TaskReward& reward, const Ref<Node>& rect);
    void CheckCanReward();
    Routine DoExpAmination(std::vector<Ref<Node>> exps, float interval, float disperseTime, float oneTime);

    Sequence m_Sequence;
};

/// Where a chest of that threshold stands on the bar, from its left end.
float TaskChestCentre(int threshold, bool isDaily);

}  // namespace lumi
