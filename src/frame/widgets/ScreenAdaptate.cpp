/*
 * Chooses which side of the reference size the canvas keeps.
 */
#include "frame/widgets/ScreenAdaptate.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace lumi {

void ScreenAdaptate::AutoSetAdaptate() {
    // Cross-multiplying compares the two aspect ratios without dividing; equal ratios keep the
    // width.
    const bool narrower = Screen::Size().x * Canvas::kReferenceSize.y < Canvas::kReferenceSize.x * Screen::Size().y;
    if (Canvas* canvas = GetNode().GetCanvas()) canvas->SetMatchWidthOrHeight(narrower ? 1 : 0);
}

}  // namespace lumi
