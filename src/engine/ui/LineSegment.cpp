/*
 * Keeps the ends of a line in world and in local space and draws it from the local ones.
 * LateUpdate sets the same world points again, so a moved node gets a new mesh and a still one
 * keeps it.
 */
#include "engine/ui/LineSegment.h"

namespace lumi {

void LineSegment::SetPoints(Vector2 worldFrom, Vector2 worldTo) {
    m_From = worldFrom;
    m_To = worldTo;
    const Affine toLocal = GetNode().ToWorld().Inverse();
    if (toLocal(m_From) == m_LocalFrom && toLocal(m_To) == m_LocalTo) return;
    m_LocalFrom = toLocal(m_From);
    m_LocalTo = toLocal(m_To);
    SetMeshDirty();
}

void LineSegment::SetWidth(float width) {
    m_Width = width;
    SetMeshDirty();
}

void LineSegment::LateUpdate() {
    SetPoints(m_From, m_To);  // The node may have moved.
}

void LineSegment::FillMesh(Mesh& mesh) {
    const float length = glm::distance(m_LocalFrom, m_LocalTo);
    // Coinciding points have no direction; any unit vector will do.
    const Vector2 along = length > 0 ? (m_LocalTo - m_LocalFrom) / length : Vector2(1, 0);
    // Reaches half a width past each point: length 100 and width 20 span -10 to 110.
    mesh.AddSprite(Sprite::Circle(), Rect::Around({length / 2, 0}, {length + m_Width, m_Width}), GetColor());
    mesh.Transform(0, {along, {-along.y, along.x}, m_LocalFrom});
}

}  // namespace lumi
