/*
 * Computes a node's size and place from its anchors, pivot and offsets, and caches the resulting
 * world transform. Setters that find a real change mark the subtree stale, and ToWorld rebuilds on
 * demand, going up through the ancestors. Changes of size also pass through Resized, which tells
 * the components.
 */
#include "engine/scene/Node.h"

namespace lumi {

void Node::SetAnchors(Vector2 min, Vector2 max) {
    if (min == m_AnchorMin && max == m_AnchorMax) return;
    const Vector2 size = Size();
    m_AnchorMin = min;
    m_AnchorMax = max;
    InvalidateTransform();
    if (Size() != size) Resized();
}

void Node::SetPivot(Vector2 pivot) {
    // The anchored position stays, so the rectangle shifts about the pivot; its size does not
    // change, hence no Resized.
    if (std::exchange(m_Pivot, pivot) != pivot) InvalidateTransform();
}

void Node::SetAnchoredPosition(Vector2 position) {
    if (std::exchange(m_AnchoredPosition, position) != position) InvalidateTransform();
}

void Node::SetSizeDelta(Vector2 sizeDelta) {
    if (std::exchange(m_SizeDelta, sizeDelta) == sizeDelta) return;
    InvalidateTransform();
    Resized();
}

void Node::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // Needs the new size delta: offsets 10 and -20 give -30, and with a pivot of 0.5 the position
    // is 10 - 15 = -5.
    SetAnchoredPosition(min + m_SizeDelta * m_Pivot);
}

Vector2 Node::Size() const {
    // With equal anchors the parent is not asked, which a node without one relies on. Otherwise
    // anchors 0 to 1 in a parent 400 wide with a delta of -20 give 380.
    return m_AnchorMin == m_AnchorMax ? m_SizeDelta : m_SizeDelta + m_Parent->Size() * (m_AnchorMax - m_AnchorMin);
}

Rect Node::LocalRect() const {
    const Vector2 size = Size();
    return {-size * m_Pivot, size - size * m_Pivot};
}

Vector2 Node::AnchorPoint() const {
    return m_Parent ? m_Parent->LocalRect().At(m_AnchorMin + (m_AnchorMax - m_AnchorMin) * m_Pivot) : Vector2(0);
}

Vector2 Node::LocalPosition() const {
    return AnchorPoint() + m_AnchoredPosition;
}

void Node::SetPosition(Vector2 world) {
    // Under a parent scaled to nothing every place is the same one.
    if (std::isnormal(m_Parent->ToWorld().Determinant())) SetLocalPosition(m_Parent->InverseTransformPoint(world));
}

void Node::SetLocalScale(Vector2 scale) {
    if (std::exchange(m_Scale, scale) != scale) InvalidateTransform();
}

Vector2 Node::WorldScale() const {
    return m_Parent ? m_Scale * m_Parent->WorldScale() : m_Scale;
}

void Node::SetRotation(float degrees) {
    if (std::exchange(m_Rotation, degrees) != degrees) InvalidateTransform();
}

void Node::SetTilt(Vector2 degrees) {
    if (std::exchange(m_Tilt, degrees) != degrees) InvalidateTransform();
}

const Affine& Node::ToWorld() const {
    if (!m_TransformStale) return m_ToWorld;
    const Vector2 axis = m_Rotation == 0 ? Vector2(1, 0) : DirectionAt(m_Rotation);
    // Seen straight on, a tilt only foreshortens.
    const Vector2 scale =
        m_Tilt == Vector2(0) ? m_Scale : m_Scale * Vector2(DirectionAt(m_Tilt.y).x, DirectionAt(m_Tilt.x).x);
    const Affine toParent{axis * scale.x, Vector2(-axis.y, axis.x) * scale.y, LocalPosition()};
    // Refreshing the parent too means that a fresh node has only fresh ancestors, which lets
    // InvalidateTransform stop at a stale one.
    m_ToWorld = m_Parent ? m_Parent->ToWorld() * toParent : toParent;
    m_TransformStale = false;
    return m_ToWorld;
}

bool Node::ContainsWorldPoint(Vector2 world) const {
    return std::isnormal(ToWorld().Determinant()) && LocalRect().Contains(InverseTransformPoint(world));
}

void Node::InvalidateTransform() {
    // Everything below a stale node is stale already.
    if (std::exchange(m_TransformStale, true)) return;
    for (const auto& child : m_Children) child->InvalidateTransform();
}

void Node::Resized() {
    NotifyLayout();
    for (const auto& child : m_Children) {
        // Children with equal anchors keep their size, so the walk stops at them.
        if (child->m_AnchorMin != child->m_AnchorMax) child->Resized();
    }
}

}  // namespace lumi
