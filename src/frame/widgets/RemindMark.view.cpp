/*
 * Builds the mark hidden and fills in the fields that `Show` and `Hide` rely on.
 */
#include "frame/widgets/RemindMark.h"

#include "skin/Pieces.h"

namespace lumi {

Placed<RemindMark> MakeRemindMark(const NodeRef& parent, std::string name, Vector2 position) {
    const auto mark = skin::Badge(parent, std::move(name)).At(position.x, position.y).Hidden().With<RemindMark>();
    mark->m_Rect = mark;
    mark->m_StartAnchoredPos = position;
    // The default position bobs between (-16, -16) and (-16, -6).
    mark->m_EndAnchoredPos = position + Vector2(0, 10);
    return mark;
}

}  // namespace lumi
