/*
 * Passes each pointer event of a node on to the callback of the same kind. Users fetch the
 * listener through `Get` and then assign the callbacks they want.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace lumi {

/// Turns the pointer events of a node into plain callbacks.
class TouchEventListener : public Component,
                           public PressHandler,
                           public ClickHandler,
                           public HoverHandler,
                           public DragHandler {
public:
    // Repeated calls for a node give the same listener, so its users share one set of callbacks,
    // and assigning one replaces what was there.
    static TouchEventListener& Get(const NodeRef& node) { return node->GetOrAdd<TouchEventListener>(); }

    // The node is passed along, so one function can serve several nodes; only the drag callbacks
    // also receive the event itself.
    Callback<void(Node&)> onClick, onDown, onEnter, onExit, onUp;
    Callback<void(Node&, const PointerEvent&)> onDragBengin, onDrag, onDragEnd;

    void OnPointerClick(const PointerEvent&) override { onClick(GetNode()); }
    void OnPointerDown(const PointerEvent&) override { onDown(GetNode()); }
    void OnPointerEnter(const PointerEvent&) override { onEnter(GetNode()); }
    void OnPointerExit(const PointerEvent&) override { onExit(GetNode()); }
    void OnPointerUp(const PointerEvent&) override { onUp(GetNode()); }
    void OnBeginDrag(const PointerEvent& event) override { onDragBengin(GetNode(), event); }
    void OnDrag(const PointerEvent& event) override { onDrag(GetNode(), event); }
    void OnEndDrag(const PointerEvent& event) override { onDragEnd(GetNode(), event); }
};

}  // namespace lumi
