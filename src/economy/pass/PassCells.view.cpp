/*
 * Builds the nodes of the free and the paid reward cells from two tables of pictures. MakeCell
 * does the work for both and fills the fields that PassRewardCell later switches on and off. All
 * pictures, the lock and the tick are built visible, and the UpdateUI call inside InitCell chooses
 * what stays.
 */
#include "economy/pass/PassCells.h"

#include "engine/ui/Image.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"
#include "frame/widgets/RemindMark.h"

namespace lumi {
namespace {

constexpr Vector2 kCellSize{320, 300};
constexpr float kPictureSize = 190;

/// A picture, and for a box the name of its opened sprite.
struct Look {
    // A plain number, so that one struct serves both reward enums; it is compared with the cell's
    // Kind().
    int kind;
    const char* name;
    const char* closed;
    const char* opened = nullptr;
};

// A free reward type without an entry here gives a cell with a count but no picture. Numbers from
// this table and the paid one belong to different enums and must not be mixed.
constexpr Look kFreeLooks[] = {
    {static_cast<int>(PassFreeType::Prob_Box_V3), "ProbBoxV3Image", "chest_closed", "chest_open"},
    {static_cast<int>(PassFreeType::Box_V2), "BoxV2Image", "gift", "gift_box"},
    {static_cast<int>(PassFreeType::Coin_V1), "CoinsV1Obj", "coin"},
    {static_cast<int>(PassFreeType::Coin_V2), "CoinsV2Obj", "coins"},
    {static_cast<int>(PassFreeType::Hint), "HintObj", "hint"},
};

constexpr Look kPaidLooks[] = {
    {static_cast<int>(PassPurchaseType::Prob_Box_V1), "ProbBoxV1Image", "gift_purple", "gift_box_purple"},
    {static_cast<int>(PassPurchaseType::Prob_Box_V2), "ProbBoxV2Image", "gift_red", "gift_box_red"},
    {static_cast<int>(PassPurchaseType::Box_V1), "BoxV1Image", "gift_blue", "gift_box_blue"},
    {static_cast<int>(PassPurchaseType::Coin_V3), "CoinsV3Obj", "coins"},
    {static_cast<int>(PassPurchaseType::Coin_V4), "CoinsV4Obj", "coin_bag"},
    {static_cast<int>(PassPurchaseType::Bullseye), "BullseyeObj", "bullseye"},
    {static_cast<int>(PassPurchaseType::Rocket), "RocketObj", "rocket"},
};

// The order of the children matters: the face comes first so that it lies behind the pictures, and
// the two veils come after what they dim.
template <class Cell>
Placed<Cell> MakeCell(const NodeRef& parent, std::string name, std::span<const Look> looks, Color face) {
    const auto cell = Make<Cell>(parent, std::move(name)).Size(kCellSize.x, kCellSize.y);
    const auto button = skin::Pressable(cell, "Btn", kCellSize);
    cell->m_Btn = button;
    skin::Card(button, "Face", face, 40).Stretch();
    for (const Look& look : looks) {
        // Raised by 22 to clear the count: in a cell 300 high the picture spans 77 to 267 from the
        // bottom, and the count spans 16 to 76.
        const auto image = skin::Icon(button, look.name, look.closed, kPictureSize).At(0, 22);
        PassRewardCell::Picture picture{look.kind, image, skin::IconSprite(look.closed)};
        // Left empty for a plain picture, which is how the cell knows that there is no sprite to
        // swap after a claim.
        if (look.opened) picture.opened = skin::IconSprite(look.opened);
        cell->m_Pictures.push_back(std::move(picture));
    }
    cell->m_NumText =
        skin::Label(button, "NumText", skin::LettersOn(skin::kAmount.Sized(46), face)).Size(220, 60).At(kBottom, 0, 46);

    const auto locked = Group(button, "LockedObj").Stretch();
    skin::Card(locked, "Veil", skin::kInk.WithAlpha(0.16f), 40).Stretch();
    const auto lock = skin::Pill(locked, "LockBg", skin::kNight).Size(76).At(kTopRight, -44, -44);
    skin::Symbol(lock, "Lock", "lock", 46, kWhite);
    cell->m_LockedObj = locked;
    const auto collect = Group(button, "CollectObj").Stretch();
    skin::Card(collect, "Veil", kWhite.WithAlpha(0.45f), 40).Stretch();
    skin::Tick(collect, "Tick", 110).At(0, 10);
    cell->m_CollectObj = collect;
    cell->m_UnlockedMark = MakeRemindMark(button, "UnlockedMark", {-22, -22});
    // A node without a picture: its position is what a locked cell hands to the preview callback.
    cell->m_PreviewRect = Group(cell, "PreviewRect").At(kTop, 0, -20);
    return cell;
}

}  // namespace

Placed<PassFreeItem> MakePassFreeItem(const NodeRef& parent, std::string name) {
    return MakeCell<PassFreeItem>(parent, std::move(name), kFreeLooks, skin::kCream);
}

Placed<PassPurchaseItem> MakePassPurchaseItem(const NodeRef& parent, std::string name) {
    return MakeCell<PassPurchaseItem>(parent, std::move(name), kPaidLooks, skin::kGold);
}

}  // namespace lumi
