#pragma once

#include <deque>

#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"

namespace lumi {

enum class ShowPlaceType { Top, Center };

/// A line of a `LoopScrollRect`; derive from it to fill the line.
class LoopScrollRectItem : public Component {
public:
    float Width() const { return GetNode().Size().x; }
    float Height() const { return GetNode().Size().y; }
    virtual void RefreshItem(int /*index*/) {}
};

/// A vertical list of lines of one height, with only as many line objects as its node can show. It can bring any line
/// to the top or the middle, at once or over time.
class LoopScrollRect : public Component {
public:
    /// Rebuilds the list for `count` lines and shows one of them. Here and below, an index of no line is ignored.
    void RefreshScrollView(int index, int count);
    void RefreshItemByIndex(int index);
    /// The list cannot be dragged while it moves.
    void MoveToItemByIndex(int index, float delay);
    /// The content's position that shows the line. Stops a flick.
    Vector2 GetItemAnchoredPositionByIndex(int index);
    float LineHeight() const { return m_ItemHeight + Spacing; }

    /// Its root has a `LoopScrollRectItem`.
    Template ItemCell;
    Ref<ScrollView> ScrollRect;
    float Spacing = 10;
    ShowPlaceType CurShowPlace = ShowPlaceType::Top;
    float Top = 0;
    float Bottom = 0;

protected:
    void OnDisable() override { StopMove(); }

private:
    using Line = Ref<LoopScrollRectItem>;

    void LateUpdate() override { ShowLinesInView(); }
    bool HasLine(int index) const { return index >= 0 && index < DataCount; }
    int LastIndex() const { return StartIndex + static_cast<int>(VisualItems.size()); }
    void ShowLinesInView();
    void HideLines();
    Routine Move(Vector2 to, float duration);
    void StopMove();

    void AddItem();
    void PushItem(const Line& line);
    /// An idle line, or a new one when they have run out, placed and filled.
    Line PopItem(int index);

    std::deque<Line> Items;
    /// The lines in view, from `StartIndex` on.
    std::deque<Line> VisualItems;
    int StartIndex = 0;
    int DataCount = 0;
    int VisualNums = 0;
    float m_ItemHeight = 0;
    bool IsMoveToAning = false;
};

}  // namespace lumi
