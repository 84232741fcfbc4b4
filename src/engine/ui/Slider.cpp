/*
 * Keeps a bar's value within its range and draws it by stretching the fill; both setters end in
 * ShowValue, and ValueTo's tween passes through SetValue.
 */
#include "engine/ui/Slider.h"

#include "engine/motion/Tweens.h"

namespace lumi {

void Slider::SetValue(float value) {
    m_Value = std::clamp(value, 0.0f, m_MaxValue);
    ShowValue();
}

void Slider::SetMaxValue(float maxValue) {
    m_MaxValue = std::max(maxValue, 0.0f);
    SetValue(m_Value);
}

Tween Slider::ValueTo(float value, float duration) {
    return TweenTo(
        this, [this] { return m_Value; }, [this](float now) { SetValue(now); }, value, duration);
}

void Slider::ShowValue() {
    if (!m_Fill) return;
    const float share = NormalizedValue();
    const Vector2 track = m_Fill->Parent()->Size();
    m_Fill->SetActive(share > 0);
    m_Fill->SetAnchors({0, 0}, {share, 1});
    // On a 200 by 20 track, a share of 0.05 gives 10 units, so 10 more are added; from 0.1 up,
    // none.
    m_Fill->SetOffsets({0, 0}, {std::max(0.0f, std::min(track.x, track.y) - track.x * share), 0});
}

}  // namespace lumi
