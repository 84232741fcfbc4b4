/*
 * Shows the word pass level and experience on a badge and animates gains. While enabled it listens
 * for two events: one hides the reward mark, the other compares the stored progress with what the
 * badge shows and starts a flight of icons. Each arriving icon moves the bar a step through
 * FillBar, and the flight ends in UpdateWordPass, which sets the badge to the stored values.
 */
#include "economy/pass/WordPassButton.h"

#include "crossword/widgets/CoinFlight.h"
#include "data/player/PlayerDataModule.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/RemindMark.h"

namespace lumi {
namespace {

constexpr int kExpPerIcon = 2;
constexpr int kMostIcons = 8;
// Both the gap between two icons and the time the bar takes for one icon's share, so a fill is due
// to end as the next icon lands.
constexpr float kIconInterval = 0.2f;
constexpr float kFlyTime = 0.7f;

constexpr auto NeedExp = PlayerDataModule::GetLevelNeedExp;

}  // namespace

void WordPassButton::OnEnable() {
    Listen(EventName::WORDPASS_HIDE_REWARDMARK, this, &WordPassButton::HideRewardMark);
    Listen(EventName::WORDPASS_ADD_EXPERIENCE_ANI, this, &WordPassButton::UpdateExperience);
    UpdateWordPass();
}

void WordPassButton::OnDisable() {
    StopListening(EventName::WORDPASS_HIDE_REWARDMARK, this, &WordPassButton::HideRewardMark);
    StopListening(EventName::WORDPASS_ADD_EXPERIENCE_ANI, this, &WordPassButton::UpdateExperience);
}

void WordPassButton::UpdateWordPass() {
    const auto& player = PlayerDataModule::Instance();
    // A fill still running would go on writing its old target over the values set below.
    m_Fill.Kill();
    m_CurrentLevel = player.WordPassCurrentLevel();
    m_CurrentExp = player.WordPassCurrentExp();
    m_LevelText->SetText(std::to_string(m_CurrentLevel));
    m_ExpProgress->SetMaxValue(player.GetCurrentNeedExp());
    m_ExpProgress->SetValue(m_CurrentExp);
    player.CheckWordPassHasReward() ? m_Mark->Show() : m_Mark->Hide();
}

void WordPassButton::AddListener(Action clickAction) {
    m_Btn->AddListener(std::move(clickAction));
}

void WordPassButton::ControllerBtnEnable(bool state) {
    m_Btn->ControllerBtnEnable(state);
}

void WordPassButton::PlayShowAni() {
    if (m_Rect->ActiveSelf()) return;
    // Set before the node becomes active, so the badge doesn't appear at full size first.
    m_Rect->SetLocalScale(0);
    m_Rect->SetActive(true);
    ScaleTo(m_Rect, 1, 0.4f).SetEase(Ease::OutBack);
}

void WordPassButton::HideRewardMark() {
    m_Mark->Hide();
}

void WordPassButton::UpdateExperience() {
    const int level = PlayerDataModule::Instance().WordPassCurrentLevel();
    const int exp = PlayerDataModule::Instance().WordPassCurrentExp();
    // A flight under way ends by showing the stored state, this gain included.
    if (m_Flight.IsRunning() || (level == m_CurrentLevel && exp == m_CurrentExp)) return;

    // Example: level 1 with 8 shown, level 2 with 3 stored, and level 1 needing 10. The gain is 3
    // - 8 + 10 = 5, which makes 2 icons worth 2.5 each. A lower stored level counts as no gain and
    // leads to a plain refresh.
    float gain = level < m_CurrentLevel ? 0 : exp - m_CurrentExp;
    for (int passed = m_CurrentLevel; passed < level; ++passed) gain += NeedExp(passed);
    const int count = std::min(static_cast<int>(gain / kExpPerIcon), kMostIcons);
    m_Flight = StartRoutine(PlayAddExpAni(count, gain / std::max(count, 1)));
}

Routine WordPassButton::PlayAddExpAni(int count, float oneChange) {
    co_await Seconds(0.6f);
    const Node* taskButton = FindWithTag("TaskBtn");
    const Vector2 start = taskButton ? taskButton->Position() : Vector2(0);
    if (count > 0) PlaySound("coin_collect_start");
    for (int started = 0; started < count; ++started) {
        Node& icon = NewFlyer(m_ExpPrefab, m_ExpParent, start);
        const auto arrive = [this, &icon, oneChange] {
            if (m_Flight.IsRunning()) FillBar(oneChange);
            LandFlyer(icon);
        };
        ScaleTo(icon, 1.2f, kFlyTime);
        FlyOnArc(icon, Space::World, start, m_TargetRect->Position(), kFlyTime)
            .SetEase(Ease::Linear)
            .OnComplete({this, arrive});
        co_await Seconds(kIconInterval);
    }
    // The last icon lands 0.7 after its start, but this wait ends 0.9 after it, which leaves 0.2
    // for the last fill.
    if (count > 0) co_await Seconds(kFlyTime);
    UpdateWordPass();
}

// Adds one icon's share. The level loop ends only if each level's need is above zero.
void WordPassButton::FillBar(float gain) {
    m_Fill.Kill(true);
    m_CurrentExp += gain;
    if (m_CurrentExp < NeedExp(m_CurrentLevel)) {
        m_Fill = m_ExpProgress->ValueTo(m_CurrentExp, kIconInterval);
        return;
    }
    while (m_CurrentExp >= NeedExp(m_CurrentLevel)) m_CurrentExp -= NeedExp(m_CurrentLevel++);

    const float left = m_ExpProgress->MaxValue() - m_ExpProgress->Value();
    // Splits the 0.2 by distance: with 2 left in the old level and 3 in the new one, the first
    // part takes 0.08 and the second 0.12. Several levels gained at once still show as one fill
    // and one restart.
    const float fillTime = kIconInterval * left / std::max(left + m_CurrentExp, 1.0f);
    const auto levelUp = [this, level = m_CurrentLevel] {
        m_LevelText->SetText(std::to_string(level));
        m_ExpProgress->SetValue(0);
        m_ExpProgress->SetMaxValue(NeedExp(level));
    };
    m_Fill = Sequence(this)
                 .Append(m_ExpProgress->ValueTo(m_ExpProgress->MaxValue(), fillTime))
                 .AppendCallback({this, levelUp})
                 .Append(m_ExpProgress->ValueTo(m_CurrentExp, std::max(kIconInterval - fillTime, 0.01f)));
}

}  // namespace lumi
