/*
 * Builds the two kinds of shop card and hands their widgets to the ProductItem or ProductCoinItem
 * on them. Texts, pictures and prices start empty and are filled by Init, which skips the optional
 * widgets a card doesn't set.
 */
#include "economy/shop/ProductItem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "frame/widgets/Buttons.h"

namespace lumi {

Placed<ProductItem> MakeProductItem(const NodeRef& parent, std::string name, Color accent) {
    const auto card = skin::Panel(parent, std::move(name)).Size(960, 300).With<ProductItem>();
    card->m_BigBuyBtn = skin::Pressable(card, "BigBuyBtn", {960, 300});
    // The columns are placed by their centres: the picture well spans 25 to 275, the texts begin
    // at 300, and the buy button covers 705 to 935 of the 960 width.
    const auto well = skin::Card(card, "Well", accent.WithAlpha(0.18f), 40).Size(250, 250).At(kLeft, 150, 0);
    card->m_ProductImage = Make<Image>(well, "ProductImage").Size(230);
    // Init moves this name from height 80 to 0, the middle of the card, when the product holds
    // nothing to count.
    card->m_NameText = skin::Label(card, "NameText", skin::kHeading.Sized(50)).Size(380, 64).At(kLeft, 490, 80);
    const auto coins = Group(card, "Coins").Size(380, 70).At(kLeft, 490, 0);
    // Icon and amount share this group, so hiding it removes the whole coin line.
    card->m_CoinObj = coins;
    skin::Icon(coins, "Coin", "coin", 60).At(kLeft, 30, 0);
    card->m_CoinText = skin::Label(coins, "CoinText", skin::kAmount.Sized(46).Aligned(kLeft)).Stretch(76, 0, 0, 0);
    // Three slots of 130 and two gaps of 5 fill the 400 exactly; a wider slot or a fourth one
    // needs more width.
    const auto props = Make<HorizontalLayout>(card, "Props", LineOptions{.spacing = 5, .alignment = kLeft})
                           .Size(400, 64)
                           .At(kLeft, 500, -78);
    // Same order as the counts in ProductItem::Init, which fills the slots by index.
    constexpr std::string_view kIcons[] = {"hint", "bullseye", "rocket"};
    for (int i = 0; i < 3; ++i) {
        // Room for two digits, so that every count of a row stands at the same size.
        const auto prop = Group(props, std::string(kIcons[i])).Size(130, 64);
        skin::Icon(prop, "Icon", kIcons[i], 48).At(kLeft, 24, 0);
        card->m_PropObjs[i] = prop;
        card->m_PropTexts[i] = skin::Label(prop, "Text", skin::kAmount.Sized(38).Aligned(kLeft)).Stretch(50, 0, 0, 0);
    }
    const auto buy = skin::Button(card, "BuyBtn", "", skin::kGreen, {230, 110}).At(kRight, -140, 0);
    card->m_BuyBtn = buy;
    // The price is the button's own caption, which is why the button is made with an empty one.
    card->m_PriceText = skin::CaptionOf(buy);
    return card;
}

Placed<ProductCoinItem> MakeProductCoinItem(const NodeRef& parent, std::string name) {
    const auto tile = skin::Panel(parent, std::move(name)).Size(300, 380).With<ProductCoinItem>();
    tile->m_BigBuyBtn = skin::Pressable(tile, "BigBuyBtn", {300, 380});
    tile->m_ProductImage = Make<Image>(tile, "ProductImage").Size(170).At(kTop, 0, -110);
    // The coin and its amount stand together in the middle, however long the amount.
    const auto coins = Make<HorizontalLayout>(tile, "Coins", LineOptions{.spacing = 10, .measuresTexts = true})
                           .Size(260, 60)
                           .At(0, -30);
    skin::Icon(coins, "Coin", "coin", 48);
    tile->m_CoinText = skin::Label(coins, "CoinText", skin::kAmount.Sized(44)).Size(200, 60);
    const auto buy = skin::Button(tile, "BuyBtn", "", skin::kGreen, {250, 100}).At(kBottom, 0, 70);
    tile->m_BuyBtn = buy;
    tile->m_PriceText = skin::CaptionOf(buy);

    // The badge hangs slightly over the tile's top left corner. ProductCoinItem::Init uses it
    // without a null check, so every coin tile must have one.
    const auto doubled =
        skin::Pill(tile, "FirstDoubleObj", skin::kCoral).Size(170, 56).At(kTopLeft, 70, -24).Rotated(10);
    skin::Label(doubled, "Text", skin::LettersOn(skin::kLight.Sized(30), skin::kCoral), "x2 FIRST")
        .Stretch(10, 0, 10, 0);
    tile->m_FirstDoubleObj = doubled;
    return tile;
}

}  // namespace lumi
