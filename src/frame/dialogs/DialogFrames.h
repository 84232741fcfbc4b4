#pragma once

#include "frame/widgets/Buttons.h"

namespace lumi {
class FullScreenDialog;
class UIBase;
}  // namespace lumi

// The three frames a dialog can have, made of the skin's pieces. They stand here, over the skin, because each fills in
// the frame's dialog. Each sets the dialog's kind, animation and back key, which a view may change.

namespace lumi::skin {

/// A cream panel under a title ribbon (none for an empty title) on a dimmed screen; it grows in. Gives the panel, to
/// which the view adds its `CloseButton`.
Placed<Node> Dialog(UIBase& dialog, std::string title, Vector2 size);

/// Nothing but the dimmed screen; it fades in. Gives a node that fills the screen.
Placed<Node> Overlay(UIBase& dialog);

/// A page with a scenery of its own, a title and the sliding back button. Gives the space under the top bar.
Placed<Node> Page(FullScreenDialog& dialog, std::string title, std::string_view scenery);

}  // namespace lumi::skin
