#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Node.h"

namespace lumi {

/// A progress bar: widens its fill over the fill's parent as the value goes from 0 to the maximum. The fill is hidden
/// at 0, and otherwise at least as wide as it is high, so that a pill keeps its shape.
class Slider : public Component {
public:
    explicit Slider(float maxValue = 1) : m_MaxValue(maxValue) {}

    float Value() const { return m_Value; }
    /// Clamped to the range.
    void SetValue(float value);
    float MaxValue() const { return m_MaxValue; }
    void SetMaxValue(float maxValue);
    float NormalizedValue() const { return m_MaxValue > 0 ? m_Value / m_MaxValue : 0; }
    Tween ValueTo(float value, float duration);

    Ref<Node> m_Fill;

protected:
    void OnEnable() override { ShowValue(); }
    void Start() override { ShowValue(); }

private:
    void ShowValue();

    float m_Value = 0;
    float m_MaxValue;
};

}  // namespace lumi
