#include "events/line/LineSpace.h"

#include "engine/ui/Image.h"
#include "events/line/LetterCell.h"
#include "skin/Pieces.h"

namespace lumi::LineGame {
namespace {

constexpr float kLipHeight = 14;
/// How far a corner piece reaches into the turn's cell.
constexpr float kCornerReach = 40;

Image& PieceOf(Node& corner) {
    return *corner.Find("Piece")->Get<Image>();
}

}  // namespace

void LineSpace::Refresh(Color color, bool isShadow) {
    BlackTriangleShadowDir = 0;
    WhiteTriangleShadowDir = 0;
    Background->SetColor(color);
    for (const Ref<Image>& mask : {BlackShadowLeftMask, BlackShadowRightMask, WhiteShadowLeftMask, WhiteShadowRightMask,
                                   BlackTriangleShadowMask, WhiteTriangleShadowMask}) {
        mask->SetColor(color);
    }
    // The shading pieces take the colour too, darker or lighter.
    Shadow->Get<Image>()->SetColor(color.Shaded(skin::kLipShade));
    PieceOf(*BlackTriangleShadow).SetColor(color.Shaded(skin::kLipShade));
    PieceOf(*WhiteTriangleShadow).SetColor(color.Shaded(1.25f));
    Shadow->SetActive(isShadow);
    for (const NodeRef& hidden :
         {NodeRef(BlackTriangleShadow), NodeRef(WhiteTriangleShadow), NodeRef(BlackShadowRightMask),
          NodeRef(WhiteShadowRightMask), NodeRef(BlackTriangleShadowMask), NodeRef(WhiteTriangleShadowMask)}) {
        hidden->SetActive(false);
    }
}

void LineSpace::RefreshTriangleShadow(int blackDir, int whiteDir) {
    ShowCorner(blackDir, BlackTriangleShadowDir, *BlackTriangleShadow, *BlackShadowRightMask, *BlackTriangleShadowMask);
    ShowCorner(whiteDir, WhiteTriangleShadowDir, *WhiteTriangleShadow, *WhiteShadowRightMask, *WhiteTriangleShadowMask);
}

void LineSpace::ShowCorner(int dir, int& storedDir, Node& shadow, Image& rightMask, Image& triangleMask) {
    if (dir == 0) return;
    shadow.SetActive(true);
    if (storedDir != 0 && storedDir != dir) {
        // A second turn at the bar's other end.
        rightMask.SetActive(true);
        triangleMask.SetActive(false);
        return;
    }
    storedDir = dir;
    shadow.SetLocalScale({dir == 1 ? 1.0f : -1.0f, 1});
    triangleMask.SetActive(true);
}

// The bar is laid out horizontally; a bar between rows is turned a quarter. Its ends reach under the two cells.
void BuildLineSpace(Node& root) {
    auto& bar = root.Add<LineSpace>();
    const float width = LetterCell::kSide;
    Placed(root).Size(LineSpace::kLength, width).At(kCenter, 0, 0);
    bar.Background = skin::Card(root, "Background", kWhite, 0).Stretch();
    bar.Shadow =
        skin::Card(root, "Shadow", kWhite, 0).Size(LineSpace::kLength, kLipHeight).At(kBottom, 0, kLipHeight / 2);

    // The masks cover the plain ends of the shading where a turn's corner piece takes over.
    const auto mask = [&](std::string name, Vector2 anchor, float y) {
        return skin::Card(root, std::move(name), kWhite, 0).Size(kLipHeight, kLipHeight).At(anchor, 0, y);
    };
    bar.BlackShadowLeftMask = mask("BlackShadowLeftMask", kBottomLeft, kLipHeight / 2);
    bar.BlackShadowRightMask = mask("BlackShadowRightMask", kBottomRight, kLipHeight / 2);
    bar.WhiteShadowLeftMask = mask("WhiteShadowLeftMask", kTopLeft, -kLipHeight / 2);
    bar.WhiteShadowRightMask = mask("WhiteShadowRightMask", kTopRight, -kLipHeight / 2);
    bar.BlackTriangleShadowMask = mask("BlackTriangleShadowMask", kBottomLeft, kLipHeight / 2);
    bar.WhiteTriangleShadowMask = mask("WhiteTriangleShadowMask", kTopLeft, -kLipHeight / 2);
    bar.BlackShadowLeftMask->SetActive(false);
    bar.WhiteShadowLeftMask->SetActive(false);

    // Corner pieces, drawn for a turn at the bar's left end and mirrored for one at its right.
    const auto corner = [&](std::string name, float y) {
        const auto pivot = Group(root, std::move(name)).Size(LineSpace::kLength, width).At(kCenter, 0, 0);
        skin::Card(pivot, "Piece", kWhite, 0).Size(kCornerReach, kLipHeight).At(kLeft, -kCornerReach / 2, y);
        return pivot;
    };
    bar.BlackTriangleShadow = corner("BlackTriangleShadow", -width / 2 + kLipHeight / 2);
    bar.WhiteTriangleShadow = corner("WhiteTriangleShadow", width / 2 - kLipHeight / 2);
}

}  // namespace lumi::LineGame
