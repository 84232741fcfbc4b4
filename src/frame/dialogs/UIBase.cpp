/*
 * Takes a dialog from its first hook to its destruction. `Show` runs `OnShow`, activates the node
 * and plays the animation that `ShowType` names, after which `DoShow` calls `OnShowOver` and
 * announces the change; `Close` goes the same way to `DoClose`, which destroys the node. Both keep
 * their sequence in `m_Animation`, so a close takes the place of a show still under way. Without
 * an animation each goes straight to its last step.
 */
#include "frame/dialogs/UIBase.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"

namespace lumi {
namespace {

constexpr Vector2 kAboveScreen{0, 2000};
constexpr float kSmallScale = 0.3f;

}  // namespace

void UIBase::Show(std::string path, const Params& params) {
    OnShow(params);
    // Read after `OnShow`, which may have closed the dialog. `m_Animation` then holds the close
    // animation already, and starting the show animation would overwrite it.
    const bool closedAtOnce = m_IsClosing;
    if (!closedAtOnce) PlaySound("dialog_show");
    PanelPath = std::move(path);
    SetActive(true);
    if (closedAtOnce) return;
    if (!IsAnimated()) return DoShow();
    m_Animation = ShowAnimation();
    m_Animation.OnComplete({this, &UIBase::DoShow});
}

void UIBase::Close() {
    m_IsClosing = true;
    if (!IsAnimated()) return DoClose();
    PlaySound("dialog_close");
    m_Animation.Kill();
    m_Animation = CloseAnimation();
    // The hook gets the sequence with the standard tweens already in it, so an override can insert
    // its own beside them. `DoClose` is tied to the end of the whole sequence and so waits for
    // those too.
    OnClose(m_Animation);
    m_Animation.OnComplete({this, &UIBase::DoClose});
}

void UIBase::CloseSelf() {
    UIManager::Instance().CloseUI(*this);
}

// Sets the starting state at once, before the tweens are made, so that the dialog is not seen in
// its final state first. `CloseAnimation` leads back to the same state.
Sequence UIBase::ShowAnimation() {
    auto& group = GetNode().GetOrAdd<CanvasGroup>();
    const Sequence sequence(this);
    switch (ShowType) {
        case PanelShowType::InOutBack:
            m_Content->SetLocalPosition(kAboveScreen);
            return sequence.Append(MoveTo(m_Content, Space::Local, {0, 0}, 1).SetEase(Ease::InOutBack));
        case PanelShowType::Largen:
            m_Content->SetLocalScale(kSmallScale);
            group.SetAlpha(0);
            return sequence.Append(ScaleTo(m_Content, 1, 0.3f).SetEase(Ease::OutBack)).Join(FadeTo(group, 1, 0.1f));
        case PanelShowType::Spread:
            m_Content->SetLocalScale({0, 1});
            return sequence.Append(ScaleXTo(m_Content, 1, 0.3f).SetEase(Ease::OutBack));
        // Serves `Fade`; `None` does not get here, as `IsAnimated` turns it away.
        default:
            group.SetAlpha(0);
            return sequence.Append(FadeTo(group, 1, 0.4f));
    }
}

Sequence UIBase::CloseAnimation() {
    auto& group = GetNode().GetOrAdd<CanvasGroup>();
    const Sequence sequence(this);
    switch (ShowType) {
        case PanelShowType::InOutBack:
            return sequence.Append(MoveTo(m_Content, Space::Local, kAboveScreen, 1).SetEase(Ease::InOutBack));
        case PanelShowType::Largen:
            // The shrinking takes 0.3 s and the fade fills the last 0.1 s of it, from 0.2 to 0.3,
            // so the dialog stays visible for most of the movement.
            return sequence.Append(ScaleTo(m_Content, kSmallScale, 0.3f).SetEase(Ease::InBack))
                .Insert(0.2f, FadeTo(group, 0, 0.1f));
        case PanelShowType::Spread:
            return sequence.Append(ScaleXTo(m_Content, 0, 0.3f).SetEase(Ease::InBack));
        default:
            return sequence.Append(FadeTo(group, 0, 0.4f).SetEase(Ease::InBack));
    }
}

void UIBase::DoShow() {
    OnShowOver();
    Raise(EventName::UI_UIMANAGER_UI_CHANGE);
}

void UIBase::DoClose() {
    OnCloseOver();
    // The handlers are swapped for an empty signal before they run, so a handler that leads back
    // here finds nothing to run a second time. The node goes last, since hook and handlers may
    // still use it.
    std::exchange(OnCloseOverEvent, {})();
    GetNode().Destroy();
}

void DialogMaskPanel::Start() {
    if (!CanClick && ClickButton) ClickButton->onClick.Add({this, [] {}});
}

}  // namespace lumi
