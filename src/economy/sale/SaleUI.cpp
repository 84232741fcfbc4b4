/*
 * Arranges the coin block and up to three prop blocks for each type of sale. `InitUI` first lists
 * the props with a count above zero, then the type picks the places, and the list's order decides
 * which prop gets which place. Layouts with few blocks use `ShowStandardBlock`, which makes a prop
 * look like the coin block; the others keep the compact form. The count texts themselves aren't
 * written here.
 */
#include "economy/sale/SaleUI.h"

#include <vector>

#include "data/records/SaleInfo.h"
#include "engine/ui/Text.h"

namespace lumi {
namespace {

constexpr Vector2 kLeftMiddle{0, 0.5f};
constexpr Vector2 kLeftTop{0, 1};
constexpr Vector2 kRocketIconShift{7.8f, 0};

// The position is an offset from the anchor, so the two belong together: the same numbers mean
// another spot under another anchor.
void Place(const NodeRef& node, Vector2 anchor, Vector2 at) {
    node->SetAnchor(anchor);
    node->SetAnchoredPosition(at);
}

void SetShown(const Ref<PurchaseInfoUI>& block, bool shown) {
    block->GetNode().SetActive(shown);
}

}  // namespace

void ShowStandardBlock(const PurchaseInfoUI& block, const Text& coinText, Vector2 at) {
    Place(block.m_RectTransform, kLeftMiddle, at);
    block.m_RectTransform->SetActive(true);
    Place(block.m_BgRect, kCenter, {155, 0});
    block.m_BgRect->SetSizeDelta({300, 77});
    // The icon grows by the block's own factor: 72 at the default 1.5 shows as 108.
    block.m_ImageRect->SetLocalScale(block.m_LocalScale);
    Text& text = *block.m_Text;
    // Size, box and offset are taken from the coin text as it is at this moment, so later changes
    // to the coin text don't reach the block.
    text.SetFontSize(coinText.Style().size);
    text.GetNode().SetSizeDelta(coinText.GetNode().SizeDelta());
    text.GetNode().SetAnchoredPosition(coinText.GetNode().AnchoredPosition());
}

// This must agree with the switch in `InitUI`, since the dialog's height is derived from it. A
// type that gets a one-row layout there needs a case here; others count as two rows.
int SaleUI::RowCount(const SaleInfo& info) {
    switch (info.Type) {
        case SaleType::Coins:
        case SaleType::Coins_RemoveAd:
        case SaleType::Props1:
        case SaleType::Props1_RemoveAd:
            return 1;
        default:
            return 2;
    }
}

void SaleUI::InitUI(const SaleInfo& info) {
    // The order is hints, bullseyes, rockets, and gaps close up. An offer without hints gives the
    // first place to the bullseyes.
    std::vector<Ref<PurchaseInfoUI>> listed;
    if (info.Hints > 0) listed.push_back(m_HintPurchaseInfoUI);
    if (info.Bullseyes > 0) listed.push_back(m_CustomPurchaseInfoUI);
    if (info.Rockets > 0) listed.push_back(m_RocketPurchaseInfoUI);
    // Null when the offer holds no props; the one-prop layouts check for that before they use it.
    const Ref<PurchaseInfoUI> single = listed.empty() ? Ref<PurchaseInfoUI>() : listed.front();
    const auto hideProps = [&] {
        for (const auto& block : {m_HintPurchaseInfoUI, m_CustomPurchaseInfoUI, m_RocketPurchaseInfoUI}) {
            SetShown(block, false);
        }
    };
    const auto standard = [&](const Ref<PurchaseInfoUI>& block, Vector2 at) {
        // The general form comes first, and the rocket's icon is then nudged 7.8 to the right.
        ShowStandardBlock(*block, *m_CoinText, at);
        if (block == m_RocketPurchaseInfoUI) block->m_ImageRect->SetAnchoredPosition(kRocketIconShift);
    };

    switch (info.Type) {
        case SaleType::Coins:
        case SaleType::Coins_RemoveAd:
            m_CoinRect->SetActive(true);
            Place(m_CoinRect, kLeftMiddle, {140, 0});
            hideProps();
            break;
        case SaleType::Coins_Props1:
            hideProps();
            // Without a prop the coin block keeps the place it has, and no prop is shown.
            if (!single) break;
            Place(m_CoinRect, kLeftMiddle, {140, 71});
            standard(single, {140, -67});
            break;
        case SaleType::Props2:
            m_CoinRect->SetActive(false);
            hideProps();
            // The first prop takes the upper row at 71 and the next the lower one at -67, the same
            // two heights that coins and a prop share above.
            for (std::size_t i = 0; i < listed.size(); ++i)
                standard(listed[i], i == 0 ? Vector2{140, 71} : Vector2{140, -67});
            break;
        case SaleType::Props1:
        case SaleType::Props1_RemoveAd:
            m_CoinRect->SetActive(false);
            hideProps();
            if (single) standard(single, {140, 0});
            break;
        case SaleType::Coins_Props2:
            m_CoinRect->SetActive(true);
            Place(m_CoinRect, kLeftTop, {126, -121});
            hideProps();
            for (std::size_t i = 0; i < listed.size(); ++i) {
                if (i < 2) Place(listed[i]->m_RectTransform, kLeftTop, i == 0 ? Vector2{96, -261} : Vector2{313, -263});
                SetShown(listed[i], true);
            }
            break;
        case SaleType::Props3:
        case SaleType::Props3_RemoveAd: {
            m_CoinRect->SetActive(false);
            // Three places are enough, as at most three props are listed. With only bullseyes and
            // rockets they take the first two, side by side. Visibility isn't touched here: it is
            // what `SetProp` made of the counts.
            const Vector2 places[] = {{96, -161}, {313, -161}, {96, -290}};
            for (std::size_t i = 0; i < listed.size(); ++i) Place(listed[i]->m_RectTransform, kLeftTop, places[i]);
            break;
        }
        // These keep the places that `MakeSaleUI` gave the blocks.
        case SaleType::Coins_Props3:
        case SaleType::None:
        case SaleType::WordPass:
        case SaleType::Error:
            break;
    }
}

}  // namespace lumi
