#include "frame/scroll/ExpandCircularScrollRect.h"

#include "engine/motion/Tweens.h"

namespace lumi {
namespace {

constexpr float kGlideTime = 0.3f;

}  // namespace

void ExpandCircularScrollRect::Init(FillCell callback) {
    m_FunCallback = std::move(callback);
    m_Row = 1;
    OnInit();
}

void ExpandCircularScrollRect::ShowList(int count, int index, bool isOpen, int indexNotCanOpen) {
    if (count <= 0) return;
    m_IndexNotCanOpen = indexNotCanOpen;
    index = std::clamp(index, 0, count - 1);
    if (index != m_IndexNotCanOpen) {
        m_IsExpand = isOpen;
        if (isOpen) m_CurOpenIndex = index;
    }
    ShowList(count, index);
    m_IsClearList = true;
}

void ExpandCircularScrollRect::OnClickCell(int index, bool isExpand) {
    if (index == m_IndexNotCanOpen || !HasCell(index)) return;
    m_IsExpand = !IsOpen(index) || isExpand;
    ShowExpandCell(index);
}

void ExpandCircularScrollRect::ShowExpandCell(int index) {
    if (!HasCell(index)) return;
    const int previous = std::exchange(m_CurOpenIndex, index);
    CulContentSize(ItemCount());
    for (int i = 0; i < ItemCount(); ++i) {
        CellInfo& info = m_CellInfos[i];
        info.pos = CulCellPosition(i);
        const bool needInit = Recycle(info);
        if (info.obj && !needInit) {
            KillTweens(info.obj);
            MoveTo(info.obj, Space::Anchored, info.pos, kGlideTime);
        }
        const bool changes = i == previous || i == index;
        if (changes || needInit) FuncCallback(info, changes, needInit);
    }
}

void ExpandCircularScrollRect::FuncCallback(const CellInfo& info, bool isShowAni, bool needInit) {
    if (info.obj) m_FunCallback(*info.obj, info.Index, needInit, IsOpen(info.Index), isShowAni);
}

Vector2 ExpandCircularScrollRect::CulCellPosition(int index) const {
    const bool belowOpening = m_IsExpand && index > m_CurOpenIndex;
    const float shift = belowOpening ? OpenHeight() + m_TipsSpacing : m_Spacing;
    return CircularScrollRect::CulCellPosition(index) - Vector2(0, shift);
}

void ExpandCircularScrollRect::CulContentSize(int count) {
    SetContentLength(ListLength(count) + (m_IsExpand ? OpenHeight() : 0));
}

bool ExpandCircularScrollRect::IsOutRange(float pos, int index) const {
    const float aboveView = m_Content->AnchoredPosition().y + pos;
    return aboveView > m_CellSize.y + (IsOpen(index) ? OpenHeight() : 0) || aboveView < -ViewLength() - OpenHeight();
}

}  // namespace lumi
