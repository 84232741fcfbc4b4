#include "frame/dialogs/MessagePanel.h"

#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"

namespace lumi {
namespace {

constexpr Vector2 kHiddenPosition{0, 300};
constexpr float kSlideDistance = 320;
constexpr float kStayTime = 1.5f;

}  // namespace

void MessagePanel::OnShow(const Params& params) {
    m_ContentText->SetText(params.at(0).As<std::string>());
    m_Content->SetAnchoredPosition(kHiddenPosition);
    MoveBy(m_Content, {0, -kSlideDistance}, 0.2f);
    StartRoutine(CloseCoroutine());
}

Routine MessagePanel::CloseCoroutine() {
    co_await Seconds(kStayTime);
    MoveBy(m_Content, {0, kSlideDistance}, 0.3f);
    co_await Seconds(0.4f);
    CloseSelf();
}

}  // namespace lumi
