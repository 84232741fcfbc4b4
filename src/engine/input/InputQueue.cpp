/*
 * Pointer and key reports pile up between frames, and once a frame Dispatch turns them into the
 * state that the static getters read and into calls on handler components. A frame takes at most
 * one press or release from the queue; what follows it waits for later frames. The nodes that a
 * press concerns are chosen when it begins, and a drag can take the press and the click away from
 * them before the release.
 */
#include "engine/input/InputQueue.h"

#include "engine/core/Log.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Screen.h"

namespace lumi {
namespace {

template <class Handler>
Handler* AsLive(Component& component) {
    return component.IsActiveAndEnabled() && !component.IsDoomed() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The first node from this one up that has a live handler of the kind.
template <class Handler>
Node* Bubble(Node* node) {
    for (; node; node = node->Parent()) {
        if (std::ranges::any_of(node->Components(), [](const auto& owned) { return AsLive<Handler>(*owned); })) break;
    }
    return node;
}

// The count is read before the first call, so a component that a callback appends does not get
// this event. Indexing keeps the loop valid if that append reallocates the list.
template <class Handler, class Parameter, class Argument>
void Send(const Ref<Node>& node, void (Handler::*callback)(Parameter), const Argument& argument) {
    if (!node) return;
    for (std::size_t i = 0, count = node->Components().size(); i < count; ++i) {
        if (auto* handler = AsLive<Handler>(*node->Components()[i])) Guarded([&] { (handler->*callback)(argument); });
    }
}

InputQueue& Queue() {
    return Run::Get<InputQueue>();
}

}  // namespace

bool Input::PointerDown() {
    // One captor is enough to make the pointer read as idle. Captors whose owner has gone are
    // dropped in Dispatch, so the pointer reads as idle until the next one.
    return Queue().m_Down && Queue().m_Captors.empty();
}
bool Input::PointerHeld() {
    return Queue().m_Held && Queue().m_Captors.empty();
}
bool Input::PointerUp() {
    return Queue().m_Up && Queue().m_Captors.empty();
}
Vector2 Input::PointerPosition() {
    return Queue().m_Pointer.position;
}
Vector2 Input::PointerWorldPosition() {
    return Screen::ToWorld(PointerPosition());
}
bool Input::BackPressed() {
    return Queue().m_Keys.back;
}
const std::string& Input::TypedText() {
    return Queue().m_Keys.typed;
}
void Input::Capture(Action onBack) {
    Queue().m_Captors.push_back(std::move(onBack));
}
void Input::SetDragThreshold(float pixels) {
    Queue().m_DragThreshold = pixels;
}

bool IsTouchable(Node& node) {
    const auto handles = [&](Node* from) {
        return Bubble<PressHandler>(from) == &node || Bubble<ClickHandler>(from) == &node ||
               Bubble<DragHandler>(from) == &node;
    };
    // The first test spares the hit test for a node without a live handler. The second fails when
    // another node covers the centre and its events do not bubble up to this one.
    return handles(&node) && handles(NodeUnder(Screen::FromWorld(node.WorldRect().Center())));
}

void InputQueue::Press(Vector2 window) {
    m_Reports.push_back({Change::Press, Screen::FromWindow(window)});
}

void InputQueue::Move(Vector2 window) {
    m_Reports.push_back({Change::Move, Screen::FromWindow(window)});
}

void InputQueue::Release() {
    // The position is a filler that TakeReports does not read; a release happens where the pointer
    // last was.
    m_Reports.push_back({Change::Release, {0, 0}});
}

// Stops after the first report that changes the button. Press at A, move to B and release, all
// queued at once, take three frames: down at A, held at B, then up at B.
void InputQueue::TakeReports() {
    const Vector2 before = m_Pointer.position;
    m_Down = m_Up = false;
    for (; !m_Reports.empty() && !m_Down && !m_Up; m_Reports.pop_front()) {
        const Report& report = m_Reports.front();
        // The break skips pop_front, so the release stays queued for the next frame. A release
        // without a press leaves m_Up false and is passed over.
        if (report.change == Change::Release) {
            // Where a stroke ends is seen for one frame with the pointer still down.
            if (m_Held && m_Pointer.position != before) break;
            m_Up = std::exchange(m_Held, false);
        } else {
            m_Pointer.position = report.position;
            // A second press while the pointer is held only moves it.
            m_Down = report.change == Change::Press && !std::exchange(m_Held, true);
        }
    }
    // A touch can land far from the last position; that jump must not count as movement.
    m_Pointer.delta = m_Down ? Vector2(0) : m_Pointer.position - before;
}

void InputQueue::Dispatch() {
    m_Keys = std::exchange(m_Next, {});
    // This has to come before the back key is handed out, so that the newest captor still alive
    // gets it.
    std::erase_if(m_Captors, [](const Action& captor) { return !captor; });
    if (!m_Captors.empty() && std::exchange(m_Keys.back, false)) Guarded(m_Captors.back());
    TakeReports();
    const bool moved = m_Pointer.delta != Vector2(0);
    // Hover is refreshed only past this point, so a node that slides under a resting pointer is
    // not entered until the next pointer or wheel event.
    if (!moved && !m_Down && !m_Up && m_Keys.wheel == 0) return;

    Node* under = NodeUnder(m_Pointer.position);
    Hover(under);
    // At most one of the next three steps runs in a frame, because the delta is zero in the frame
    // of a press and in that of a release.
    if (m_Down) BeginPress(under);
    if (m_Held && moved) Drag();
    if (m_Up) EndPress(under);
    if (m_Keys.wheel != 0) Send(Bubble<WheelHandler>(under), &WheelHandler::OnWheel, m_Keys.wheel);
}

void InputQueue::Hover(Node* under) {
    Node* hovered = Bubble<HoverHandler>(under);
    if (m_Hovered == hovered) return;
    Send(std::exchange(m_Hovered, hovered), &HoverHandler::OnPointerExit, m_Pointer);
    Send(m_Hovered, &HoverHandler::OnPointerEnter, m_Pointer);
}

// The three targets may differ: for a button in a list, press and click can go to the button and
// the drag to the list.
void InputQueue::BeginPress(Node* under) {
    m_Pointer.pressPosition = m_Pointer.position;
    m_Dragging = false;
    m_Pressed = Bubble<PressHandler>(under);
    m_Clicked = Bubble<ClickHandler>(under);
    m_Dragged = Bubble<DragHandler>(under);
    Send(m_Pressed, &PressHandler::OnPointerDown, m_Pointer);
}

void InputQueue::Drag() {
    if (!m_Dragging) {
        // With a threshold of 20, a move from (100, 100) to (112, 116) is exactly 20 pixels long
        // and starts the drag.
        if (glm::distance(m_Pointer.position, m_Pointer.pressPosition) < m_DragThreshold) return;
        m_Dragging = true;
        // The click is lost even if no node takes the drag.
        m_Clicked = nullptr;
        // A button in a list lets go as soon as the list starts to move.
        if (m_Dragged && m_Dragged != m_Pressed) {
            Send(std::exchange(m_Pressed, nullptr), &PressHandler::OnPointerUp, m_Pointer);
        }
        Send(m_Dragged, &DragHandler::OnBeginDrag, m_Pointer);
    }
    Send(m_Dragged, &DragHandler::OnDrag, m_Pointer);
}

void InputQueue::EndPress(Node* under) {
    Send(m_Pressed, &PressHandler::OnPointerUp, m_Pointer);
    // A click needs the release over the node that was chosen at the press. After a drag m_Clicked
    // is null, and Send ignores a null node.
    if (m_Clicked == Bubble<ClickHandler>(under)) Send(m_Clicked, &ClickHandler::OnPointerClick, m_Pointer);
    if (m_Dragging) Send(m_Dragged, &DragHandler::OnEndDrag, m_Pointer);
}

}  // namespace lumi
