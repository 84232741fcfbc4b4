#include "frame/scroll/CircularScrollRect.h"

#include "engine/motion/Tween.h"
#include "engine/scene/Placed.h"

namespace lumi {
namespace {

void PinToTopLeft(Node& node) {
    const Vector2 size = node.Size();
    node.SetPivot(kTopLeft);
    node.SetAnchor(kTopLeft);
    node.SetSizeDelta(size);
    node.SetAnchoredPosition({0, 0});
}

}  // namespace

void CircularScrollRect::Init(FillCell callback) {
    m_FunCallback = std::move(callback);
    OnInit();
}

void CircularScrollRect::OnInit() {
    if (m_Content) return;
    m_ScrollRect = GetNode().Get<ScrollView>();
    m_Content = m_ScrollRect->Content();
    PinToTopLeft(*m_Content);

    Node& firstCell = GetPoolsObj();
    m_CellSize = firstCell.Size();
    SetPoolsObj(firstCell);

    m_ScrollRect->onValueChanged.Clear();
    m_ScrollRect->onValueChanged.Add({this, &CircularScrollRect::ScrollRectListener});
}

void CircularScrollRect::ShowList(int count, int index) {
    if (count <= 0) return;
    CulContentSize(count);
    ScrollTo(std::clamp(index, 0, count - 1));

    const int kept = m_IsClearList ? 0 : std::min(count, ItemCount());
    for (int i = kept; i < ItemCount(); ++i) Release(m_CellInfos[i]);
    m_CellInfos.resize(count);
    for (int i = 0; i < ItemCount(); ++i) {
        if (i >= kept) m_CellInfos[i] = {.pos = CulCellPosition(i), .Index = i};
        const bool needInit = Recycle(m_CellInfos[i]);
        FuncCallback(m_CellInfos[i], false, needInit);
    }
}

void CircularScrollRect::ScrollTo(int index) {
    // A vertical list keeps the line before the item in view.
    const int line = (Direction() == kVertical ? index - 1 : index) / m_Row;
    m_ScrollRect->StopMovement();
    m_ScrollRect->SetOffset(index == 0 ? 0 : std::min(Top + LineStep() * line, m_ScrollRect->MaxOffset()));
}

void CircularScrollRect::UpdateList() {
    for (int number = 1; number <= ItemCount(); ++number) UpdateCell(number);
}

void CircularScrollRect::UpdateCell(int number) {
    if (number < 1 || number > ItemCount()) return;
    if (const CellInfo& info = m_CellInfos[number - 1]; InView(info)) FuncCallback(info, false, false);
}

void CircularScrollRect::UpdateCheck() {
    // All that left first, so that scrolling back needs no more cells than scrolling on.
    for (CellInfo& info : m_CellInfos) {
        if (info.obj && !InView(info)) Release(info);
    }
    for (int i = 0; i < ItemCount(); ++i) {
        if (Recycle(m_CellInfos[i])) FuncCallback(m_CellInfos[i], false, true);
    }
}

bool CircularScrollRect::Recycle(CellInfo& info) {
    if (!InView(info)) {
        Release(info);
        return false;
    }
    if (info.obj) return false;
    info.obj = GetPoolsObj();
    info.obj->SetAnchoredPosition(info.pos);
    info.obj->SetName(std::to_string(info.Index));
    return true;
}

void CircularScrollRect::Release(CellInfo& info) {
    if (info.obj) SetPoolsObj(*std::exchange(info.obj, nullptr));
}

void CircularScrollRect::FuncCallback(const CellInfo& info, bool /*isShowAni*/, bool /*needInit*/) {
    if (info.obj) m_FunCallback(*info.obj, info.Index);
}

Vector2 CircularScrollRect::CulCellPosition(int index) const {
    Vector2 distance = (m_CellSize + m_Spacing) * static_cast<float>(index % m_Row);
    distance[Direction()] = Top + LineStep() * (index / m_Row);
    return {distance.x, -distance.y};
}

float CircularScrollRect::ListLength(int count) const {
    return Top + LineStep() * ((count + m_Row - 1) / m_Row) + Bottom;
}

void CircularScrollRect::CulContentSize(int count) {
    SetContentLength(ListLength(count));
}

void CircularScrollRect::SetContentLength(float length) {
    Vector2 size = m_Content->Size();
    size[Direction()] = std::max(length, ViewLength());
    m_Content->SetSize(size);
}

bool CircularScrollRect::IsOutRange(float pos, int /*index*/) const {
    const Axis axis = Direction();
    const float intoView = (m_Content->AnchoredPosition()[axis] + pos) * (axis == kVertical ? -1 : 1);
    return intoView < -m_CellSize[axis] || intoView > ViewLength();
}

Node& CircularScrollRect::GetPoolsObj() {
    Ref<Node> cell;
    for (; !cell && !poolsObj.empty(); poolsObj.pop_back()) cell = poolsObj.back();
    if (!cell) {
        cell = Instantiate(m_CellTemplate, m_Content);
        PinToTopLeft(*cell);
    }
    cell->SetLocalScale(1);
    cell->SetActive(true);
    return *cell;
}

void CircularScrollRect::SetPoolsObj(Node& cell) {
    KillTweens(cell);  // A glide must not carry the cell off after another item has got it.
    cell.SetActive(false);
    poolsObj.emplace_back(cell);
}

}  // namespace lumi
