#include "frame/widgets/RemindMark.h"

#include "engine/ui/Image.h"
#include "skin/Theme.h"

namespace lumi {

Placed<RemindMark> MakeRemindMark(const NodeRef& parent, std::string name, Vector2 position) {
    const auto mark = Make<RemindMark>(parent, std::move(name)).At(kTopRight, position.x, position.y).Size(42).Hidden();
    mark.With<Image>(Sprite::Circle());
    Make<Image>(mark, "Dot", Sprite::Circle(), skin::kCoral).Stretch(4);
    mark->m_Rect = mark;
    mark->m_StartAnchoredPos = position;
    mark->m_EndAnchoredPos = position + Vector2(0, 10);
    return mark;
}

}  // namespace lumi
