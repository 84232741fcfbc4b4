#pragma once

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "frame/grid/IntVector2.h"

namespace lumi {

/// The gift that today's daily puzzle hides on one crossing cell of its board. It pops up there, and goes when the
/// board opens the reward cards for that cell's letter.
class DailyRewardBox : public Component {
public:
    /// Stands on the cell: its board place, world position and scale.
    void Show(IntVector2 cell, Vector2 position, float mul);

    IntVector2 InV2Index;
    Ref<Node> m_TurntableRect;
    float m_Time = 1;
    float m_SpeedUpTime = 1.0f / 3;
    float m_SpeedDownTime = 2.0f / 3;

private:
    Sequence m_Pop;
};

}  // namespace lumi
