/*
 * Slides a page's close button in from 150 units to the left and out again, at the times that
 * `m_CloseSlide` chooses. `Start` notes the resting place and moves the button aside; then `Start`
 * or `OnShowOver` brings it in, and `OnClose` or `OnClickCloseBtn` takes it out. When the page has
 * closed, an event asks for the home screen's animation.
 */
#include "frame/dialogs/FullScreenDialog.h"

#include "engine/motion/Tweens.h"
#include "frame/bus/EventManager.h"

namespace lumi {
namespace {

constexpr Vector2 kSlide{150, 0};
constexpr float kSlideDelay = 0.25f;
constexpr float kSlideTime = 0.3f;

}  // namespace

void FullScreenDialog::Start() {
    m_CloseBtn->AddListener({this, &FullScreenDialog::OnClickCloseBtn});
    Node& button = m_CloseBtn->GetNode();
    // Read before the button is moved aside, since every later slide is reckoned from it. The view
    // must have placed the button by now.
    m_CloseShowPos = button.AnchoredPosition();
    button.SetAnchoredPosition(m_CloseShowPos - kSlide);
    if (m_CloseSlide == CloseSlide::WithAnimations)
        m_CloseTween = MoveBy(button, kSlide, kSlideTime).SetEase(Ease::OutBack).SetDelay(kSlideDelay);
}

void FullScreenDialog::OnShowOver() {
    if (m_CloseSlide != CloseSlide::AroundAnimations) return;
    m_CloseTween = MoveTo(m_CloseBtn, Space::Anchored, m_CloseShowPos, kSlideTime).SetEase(Ease::OutBack);
}

void FullScreenDialog::OnClose(const Sequence& sequence) {
    // Inserted at 0, so it runs beside the dialog's own tween: next to the 0.4 s fade of a page,
    // the 0.3 s slide makes the close no longer.
    if (m_CloseSlide == CloseSlide::WithAnimations)
        sequence.Insert(0, MoveBy(m_CloseBtn, -kSlide, kSlideTime).SetEase(Ease::InBack));
}

void FullScreenDialog::OnClickCloseBtn() {
    if (m_CloseSlide == CloseSlide::WithAnimations) return CloseSelf();
    // A tap may come while the button is still sliding in, and two tweens would then pull at one
    // position. The new target is absolute, so the slide ends in the right place from wherever the
    // old one stopped.
    m_CloseTween.Kill();
    m_CloseTween = MoveTo(m_CloseBtn, Space::Anchored, m_CloseShowPos - kSlide, kSlideTime)
                       .SetEase(Ease::InBack)
                       .OnComplete({this, &FullScreenDialog::CloseSelf});
}

void FullScreenDialog::OnCloseOver() {
    Raise(EventName::UI_EVENT_PLAY_HOME_ANI);
}

}  // namespace lumi
