#pragma once

#include "frame/scroll/CircularScrollRect.h"

namespace lumi {

/// A recycling list with one item a page. It glides to the current page, and a quick drag turns one page.
class PageViewCircularScrollRect : public CircularScrollRect, public DragHandler {
public:
    void ShowList(int count, int index = 0) override;
    void SetToPageIndex(int index);
    int NowIndex() const { return m_NowIndex; }
    void SetNowIndex(int index) { m_NowIndex = index; }

    void OnBeginDrag(const PointerEvent&) override { m_IsDrag = true; }
    void OnEndDrag(const PointerEvent&) override;

    float m_SlideSpeed = 5;

private:
    void Update() override;
    void GlideTo(int page);

    int m_NowIndex = 0;
    /// The page at the end of the drag before.
    int m_LastIndex = -1;
    bool m_IsDrag = false;
    float m_TargetPos = 0;
};

}  // namespace lumi
