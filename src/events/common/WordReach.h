#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace lumi {

/// The room around a small word of an answer list that takes its touches, so that it can be pressed as a button can:
/// at least a button's touch area on the screen, however small the list is drawn. Where it reaches over a neighbouring
/// word's own rectangle, the touch is the neighbour's. The word stands in a row of the list.
class WordReach : public TouchArea {
public:
    /// Covers a word of this size, in the reach's parent's units, and the room around it.
    void Fit(Vector2 size);
    bool HitTest(Vector2 local) override;

    /// The word whose touches it takes, a child of a row.
    Ref<Node> m_Word;
};

}  // namespace lumi
