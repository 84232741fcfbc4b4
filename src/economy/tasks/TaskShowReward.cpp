/*
 * Grows and shrinks the bubble of chest contents, with m_IsPlayAni set while either tween runs so
 * that Show cannot start in the middle of one.
 */
#include "economy/tasks/TaskShowReward.h"

#include "data/player/PlayerDataModule.h"
#include "engine/motion/Tweens.h"

namespace lumi {
namespace {

constexpr float kScaleTime = 0.3f;

}  // namespace

void TaskShowReward::Show(int index, bool isDaily, float x) {
    if (m_IsPlayAni) return;
    const int flags = PlayerDataModule::GetTaskRewardList(index, isDaily);
    for (const auto& [flag, picture] : {std::pair{TaskRewardType::Coin, m_Coin},
                                        {TaskRewardType::Hint, m_Hint},
                                        {TaskRewardType::Bullseye, m_Bullseye},
                                        {TaskRewardType::Rocket, m_Rocket}}) {
        // The kinds are bits of one number, so a chest that holds several shows several pictures.
        picture->SetActive((flags & static_cast<int>(flag)) != 0);
    }
    m_Rect->SetAnchoredPosition({x, m_Rect->AnchoredPosition().y});
    m_Rect->SetLocalScale(0);
    SetActive(true);
    m_IsPlayAni = true;
    ScaleTo(m_Rect, 1, kScaleTime).SetEase(Ease::OutBack).OnComplete({this, &TaskShowReward::AnimationDone});
}

void TaskShowReward::Hide() {
    if (!GetNode().ActiveSelf()) return;
    // Unlike Show, Hide may cut in while the bubble grows. The growing tween is killed so that the
    // two do not fight over the scale, and Hidden then clears the flag.
    KillTweens(m_Rect);
    m_IsPlayAni = true;
    ScaleTo(m_Rect, 0, kScaleTime).SetEase(Ease::InBack).OnComplete({this, &TaskShowReward::Hidden});
}

void TaskShowReward::Hidden() {
    m_IsPlayAni = false;
    SetActive(false);
}

}  // namespace lumi
