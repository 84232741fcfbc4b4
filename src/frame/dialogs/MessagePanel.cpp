#include "frame/dialogs/MessagePanel.h"

#include <fmt/core.h>

#include "engine/motion/Tweens.h"
#include "engine/ui/Text.h"

namespace lumi {
namespace {

constexpr Vector2 kHiddenPosition{0, 300};
constexpr float kSlideDistance = 320;
constexpr float kStayTime = 1.5f;
constexpr float kSlideOutTime = 0.3f;

/// What a raiser passed as the message, as text: a text or a number; anything else, or nothing, shows no words.
std::string TextForm(const Params& params) {
    if (params.empty()) return {};
    const Value& first = params.front();
    if (const auto* text = first.TryAs<std::string>()) return *text;
    if (const auto* number = first.TryAs<int>()) return std::to_string(*number);
    if (const auto* number = first.TryAs<float>()) return fmt::format("{}", *number);
    if (const auto* number = first.TryAs<double>()) return fmt::format("{}", *number);
    return {};
}

}  // namespace

void MessagePanel::OnShow(const Params& params) {
    m_ContentText->SetText(TextForm(params));
    m_Content->SetAnchoredPosition(kHiddenPosition);
    MoveBy(m_Content, {0, -kSlideDistance}, 0.2f);
    StartRoutine(CloseCoroutine());
}

Routine MessagePanel::CloseCoroutine() {
    co_await Seconds(kStayTime);
    // Out of sight first, then a moment more before the close.
    MoveBy(m_Content, {0, kSlideDistance}, kSlideOutTime);
    co_await Seconds(kSlideOutTime);
    co_await Seconds(0.4f);
    CloseSelf();
}

}  // namespace lumi
