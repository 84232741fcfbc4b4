/*
 * Animates the home screen in and out. PlayAni starts from the hidden state and TransitionAni from
 * the shown one; both kill what is running, set that state at once and build a new sequence. The
 * sequence is kept in m_Sequence and tagged with kAniId, so that the next animation or the panel's
 * end can stop it. Entry unlocks the buttons and leaving locks them.
 */
#include "economy/home/HomePanel.h"

#include "crossword/widgets/Iridel.h"
#include "economy/pass/WordPassButton.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/Canvas.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

// An alpha, not a duration: the level and daily buttons begin their entry at this opacity.
constexpr float kButtonFade = 0.3f;

Ref<CanvasGroup> GroupOf(const Ref<ButtonTouchEffect>& button) {
    return button->GetNode().Get<CanvasGroup>();
}

}  // namespace

std::array<const HomePanel::SideButton*, 6> HomePanel::SideButtons() const {
    return {&m_SettingRect, &m_ShopRect, &m_WeeklyRect, &m_ActivityRect, &m_RankRect, &m_TaskRect};
}

std::array<NodeRef, 3> HomePanel::CornerButtons() const {
    return {NodeRef(m_ExploreBtn), NodeRef(UserBtn), NodeRef(m_WordPassBtn)};
}

void HomePanel::ControllerBtnEnable(bool state) {
    for (const auto& button : {SettingBtn, LevelBtn, DailyGameBtn, m_ExploreBtn, m_TaskBtn, RankListBtn, UserBtn}) {
        button->ControllerBtnEnable(state);
    }
    // Handled apart from the list because this button has a different type.
    m_WordPassBtn->ControllerBtnEnable(state);
}

// Sets values directly, so running tweens must be killed first or they would move the buttons
// again.
void HomePanel::SetRestingState(bool shown) {
    for (const SideButton* side : SideButtons()) side->rect->SetAnchoredPosition(shown ? side->home : side->away);
    m_CanvasGroup->SetAlpha(shown ? 1 : 0);
    const float scale = shown ? 1 : 0;
    for (const NodeRef& node : CornerButtons()) node->SetLocalScale(scale);
    LevelBtn->GetNode().SetLocalScale(scale);
    DailyGameBtn->GetNode().SetLocalScale(scale);
    GroupOf(LevelBtn)->SetAlpha(shown ? 1 : kButtonFade);
    GroupOf(DailyGameBtn)->SetAlpha(shown ? 1 : kButtonFade);
}

void HomePanel::PlayAni() {
    ControllerBtnEnable(true);
    m_Sequence.Kill();
    KillTweensWithId(kAniId);
    SetRestingState(false);

    const Sequence sequence(this);
    sequence.SetId(kAniId);
    sequence.Insert(0, FadeTo(m_CanvasGroup, 1, 0.3f));
    sequence.InsertCallback(0, {this, [this] { m_Iridel->Show(); }});
    // Overshoots and settles: the level button grows to 1.1 between 0.2 and 0.5 s, then shrinks to
    // 1 by 0.6 s. The daily button starts 0.05 s later.
    sequence.Insert(0.2f, ScaleTo(LevelBtn, 1.1f, 0.3f));
    sequence.Insert(0.2f, FadeTo(GroupOf(LevelBtn), 1, 0.2f));
    sequence.Insert(0.5f, ScaleTo(LevelBtn, 1, 0.1f));
    sequence.Insert(0.25f, ScaleTo(DailyGameBtn, 1.1f, 0.3f));
    sequence.Insert(0.25f, FadeTo(GroupOf(DailyGameBtn), 1, 0.2f));
    sequence.Insert(0.6f, ScaleTo(DailyGameBtn, 1, 0.1f));
    for (const SideButton* side : SideButtons()) {
        sequence.Insert(0.3f, MoveTo(side->rect, Space::Anchored, side->home, 0.3f).SetEase(Ease::OutBack));
    }
    for (const NodeRef& node : CornerButtons()) {
        sequence.Insert(0.3f, ScaleTo(node, 1, 0.3f));
    }
    m_Sequence = sequence;
}

void HomePanel::TransitionAni(Action callback) {
    ControllerBtnEnable(false);
    m_Sequence.Kill();
    KillTweensWithId(kAniId);
    // An entry that was cut short jumps to its end here, so the leave animation starts from full
    // positions and scales.
    SetRestingState(true);

    const Sequence sequence(this);
    sequence.SetId(kAniId);
    // This fade ends last, at 0.65 s, while the slides are over at 0.3 s, so the callback waits
    // for it.
    sequence.Insert(0.2f, FadeTo(m_CanvasGroup, 0, 0.45f).SetEase(Ease::OutQuad));
    for (const SideButton* side : SideButtons()) {
        sequence.Insert(0, MoveTo(side->rect, Space::Anchored, side->away, 0.3f).SetEase(Ease::InBack));
    }
    for (const NodeRef& node : CornerButtons()) {
        sequence.Insert(0, ScaleTo(node, 0, 0.3f).SetEase(Ease::InBack));
    }
    sequence.InsertCallback(0.15f, {this, [this] { m_Iridel->Hide(); }});
    sequence.OnComplete(std::move(callback));
    m_Sequence = sequence;
}

}  // namespace lumi
