/*
 * Scrolls a dictionary page, but hands a sideways drag to the swipe callbacks. A drag starts as a
 * scroll, and once it has become a swipe it stays one until it ends.
 */
#include "crossword/dictionary/DicPage.h"

#include "engine/ui/Text.h"

namespace lumi {
namespace {

constexpr float kSwipePixels = 20;

}  // namespace

void DicPage::UpdateMessage(std::string message) {
    m_Message->SetActive(!message.empty());
    m_Loading->SetActive(message.empty());
    m_Message->SetText(std::move(message));
    StopMovement();
    SetOffset(0);
}

void DicPage::OnBeginDrag(const PointerEvent& event) {
    m_StartPos = event.pressPosition;
    m_IsDragX = false;
    ScrollView::OnBeginDrag(event);
}

void DicPage::OnDrag(const PointerEvent& event) {
    const Vector2 moved = event.position - m_StartPos;
    // Moving 25 across and 10 down becomes a swipe; 25 across and 30 down stays a scroll.
    if (m_IsDragX) {
        OnDragKeep(moved.x);
    } else if (std::abs(moved.x) > kSwipePixels && std::abs(moved.x) >= std::abs(moved.y)) {
        m_IsDragX = true;
        // Swipe distances count from here, so they leave out the pixels moved before the switch.
        m_StartPos = event.position;
        OnDragStart();
        ScrollView::OnEndDrag(event);
    } else {
        ScrollView::OnDrag(event);
    }
}

void DicPage::OnEndDrag(const PointerEvent& event) {
    if (std::exchange(m_IsDragX, false)) {
        OnDragEnd(event.position.x - m_StartPos.x);
    } else {
        ScrollView::OnEndDrag(event);
    }
}

}  // namespace lumi
