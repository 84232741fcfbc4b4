/*
 * Widens the touch area of a small word and gives way where that area overlaps other words. `Fit`
 * sets the size, and `HitTest` then decides for each point whether this word or a neighbour owns
 * it.
 */
#include "events/common/WordReach.h"

#include "engine/ui/Canvas.h"
#include "skin/Theme.h"

namespace lumi {

void WordReach::Fit(Vector2 size) {
    const Node* parent = GetNode().Parent();
    const Canvas* canvas = GetNode().GetInParent<Canvas>();
    const Vector2 scale = parent && canvas ? parent->WorldScale() / canvas->GetNode().WorldScale() : Vector2(1);
    // Dividing by the list's scale within the canvas keeps the minimum constant on the screen: in
    // a list drawn at half size it doubles in local units.
    GetNode().SetSizeDelta(glm::max(size, Vector2(skin::kTouchSize) / scale));
}

bool WordReach::HitTest(Vector2 local) {
    const Node* row = m_Word ? m_Word->Parent() : nullptr;
    const Node* list = row ? row->Parent() : nullptr;
    if (!list) return true;
    const Vector2 world = GetNode().TransformPoint(local);
    for (int r = 0; r < list->ChildCount(); ++r) {
        for (int i = 0; i < list->Child(r).ChildCount(); ++i) {
            const Node& other = list->Child(r).Child(i);
            // Hidden words give up their space. The reach itself must not be a direct child of a
            // row, or its own rectangle would count as a neighbour and refuse the touch.
            if (&other != m_Word.Get() && other.ActiveSelf() && other.ContainsWorldPoint(world)) return false;
        }
    }
    return true;
}

}  // namespace lumi
