#include "frame/scroll/LoopScrollRect.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Placed.h"

namespace lumi {

void LoopScrollRect::RefreshScrollView(int index, int count) {
    if (index < 0 || index >= count) return;
    StopMove();
    HideLines();
    if (Items.empty()) AddItem();
    DataCount = count;
    Node& content = ScrollRect->Content();
    content.SetSize({content.Size().x, Top + LineHeight() * count - Spacing + Bottom});

    VisualNums = static_cast<int>(std::ceil(GetNode().Size().y / LineHeight())) + 1;
    for (; std::ssize(Items) > VisualNums; Items.pop_back()) Items.back()->GetNode().Destroy();
    while (std::ssize(Items) < VisualNums) AddItem();
    RefreshItemByIndex(index);
}

void LoopScrollRect::RefreshItemByIndex(int index) {
    if (!HasLine(index)) return;
    ScrollRect->Content().SetAnchoredPosition(GetItemAnchoredPositionByIndex(index));
    HideLines();
    ShowLinesInView();
}

Vector2 LoopScrollRect::GetItemAnchoredPositionByIndex(int index) {
    if (!HasLine(index)) return {0, 0};
    ScrollRect->StopMovement();
    if (CurShowPlace == ShowPlaceType::Center) index = std::max(index - VisualNums / 2 + 1, 0);
    const Node& content = ScrollRect->Content();
    const float lowest = content.Size().y - GetNode().Size().y;
    return {content.AnchoredPosition().x, std::max(0.0f, std::min(Top + LineHeight() * index, lowest))};
}

void LoopScrollRect::MoveToItemByIndex(int index, float delay) {
    if (!HasLine(index)) return;
    StopMove();
    if (delay <= 0) return RefreshItemByIndex(index);
    StartRoutine(Move(GetItemAnchoredPositionByIndex(index), delay));
}

Routine LoopScrollRect::Move(Vector2 to, float duration) {
    IsMoveToAning = true;
    ScrollRect->SetEnabled(false);
    const Vector2 from = ScrollRect->Content().AnchoredPosition();
    for (float elapsed = 0; elapsed < duration;) {
        co_await EndOfFrame();
        elapsed += Time::Delta();
        ScrollRect->Content().SetAnchoredPosition(Lerp(from, to, elapsed / duration));
        ShowLinesInView();
    }
    IsMoveToAning = false;
    ScrollRect->SetEnabled(true);
}

void LoopScrollRect::StopMove() {
    if (!std::exchange(IsMoveToAning, false)) return;
    StopAllRoutines();
    if (ScrollRect) ScrollRect->SetEnabled(true);
}

void LoopScrollRect::ShowLinesInView() {
    if (DataCount == 0) return;
    const float viewTop = ScrollRect->Content().AnchoredPosition().y - Top;
    const float viewBottom = viewTop + GetNode().Size().y;
    const int first = std::clamp(static_cast<int>(viewTop / LineHeight()), 0, DataCount - 1);
    const int end = std::clamp(static_cast<int>(std::ceil(viewBottom / LineHeight())), first, DataCount);

    for (; !VisualItems.empty() && StartIndex < first; VisualItems.pop_front(), ++StartIndex) {
        PushItem(VisualItems.front());
    }
    for (; !VisualItems.empty() && LastIndex() > end; VisualItems.pop_back()) PushItem(VisualItems.back());
    if (VisualItems.empty()) StartIndex = first;
    while (StartIndex > first) VisualItems.push_front(PopItem(--StartIndex));
    while (LastIndex() < end) VisualItems.push_back(PopItem(LastIndex()));
}

void LoopScrollRect::HideLines() {
    for (const Line& line : VisualItems) PushItem(line);
    VisualItems.clear();
}

void LoopScrollRect::AddItem() {
    auto& line = Instantiate<LoopScrollRectItem>(ItemCell, ScrollRect->Content());
    const Vector2 size = line.GetNode().Size();
    Placed(line).At(kTop, 0, 0).Pivot(kTop).Size(size.x, size.y);
    m_ItemHeight = size.y;
    PushItem(line);
}

void LoopScrollRect::PushItem(const Line& line) {
    line->SetActive(false);
    Items.push_back(line);
}

LoopScrollRect::Line LoopScrollRect::PopItem(int index) {
    if (Items.empty()) {
        Log("没有元素了");
        AddItem();
    }
    Line line = Items.front();
    Items.pop_front();
    line->SetActive(true);
    line->GetNode().SetAnchoredPosition({0, -(Top + LineHeight() * index)});
    line->RefreshItem(index);
    return line;
}

}  // namespace lumi
