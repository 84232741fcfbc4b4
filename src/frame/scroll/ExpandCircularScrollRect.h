#pragma once

#include "frame/scroll/CircularScrollRect.h"

namespace lumi {

/// A vertical recycling list in which one item at a time can be opened: room is made under it, and the cells below
/// glide to their new places.
class ExpandCircularScrollRect : public CircularScrollRect {
public:
    /// `needInit` says that the cell may have shown another item before.
    using FillCell = Callback<void(Node& cell, int index, bool needInit, bool isOpen, bool isShowAni)>;

    void Init(FillCell callback);
    using CircularScrollRect::ShowList;
    void ShowList(int count, int index, bool isOpen, int indexNotCanOpen);
    /// Opens the item or moves the opening to it; `isExpand` decides only for the item that is open.
    void OnClickCell(int index, bool isExpand);
    void ShowExpandCell(int index);

    /// The height of the room under the open item; set it before opening.
    float m_ExpandTipsHeight = 0;
    /// The gap around that room.
    float m_TipsSpacing = 0;

protected:
    void FuncCallback(const CellInfo& info, bool isShowAni, bool needInit) override;
    Vector2 CulCellPosition(int index) const override;
    void CulContentSize(int count) override;
    bool IsOutRange(float pos, int index) const override;

private:
    bool IsOpen(int index) const { return m_IsExpand && index == m_CurOpenIndex; }
    bool HasCell(int index) const { return index >= 0 && index < ItemCount() && m_CellInfos[index].obj; }
    float OpenHeight() const { return m_ExpandTipsHeight + m_TipsSpacing; }

    bool m_IsExpand = false;
    /// The item that is open, or was last.
    int m_CurOpenIndex = -1;
    int m_IndexNotCanOpen = -1;
    FillCell m_FunCallback;
};

}  // namespace lumi
