#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

namespace lumi {
class Image;
}

namespace lumi::LineGame {

/// The bar that fills the gap between two cells of a path in the path's colour, with the shading that makes the path
/// read as one piece: a straight edge under horizontal bars, and a corner piece where the path turns.
class LineSpace : public Component {
public:
    /// The bar's length along the path and its width, at the template's size.
    static constexpr float kLength = 80;

    void Refresh(Color color, bool isShadow);
    void RefreshTriangleShadow(int blackDir, int whiteDir);

    Ref<Image> Background;
    Ref<Node> Shadow;
    Ref<Image> BlackShadowLeftMask;
    Ref<Image> BlackShadowRightMask;
    Ref<Image> WhiteShadowLeftMask;
    Ref<Image> WhiteShadowRightMask;
    Ref<Image> BlackTriangleShadowMask;
    Ref<Image> WhiteTriangleShadowMask;
    Ref<Node> BlackTriangleShadow;
    Ref<Node> WhiteTriangleShadow;

    int BlackTriangleShadowDir = 0;
    int WhiteTriangleShadowDir = 0;

private:
    static void ShowCorner(int dir, int& storedDir, Node& shadow, Image& rightMask, Image& triangleMask);
};

void BuildLineSpace(Node& root);

}  // namespace lumi::LineGame
