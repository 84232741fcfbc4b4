/*
 * Shows and hides a mark that moves to and fro between two positions.
 */
#include "frame/widgets/RemindMark.h"

#include "engine/motion/Tweens.h"

namespace lumi {

void RemindMark::Show() {
    // Without this, a second `Show` would leave two endless tweens moving the same node.
    KillTweens(m_Rect);
    m_Rect->SetAnchoredPosition(m_StartAnchoredPos);
    m_Rect->SetActive(true);
    MoveTo(m_Rect, Space::Anchored, m_EndAnchoredPos, m_MoveTime)
        .SetEase(Ease::InOutSine)
        .SetLoops(kForever, LoopType::Yoyo);
}

void RemindMark::Hide() {
    KillTweens(m_Rect);
    m_Rect->SetActive(false);
    m_Rect->SetAnchoredPosition(m_StartAnchoredPos);
}

}  // namespace lumi
