#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Placed.h"

namespace lumi {

class ButtonTouchEffect;
class Image;
class Text;

/// One fixed product of the shop: what it holds and its price, and two buttons that buy it.
class ProductItem : public Component {
public:
    virtual void Init(std::string productId, Callback<void(const std::string&)> buyAction);
    void OnClickBuyBtn();
    const std::string& ProductID() const { return m_ProductID; }

    Ref<ButtonTouchEffect> m_BigBuyBtn;
    Ref<ButtonTouchEffect> m_BuyBtn;
    Ref<Text> m_PriceText;
    // What the catalogue says the product holds; each is optional.
    Ref<Text> m_NameText;
    Ref<Text> m_CoinText;
    /// The coin line, hidden when the product holds no coins.
    Ref<Node> m_CoinObj;
    /// The hint, bullseye and rocket counts, each hidden when there is none.
    Ref<Node> m_PropObjs[3];
    Ref<Text> m_PropTexts[3];
    Ref<Image> m_ProductImage;

protected:
    void Start() override;

private:
    std::string m_ProductID;
    Callback<void(const std::string&)> m_BuyAction;
};

/// A coin package, which shows whether its first purchase is doubled.
class ProductCoinItem : public ProductItem {
public:
    void Init(std::string productId, Callback<void(const std::string&)> buyAction) override;

    Ref<Node> m_FirstDoubleObj;
    /// Optional.
    Ref<Node> m_BonusObj;
};

/// A bundle of the shop: a card 960 by 300 with its picture, goods and price.
Placed<ProductItem> MakeProductItem(const NodeRef& parent, std::string name, Color accent);
/// A coin package: a tile 300 by 380.
Placed<ProductCoinItem> MakeProductCoinItem(const NodeRef& parent, std::string name);

}  // namespace lumi
