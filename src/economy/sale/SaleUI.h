#pragma once

#include "engine/scene/Placed.h"

namespace lumi {

class Image;
class Text;
struct SaleInfo;

/// One block of an offer's contents: an icon and its count on a plate.
class PurchaseInfoUI : public Component {
public:
    Ref<Node> m_RectTransform;
    Ref<Node> m_ImageRect;
    Ref<Node> m_BgRect;
    Ref<Text> m_Text;
    /// The icon's scale in the roomy one-or-two-block layouts.
    float m_LocalScale = 1.5f;
};

/// Lays out the coin block and the prop blocks of an offer by what it holds.
class SaleUI : public Component {
public:
    /// The height of one row of blocks; the area holds two.
    static constexpr float kRowHeight = 140;

    void InitUI(const SaleInfo& info);
    /// How many rows of blocks `InitUI` lays an offer out in: one or two.
    static int RowCount(const SaleInfo& info);

    Ref<Node> m_CoinRect;
    Ref<Text> m_CoinText;
    Ref<PurchaseInfoUI> m_HintPurchaseInfoUI;
    Ref<PurchaseInfoUI> m_CustomPurchaseInfoUI;
    Ref<PurchaseInfoUI> m_RocketPurchaseInfoUI;
    Ref<Image> m_GiftImage;
};

/// Gives a block the roomy form of the coin block, at a place anchored on its parent's left edge.
void ShowStandardBlock(const PurchaseInfoUI& block, const Text& coinText, Vector2 at);

/// A block with an icon of Textures/icons and its count, in the compact form.
Placed<PurchaseInfoUI> MakePurchaseInfoUI(const NodeRef& parent, std::string name, std::string_view icon);
/// The area that `SaleUI` lays out, 540 by 360, with its four blocks.
Placed<SaleUI> MakeSaleUI(const NodeRef& parent, std::string name);

}  // namespace lumi
