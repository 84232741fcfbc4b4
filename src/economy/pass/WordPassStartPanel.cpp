/*
 * Announces the new season and, on closing, flies its content into the word pass badge. Showing it
 * already marks the season as started, before the player confirms. The confirm button starts the
 * normal close, `OnClose` puts its own tween in place of the given one, and when the close is over
 * an event tells the rest of the game.
 */
#include "economy/pass/WordPassStartPanel.h"

#include <fmt/core.h>

#include "data/player/PlayerDataModule.h"
#include "economy/pass/WordPassButton.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {

void WordPassStartPanel::Start() {
    m_ConfirmBtn->AddListener({this, &UIBase::CloseSelf});
}

void WordPassStartPanel::OnShow(const Params&) {
    auto& player = PlayerDataModule::Instance();
    m_SeasonText->SetText(fmt::format("SEASON {}", player.WordPassSeason()));
    player.SetWordPassCurrentIsStart(true);
}

void WordPassStartPanel::OnClose(const Sequence& sequence) {
    constexpr float kShrinkTime = 0.5f;
    // The given closing sequence is killed, so nothing but the sequence below leads to `DoClose`;
    // it must complete for the panel to close.
    sequence.Kill();
    // Without a badge the target keeps its present place, and the content shrinks towards that.
    if (const auto& badge = WordPassButton::Current()) m_TargetRect->SetPosition(badge->GetNode().Position());
    Sequence(this)
        .Append(MoveTo(m_Content, Space::World, m_TargetRect->Position(), kShrinkTime))
        .Join(ScaleTo(m_Content, 0.05f, kShrinkTime))
        .SetEase(Ease::InCubic)
        .OnComplete({this, &WordPassStartPanel::DoClose});
}

void WordPassStartPanel::OnCloseOver() {
    Raise(EventName::WORDPASS_START_SEASON_ANI);
}

}  // namespace lumi
