#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace lumi {

/// What a node inherits from the canvases, groups and clipping above it.
struct Inherited {
    int sortKey = 0;
    float alpha = 1;
    bool takesTouches = true;
    /// In world space.
    Rect clip{Vector2(-1e3f), Vector2(1e3f)};

    /// What holds for the node itself, when this holds for its parent's children.
    Inherited For(const Node& node) const;
    /// What holds for the node's children, when this holds for the node.
    Inherited Below(const Node& node) const;
};

struct DrawItem {
    Graphic* graphic;
    Inherited inherited;
};

/// Fills the list with the scene's live graphics from back to front. It is good until the frame ends.
void CollectGraphics(std::vector<DrawItem>& items);

/// The node of the topmost graphic that takes a touch at a screen position, or null.
Node* NodeUnder(Vector2 screen);

}  // namespace lumi
