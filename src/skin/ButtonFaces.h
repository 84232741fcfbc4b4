#pragma once

#include "engine/ui/Button.h"
#include "skin/Pieces.h"

// What a button is made of before the game gives it its feel (`frame/widgets/Buttons.h` does that): its touch area
// and its faces. The stand-ins of outside services take them as they are, with plain taps.

namespace lumi::skin {

/// A plain button that shows nothing itself.
Placed<lumi::Button> TapArea(const NodeRef& parent, std::string name);
/// The same at a size. However small, it takes touches over `kTouchSize` each way.
Placed<lumi::Button> TapArea(const NodeRef& parent, std::string name, Vector2 size);

/// Dresses a button of that size as a glossy pill with a text, which `CaptionOf` finds.
void PillFace(const NodeRef& button, std::string text, Color color, Vector2 size);
/// Dresses a button as the coral cross.
void CrossFace(const NodeRef& button);

}  // namespace lumi::skin
