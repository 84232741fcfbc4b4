#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/ScrollView.h"

namespace lumi {

/// A scroll view that glides on for longer after a flick.
class ScrollRectEx : public ScrollView {
public:
    using ScrollView::ScrollView;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void RestScrollDecelerationRate() { SetDecelerationRate(kDefaultDecelerationRate); }

private:
    float BigenDragPos = 0;
    Tween m_PendingReset;
};

}  // namespace lumi
