#pragma once

#include "engine/input/Input.h"
#include "engine/scene/Component.h"

namespace lumi {

/// Turns a click on a graphic of its node, or of a node below, into `onClick`. `SetEnabled(false)` switches it off.
class Button : public Component, public ClickHandler {
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEvent&) override { onClick(); }
};

}  // namespace lumi
