/*
 * Fills a shop card from a product id and passes a press on to whoever supplied the buy action.
 * The price comes from PurchaseService, the contents from the catalogue in PurchaseManager. Init
 * may run again with another id: the listeners are added in Start and read the stored id at press
 * time.
 */
#include "economy/shop/ProductItem.h"

#include <fmt/core.h>

#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseService.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr std::string_view kFirstPrefix = "first_";
}  // namespace

void ProductItem::Start() {
    // A card may lack either button; both lead to the same purchase.
    for (const auto& button : {m_BigBuyBtn, m_BuyBtn}) {
        if (button) button->AddListener({this, &ProductItem::OnClickBuyBtn});
    }
}

void ProductItem::Init(std::string productId, Callback<void(const std::string&)> buyAction) {
    m_ProductID = std::move(productId);
    m_BuyAction = std::move(buyAction);
    m_PriceText->SetText(PurchaseService::Instance().GetPriceText(m_ProductID));
    const SaleInfo* info = PurchaseManager::Instance().GetSaleInfo(m_ProductID);
    // A product missing from the catalogue keeps its price and its buy action, but its other
    // widgets stay as they were.
    if (!info) return;
    if (m_NameText) m_NameText->SetText(info->Title);
    if (m_CoinText) m_CoinText->SetText(info->Coins > 0 ? std::to_string(info->Coins) : "");
    if (m_CoinObj) m_CoinObj->SetActive(info->Coins > 0);
    // A card that holds nothing to count (no ads alone) shows its name in the middle of the card.
    const bool holdsGoods = info->Coins > 0 || info->Hints > 0 || info->Bullseyes > 0 || info->Rockets > 0;
    if (m_CoinObj && m_NameText && !holdsGoods) {
        Node& name = m_NameText->GetNode();
        name.SetAnchoredPosition({name.AnchoredPosition().x, 0});
    }
    // The order must match m_PropObjs and m_PropTexts: hint, bullseye, rocket.
    const int props[] = {info->Hints, info->Bullseyes, info->Rockets};
    for (int i = 0; i < 3; ++i) {
        // Coin tiles have no prop slots, so these references are empty there.
        if (!m_PropObjs[i]) continue;
        m_PropObjs[i]->SetActive(props[i] > 0);
        m_PropTexts[i]->SetText(fmt::format("x{}", props[i]));
    }
    if (m_ProductImage) m_ProductImage->SetSprite(Sprite::Load("Textures/sale/" + info->GiftImagePath));
}

void ProductItem::OnClickBuyBtn() {
    if (!m_ProductID.empty() && m_BuyAction) m_BuyAction(m_ProductID);
}

void ProductCoinItem::Init(std::string productId, Callback<void(const std::string&)> buyAction) {
    // Read before the id is moved away in the next statement.
    const bool isFirst = productId.starts_with(kFirstPrefix);
    ProductItem::Init(std::move(productId), std::move(buyAction));
    m_FirstDoubleObj->SetActive(isFirst);
    if (m_BonusObj) m_BonusObj->SetActive(!isFirst);
}

}  // namespace lumi
