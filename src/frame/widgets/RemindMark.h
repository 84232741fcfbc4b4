#pragma once

#include "engine/scene/Placed.h"

namespace lumi {

/// The red dot that bobs on a button while something waits behind it.
class RemindMark : public Component {
public:
    void Show();
    void Hide();

    Ref<Node> m_Rect;
    Vector2 m_StartAnchoredPos{0};
    Vector2 m_EndAnchoredPos{0};
    float m_MoveTime = 0.5f;
};

/// A hidden mark at a distance from its parent's upper right corner.
Placed<RemindMark> MakeRemindMark(const NodeRef& parent, std::string name, Vector2 position = {-16, -16});

}  // namespace lumi
