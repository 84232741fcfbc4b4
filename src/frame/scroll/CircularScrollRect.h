#pragma once

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace lumi {

/// One item of a recycling list.
struct CellInfo {
    /// Of the cell's top left corner, from the content's.
    Vector2 pos{0};
    /// Empty while the item is out of view.
    Ref<Node> obj;
    int Index = 0;
};

/// Shows a list or grid of any length in the `ScrollView` of its node, along that view's axis, with only as many cells
/// as are in view. A cell is either idle in the pool, or shown and named after its item's index.
class CircularScrollRect : public Component {
public:
    /// Must fill the whole cell, which may have shown another item before.
    using FillCell = Callback<void(Node& cell, int index)>;

    /// Comes before any list is shown.
    void Init(FillCell callback);
    /// Lays out `count` items and scrolls to one of them. Without items the list stays as it is.
    virtual void ShowList(int count, int index = 0);
    /// Fills the cells in view again.
    virtual void UpdateList();
    /// The same for one item, counted from 1.
    void UpdateCell(int number);

    const std::vector<CellInfo>& CellInfos() const { return m_CellInfos; }

    /// The size of its root is the size of every cell.
    Template m_CellTemplate;
    /// Between cells, both ways.
    float m_Spacing = 0;
    /// Cells a line.
    int m_Row = 1;
    /// Before the first line and after the last.
    float Top = 0;
    float Bottom = 0;

protected:
    void OnInit();
    /// Hands the cells that went out of view to the items that came in.
    void UpdateCheck();

    virtual void FuncCallback(const CellInfo& info, bool isShowAni, bool needInit);
    virtual Vector2 CulCellPosition(int index) const;
    virtual void CulContentSize(int count);
    /// `pos` is the item's position on the scroll axis.
    virtual bool IsOutRange(float pos, int index) const;
    virtual void ScrollRectListener(float /*value*/) { UpdateCheck(); }
    virtual Node& GetPoolsObj();
    virtual void SetPoolsObj(Node& cell);

    /// Gives the item a cell if it is in view and takes it away if not. True when it got one just now.
    bool Recycle(CellInfo& info);
    /// The length of that many items with the spaces around them.
    float ListLength(int count) const;
    void SetContentLength(float length);
    Axis Direction() const { return m_ScrollRect->GetAxis(); }
    float ViewLength() const { return GetNode().Size()[Direction()]; }
    int ItemCount() const { return static_cast<int>(m_CellInfos.size()); }

    Ref<ScrollView> m_ScrollRect;
    Ref<Node> m_Content;
    Vector2 m_CellSize{0};
    std::vector<CellInfo> m_CellInfos;
    /// Whether `ShowList` begins by returning every cell to the pool.
    bool m_IsClearList = false;

private:
    bool InView(const CellInfo& info) const { return !IsOutRange(info.pos[Direction()], info.Index); }
    float LineStep() const { return m_CellSize[Direction()] + m_Spacing; }
    void Release(CellInfo& info);
    void ScrollTo(int index);

    FillCell m_FunCallback;
    std::vector<Ref<Node>> poolsObj;
};

}  // namespace lumi
