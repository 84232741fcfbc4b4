/*
 * Works out how many pixels a unit covers, and from that the size and scale with which a top
 * canvas fills the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Screen.h"

namespace lumi {

void Canvas::SetSorting(SortLayer layer, int order) {
    m_Layer = layer;
    m_Order = order;
}

void Canvas::SetMatchWidthOrHeight(float match) {
    m_Match = match;
    FitScreen();
}

float Canvas::ScaleFactor() const {
    const Vector2 ratio = Screen::Size() / kReferenceSize;
    // On a screen of 1080 by 2400 the ratios are 1 and 1.25, so a match of 0.5 gives 1.125.
    return std::lerp(ratio.x, ratio.y, m_Match);
}

void Canvas::FitScreen() {
    Node& node = GetNode();
    if (node.Parent() != &SceneRoot()) return;
    node.SetSizeDelta(Screen::Size() / ScaleFactor());
    node.SetLocalScale(Screen::kWorldHeight / node.Size().y);
}

}  // namespace lumi
