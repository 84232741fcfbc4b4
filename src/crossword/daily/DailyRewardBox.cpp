/*
 * Pops the node from nothing to twice `mul`, holds it, then settles it at `mul`; the three times
 * are points on one timeline, so the defaults give three steps of a third of a second.
 */
#include "crossword/daily/DailyRewardBox.h"

#include "engine/motion/Tweens.h"
#include "engine/scene/Node.h"

namespace lumi {

void DailyRewardBox::Show(IntVector2 cell, Vector2 position, float mul) {
    InV2Index = cell;
    m_TurntableRect->SetLocalScale(0);
    m_TurntableRect->SetRotation(0);
    m_TurntableRect->SetPosition(position);
    m_Pop.Kill();
    m_Pop = Sequence(this)
                .Append(ScaleTo(m_TurntableRect, 2 * mul, m_SpeedUpTime))
                .AppendInterval(m_SpeedDownTime - m_SpeedUpTime)
                .Append(ScaleTo(m_TurntableRect, mul, m_Time - m_SpeedDownTime));
}

}  // namespace lumi
