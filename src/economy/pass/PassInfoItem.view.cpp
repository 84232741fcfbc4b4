/*
 * Builds the template of a ladder row with both of its layouts, of which PassInfoItem::Init later
 * shows one. The row's node and its layout element start at the same height.
 */
#include "economy/pass/PassInfoItem.h"

#include "engine/ui/Layout.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

// Cells 320 wide then reach from 140 to 460 on either side, clear of the badge's 58 and inside the
// row's half width of 500.
constexpr float kCellX = 300;

}  // namespace

void BuildPassInfoItem(Node& root) {
    auto& row = root.Add<PassInfoItem>();
    row.m_Element = root.Add<LayoutElement>(Vector2{1000, PassInfoItem::kHeight});
    Placed(root).Size(1000, PassInfoItem::kHeight);

    const auto common = Group(root, "CommonObj").Stretch();
    row.m_CommonObj = common;
    skin::Card(common, "Rail", skin::kNight.WithAlpha(0.75f), 8).Size(16, PassInfoItem::kHeight + 4);
    const auto badge = skin::Pill(common, "LevelBg", skin::kAmber).Size(116);
    skin::Border(badge, "Ring", kWhite, 58, 6);
    row.m_Level = skin::Label(badge, "Level", skin::LettersOn(skin::kHeading.Sized(52), skin::kAmber)).Stretch(10);
    row.m_PurchaseItem = MakePassPurchaseItem(common, "PurchaseItem").At(-kCellX, 0);
    row.m_FreeItem = MakePassFreeItem(common, "FreeItem").At(kCellX, 0);

    const auto last = Group(root, "LastOneObj").Stretch().Hidden();
    row.m_LastOneObj = last;
    const auto note = skin::Card(last, "Note", skin::kGlass, 40).Size(560, 300).At(-200, 0);
    // Fixed text, so it is right as long as the last ordinary row is level 30.
    skin::Label(note, "Title", skin::kTitle.Sized(56), "LEVEL 31+").Size(500, 80).At(0, 60);
    skin::Label(note, "Text", skin::kLight.Sized(36).Wrapped(), "One more gift for every level after 30")
        .Size(480, 110)
        .At(0, -50);
    row.m_LastFreeItem = MakePassFreeItem(last, "LastFreeItem").At(kCellX, 0);
}

}  // namespace lumi
