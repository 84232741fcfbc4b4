#include "frame/scroll/PageViewCircularScrollRect.h"

#include "engine/core/Time.h"

namespace lumi {
namespace {

constexpr float kTurnSpeed = 50;

}  // namespace

void PageViewCircularScrollRect::ShowList(int count, int index) {
    if (count <= 0) return;
    CircularScrollRect::ShowList(count, index);
    m_IsClearList = true;
    GlideTo(index);
}

void PageViewCircularScrollRect::SetToPageIndex(int index) {
    if (index < 0 || index >= ItemCount()) return;
    m_IsDrag = false;
    GlideTo(index);
    FuncCallback(m_CellInfos[index], false, false);
}

void PageViewCircularScrollRect::OnEndDrag(const PointerEvent&) {
    m_IsDrag = false;
    if (ItemCount() <= 1) return;
    const Vector2 velocity = m_ScrollRect->Velocity();
    const float onwards = Direction() == kVertical ? velocity.y : -velocity.x;
    if (std::abs(onwards) < kTurnSpeed) return;
    GlideTo(m_NowIndex + (onwards > 0 ? 1 : -1));
    if (std::exchange(m_LastIndex, m_NowIndex) != m_NowIndex) FuncCallback(m_CellInfos[m_NowIndex], false, false);
}

void PageViewCircularScrollRect::GlideTo(int page) {
    const int lastPage = ItemCount() - 1;
    m_NowIndex = std::clamp(page, 0, lastPage);
    m_TargetPos = lastPage > 0 ? static_cast<float>(m_NowIndex) / lastPage : 0;
}

void PageViewCircularScrollRect::Update() {
    if (m_IsDrag || !m_ScrollRect) return;
    const float position = m_ScrollRect->NormalizedPosition();
    m_ScrollRect->SetNormalizedPosition(Lerp(position, m_TargetPos, Time::Delta() * m_SlideSpeed));
}

}  // namespace lumi
