/*
 * Plays the reward pop-up: Prepare fills it and shrinks it to nothing, Grow brings it to the
 * middle over a dimmed background, and the caller adds what follows. The chest form adds only a
 * wait and stays for the collect button, while the gift form shrinks, fades and hides itself. Both
 * share m_Sequence, which Prepare kills so that an earlier run cannot disturb the new one.
 */
#include "economy/tasks/TaskShowGetReward.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr float kGrowTime = 0.3f;
constexpr float kStayTime = 2;
constexpr float kDimAlpha = 0.5f;
/// Degrees a second.
constexpr float kLightSpeed = 10;

}  // namespace

void TaskShowGetReward::Start() {
    // The form that goes by itself has no button.
    if (m_CollectBtn) m_CollectBtn->AddListener({this, &TaskShowGetReward::OnCollectBtnClick});
}

void TaskShowGetReward::ShowRewardImage(TaskRewardType type) {
    m_Show = {};
    for (const auto& [kind, picture] : {std::pair{TaskRewardType::Coin, m_Coin},
                                        {TaskRewardType::Hint, m_Hint},
                                        {TaskRewardType::Bullseye, m_Bullseye},
                                        {TaskRewardType::Rocket, m_Rocket}}) {
        picture->SetActive(kind == type);
        if (kind == type) m_Show = picture;
    }
}

void TaskShowGetReward::Prepare(const TaskRewardInfo& info, Vector2 startPos) {
    m_Sequence.Kill();
    ShowRewardImage(info.RewardType);
    m_Text->SetText(fmt::format("+{} {}s", info.RewardNum, NameOf(info.RewardType)));
    m_BgImage->SetColor(m_BgImage->GetColor().WithAlpha(0));
    m_Rect->SetPosition(startPos);
    m_Rect->SetLocalScale(0);
    SetActive(true);
}

Sequence TaskShowGetReward::Grow() {
    m_Sequence = Sequence(this)
                     .Append(MoveTo(m_Rect, Space::Anchored, {0, 0}, kGrowTime))
                     .Join(ScaleTo(m_Rect, 1, kGrowTime))
                     .Join(FadeTo(m_BgImage, kDimAlpha, kGrowTime));
    m_Sequence.OnStart({this, [this] {
                            // A loop left from an earlier showing would turn the light a second
                            // time each frame and double its speed.
                            m_LightLoop.Stop();
                            m_LightLoop = StartRoutine(PlayLightLoop());
                        }});
    return m_Sequence;
}

void TaskShowGetReward::ShowGetReward(const TaskRewardInfo& info) {
    Prepare(info, {0, 0});
    Grow().AppendInterval(kStayTime);
}

// Without a callback delay the whole run takes 2.9 s: 0.3 to grow, 2 to stay, 0.3 to shrink and
// 0.3 to fade.
void TaskShowGetReward::ShowGetReward(const TaskRewardInfo& info, Vector2 startPos, Action onStart) {
    Prepare(info, startPos);
    Grow()
        .AppendCallback(std::move(onStart))
        .AppendInterval(kStayTime)
        .Append(ScaleTo(m_Rect, 0, kGrowTime))
        .Append(FadeTo(m_BgImage, 0, kGrowTime))
        .OnComplete({this, &TaskShowGetReward::Hide});
}

// The pop-up goes at once, so that a second tap finds nothing to press.
void TaskShowGetReward::OnCollectBtnClick() {
    m_Sequence.Kill();
    ScaleTo(m_Rect, 0, kGrowTime);
    FadeTo(m_BgImage, 0, kGrowTime);
    Hide();
}

void TaskShowGetReward::Hide() {
    if (m_Show) m_Show->SetActive(false);
    SetActive(false);
}

// Ends by itself once the pop-up is hidden, so each showing has to start it anew. At 10 degrees a
// second a full turn takes 36 s.
Routine TaskShowGetReward::PlayLightLoop() {
    while (GetNode().ActiveInHierarchy()) {
        co_await EndOfFrame();
        m_Light->SetRotation(m_Light->Rotation() + kLightSpeed * Time::Delta());
    }
}

}  // namespace lumi
