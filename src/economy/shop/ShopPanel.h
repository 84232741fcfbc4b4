#pragma once

#include <string>
#include <vector>

#include "frame/dialogs/UIBase.h"

namespace lumi {

class ButtonTouchEffect;
class MoneyButton;
class ProductCoinItem;
class ProductItem;
class Text;
struct EventInfo;

/// The shop: the bundles, the product without ads, the coin packages with their doubled first purchase, and a row
/// for every live sale offer. Any completed purchase closes it; leaving without one offers free coins.
class ShopPanel : public UIBase {
public:
    static constexpr char kPath[] = "Prefabs/ShopPanel";

    void OnClickShopItem(const std::string& productId);
    /// Closes the gap that a sale row left.
    void RefreshList();

    Ref<ButtonTouchEffect> BackButton;
    Ref<MoneyButton> CoinButton;
    Ref<Text> Title;
    std::vector<Ref<ProductItem>> m_PackageList;
    Ref<ProductItem> m_NoAdsItem;
    std::vector<Ref<ProductCoinItem>> m_CoinList;
    Ref<Node> m_SaleLIst;
    Ref<Node> m_SaleRectTransform;
    Ref<Node> m_ScrollRectTransform;

protected:
    void Start() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;
    void OnClose(const Sequence& sequence) override;
    void OnCloseOver() override;

private:
    void InitCoinRow(std::size_t index);
    void PurchaseSuccess(const EventInfo& info);
    Routine Rebuild(Ref<Node> layout);

    bool m_BuySuccess = false;
};

void BuildShopPanel(Node& root);

}  // namespace lumi
