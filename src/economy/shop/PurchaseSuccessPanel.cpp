/*
 * Shows the goods of a finished purchase and, after closing, starts the animations that carry them
 * to their counters. OnShow stores the product and either shows the word pass view or has LayOut
 * arrange coins and props by sale type. OnCloseOver reads the stored product again, so it must
 * stay set until the dialog has closed.
 */
#include "economy/shop/PurchaseSuccessPanel.h"

#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "crossword/widgets/PropButton.h"
#include "economy/sale/SaleUI.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

// Caps the icons in the air, not the amount granted.
constexpr int kMostFlyingIcons = 5;
constexpr Vector2 kLeftMiddle{0, 0.5f};

// The anchor is set along with the position because the coordinates in LayOut count from the left
// middle of the parent.
void Place(const NodeRef& node, Vector2 at) {
    node->SetAnchor(kLeftMiddle);
    node->SetAnchoredPosition(at);
}

// Moves a block up or down and keeps its column.
void SetY(const NodeRef& node, float y) {
    node->SetAnchoredPosition({node->AnchoredPosition().x, y});
}

}  // namespace

void PurchaseSuccessPanel::Start() {
    m_OKBtn->AddListener({this, [this] { CloseSelf(); }});
}

void PurchaseSuccessPanel::OnShow(const Params& params) {
    // Without a SaleInfo nothing is laid out and m_Product is left alone; OnCloseOver does nothing
    // while it is empty.
    if (params.empty() || !params.front().TryAs<SaleInfo>()) return;
    m_Product = params.front().As<SaleInfo>();
    // The word pass has its own picture and text, so the coin, prop and product groups give way to
    // it and LayOut is skipped.
    if (m_Product->Type == SaleType::WordPass) {
        m_CoinRect->SetActive(false);
        m_PropContent->SetActive(false);
        m_ProductContent->SetActive(false);
        m_WordPassObj->SetActive(true);
        return;
    }
    m_WordPassObj->SetActive(false);
    LayOut(*m_Product);
}

void PurchaseSuccessPanel::LayOut(const SaleInfo& info) {
    m_ProductImage->SetSprite(Sprite::Load("Textures/sale/" + info.GiftImagePath));
    // The view gives the image no size, so it takes that of the sprite just loaded.
    m_ProductImage->SetNativeSize();
    m_CoinText->SetText(fmt::format("x {}", info.Coins));
    m_RocketText->SetText(fmt::format("x {}", info.Rockets));
    m_HintText->SetText(fmt::format("x {}", info.Hints));
    m_CustomText->SetText(fmt::format("x {}", info.Bullseyes));

    // This order, hint, bullseye, rocket, also decides which block gets which place in the cases
    // that go by index.
    const std::vector<std::pair<Ref<PurchaseInfoUI>, int>> blocks{{m_HintPurchaseInfoUI, info.Hints},
                                                                  {m_CustomPurchaseInfoUI, info.Bullseyes},
                                                                  {m_RocketPurchaseInfoUI, info.Rockets}};
    std::vector<Ref<PurchaseInfoUI>> listed;
    for (const auto& [block, count] : blocks) {
        if (count > 0) listed.push_back(block);
    }
    // The one block shown by the single-prop types. Its priority differs from the list above:
    // hint, rocket, bullseye. With 1 bullseye and 2 rockets, listed starts with the bullseye but
    // single is the rocket.
    Ref<PurchaseInfoUI> single;
    for (const auto& block : {m_HintPurchaseInfoUI, m_RocketPurchaseInfoUI, m_CustomPurchaseInfoUI}) {
        if (!single && std::ranges::find(listed, block) != listed.end()) single = block;
    }
    const auto hideBlocks = [&] {
        for (const auto& [block, count] : blocks) block->GetNode().SetActive(false);
    };
    const auto showStandard = [&](const Ref<PurchaseInfoUI>& block, Vector2 at) {
        ShowStandardBlock(*block, *m_CoinText, at);
    };
    const bool hasProps = !listed.empty();

    switch (info.Type) {
        // Without a declared layout the contents decide: props put the coins on top, coins alone
        // sit near the middle, and a product with neither shows just its picture, moved from the
        // left side to the centre.
        case SaleType::None:
            if (hasProps) {
                m_PropContent->SetActive(true);
                Place(m_CoinRect, {160, 150});
            } else if (info.Coins > 0) {
                m_PropContent->SetActive(false);
                Place(m_CoinRect, {160, 40});
            } else {
                m_CoinRect->SetActive(false);
                m_PropContent->SetActive(false);
                m_ProductContent->SetAnchoredPosition({10, 10});
                m_ProductImage->GetNode().SetAnchoredPosition({0, 0});
            }
            break;
        case SaleType::Coins:
        case SaleType::Coins_RemoveAd:
            m_PropContent->SetActive(false);
            Place(m_CoinRect, {160, 40});
            break;
        // Coins above at 87 and one prop below at -51. The blocks are hidden first because they
        // may all be visible from the build.
        case SaleType::Coins_Props1:
            hideBlocks();
            Place(m_CoinRect, {160, 87});
            if (single) showStandard(single, {160, -51});
            break;
        case SaleType::Props2:
            m_CoinRect->SetActive(false);
            hideBlocks();
            // The first two kinds stand one above the other; a third would appear at the place the
            // view gave it.
            for (std::size_t i = 0; i < listed.size(); ++i) {
                if (i < 2) {
                    showStandard(listed[i], i == 0 ? Vector2{160, 87} : Vector2{160, -51});
                } else {
                    listed[i]->GetNode().SetActive(true);
                }
            }
            break;
        case SaleType::Props1:
        case SaleType::Props1_RemoveAd:
            m_CoinRect->SetActive(false);
            hideBlocks();
            if (single) showStandard(single, {160, 40});
            break;
        case SaleType::Coins_Props3:
            m_CoinRect->SetActive(true);
            for (const auto& [block, count] : blocks) block->GetNode().SetActive(true);
            break;
        case SaleType::Coins_Props2:
            Place(m_CoinRect, {160, 87});
            hideBlocks();
            // Only the height changes, so the blocks keep their own columns under the coins.
            for (const auto& block : listed) {
                block->GetNode().SetActive(true);
                SetY(block->m_RectTransform, -51);
            }
            break;
        case SaleType::Props3:
        case SaleType::Props3_RemoveAd:
            m_CoinRect->SetActive(false);
            for (const auto& [block, count] : blocks) block->GetNode().SetActive(true);
            // The first two listed blocks go to the upper row and the third below. With all three
            // held, hint and bullseye stand side by side at 87 and the rocket at -51.
            for (std::size_t i = 0; i < listed.size(); ++i) SetY(listed[i]->m_RectTransform, i < 2 ? 87 : -51);
            break;
        // OnShow handles the word pass before LayOut is reached.
        case SaleType::WordPass:
        case SaleType::Error:
            break;
    }
}

void PurchaseSuccessPanel::OnCloseOver() {
    if (!m_Product) return;
    if (m_Product->Coins > 0) {
        // The coins fly from the dialog's content, and this happens in every scene.
        Raise(EventName::UI_EVENT_COIN_ANIMATION,
              AddCoinInfo{m_Content->Position(), m_Product->Coins, "IAP", ResourceType::IAP, false});
    }
    // On Home the prop animations are skipped; the coins have already been sent off.
    if (ActiveSceneName() == "Home") return;
    if (m_Product->Hints > 0) PlayAddPropAni("RandomPropBtn", m_Product->Hints);
    if (m_Product->Bullseyes > 0) PlayAddPropAni("CustomPropBtn", m_Product->Bullseyes);
    if (m_Product->Rockets > 0) PlayAddPropAni("RocketPropBtn", m_Product->Rockets);
}

void PurchaseSuccessPanel::PlayAddPropAni(std::string_view tag, int count) {
    Node* node = FindWithTag(tag);
    // A button that is absent or inactive in the scene simply gets no animation.
    PropButton* button = node && node->ActiveInHierarchy() ? node->Get<PropButton>() : nullptr;
    // 12 hints send 5 icons, 3 hints send 3.
    if (button) button->StartAddAnimation({0, 0}, std::min(count, kMostFlyingIcons), {}, true);
}

}  // namespace lumi
