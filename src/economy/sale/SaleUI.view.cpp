/*
 * Builds the blocks that `SaleUI` arranges, each with a plate, an icon and a count text. The
 * places and sizes given here are the compact layout, which holds until `InitUI` moves or enlarges
 * a block.
 */
#include "economy/sale/SaleUI.h"
#include "engine/ui/Image.h"
#include "skin/Pieces.h"

namespace lumi {
namespace {

constexpr TextStyle kCount = skin::kAmount.Sized(40);

}  // namespace

Placed<PurchaseInfoUI> MakePurchaseInfoUI(const NodeRef& parent, std::string name, std::string_view icon) {
    const auto block = Group(parent, std::move(name)).Size(110, 90).With<PurchaseInfoUI>();
    // The block's own node is what gets moved; plate, icon and text follow as its children.
    block->m_RectTransform = block;
    block->m_BgRect = skin::Pill(block, "Bg", skin::kSand).Size(130, 60).At(78, 0);
    block->m_ImageRect = skin::Icon(block, "Icon", icon, 72);
    block->m_Text = skin::Label(block, "Text", kCount).Size(100, 56).At(88, 0);
    return block;
}

Placed<SaleUI> MakeSaleUI(const NodeRef& parent, std::string name) {
    const auto area = Group(parent, std::move(name)).Size(540, 340).With<SaleUI>();
    const auto coin = Group(area, "CoinRect").Size(110, 90).At(kTopLeft, 126, -70);
    area->m_CoinRect = coin;
    skin::Pill(coin, "Bg", skin::kSand).Size(300, 77).At(155, 0);
    skin::Icon(coin, "Icon", "coin", 96);
    // `ShowStandardBlock` copies this text's style size, box and offset to the props, so a change
    // here alters them too.
    area->m_CoinText = skin::Label(coin, "CoinText", skin::kHeading.Sized(48)).Size(240, 70).At(170, 0);

    // For coins with three props `InitUI` changes nothing, so these places are the final layout
    // there: two props side by side, the third 110 below the first.
    area->m_HintPurchaseInfoUI = MakePurchaseInfoUI(area, "HintObj", "hint").At(kTopLeft, 96, -180);
    area->m_CustomPurchaseInfoUI = MakePurchaseInfoUI(area, "BullseyeObj", "bullseye").At(kTopLeft, 313, -180);
    area->m_RocketPurchaseInfoUI = MakePurchaseInfoUI(area, "RocketObj", "rocket").At(kTopLeft, 96, -290);
    return area;
}

}  // namespace lumi
