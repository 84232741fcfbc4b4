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
    button.SetAnchoredPosition(button.AnchoredPosition() - kSlide);
    MoveBy(button, kSlide, kSlideTime).SetEase(Ease::OutBack).SetDelay(kSlideDelay);
}

void FullScreenDialog::OnClose(const Sequence& sequence) {
    sequence.Insert(0, MoveBy(m_CloseBtn, -kSlide, kSlideTime).SetEase(Ease::InBack));
}

void FullScreenDialog::OnCloseOver() {
    Raise(EventName::UI_EVENT_PLAY_HOME_ANI);
}

}  // namespace lumi
