#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace lumi {

class Node;

/// The one pointer and the keys, as they stand in this frame. A press and its release never share a frame.
class Input {
public:
    static bool PointerDown();
    /// From the frame of the press up to, but not in, the frame of the release.
    static bool PointerHeld();
    static bool PointerUp();
    /// In screen pixels.
    static Vector2 PointerPosition();
    static Vector2 PointerWorldPosition();

    static bool BackPressed();
    /// What was typed in this frame, with '\b' for the backspace key and '\n' for enter.
    static const std::string& TypedText();

    /// For a sheet that covers the game: while the callback's owner exists, the back key goes to the callback alone and
    /// the pointer reads as idle here. Pointer events are sent as ever.
    static void Capture(Action onBack);

    /// How many pixels the pointer must move before a press is a drag and no longer a click.
    static void SetDragThreshold(float pixels);
};

struct PointerEvent {
    /// In screen pixels.
    Vector2 position{0};
    Vector2 pressPosition{0};
    /// Since the frame before.
    Vector2 delta{0};
};

// A component takes pointer events by deriving from these. An event goes to the topmost graphic that takes touches and
// from there up to the first node with an enabled handler of its kind.

struct PressHandler {
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Goes to the node that got the press, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
};

struct ClickHandler {
    virtual ~ClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent&) = 0;
};

struct DragHandler {
    virtual ~DragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

struct HoverHandler {
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

struct WheelHandler {
    virtual ~WheelHandler() = default;
    /// Notches of the mouse wheel; positive is away from the player.
    virtual void OnWheel(float notches) = 0;
};

/// Whether a tap at the centre of the node would reach a handler on it.
bool IsTouchable(Node& node);

}  // namespace lumi
