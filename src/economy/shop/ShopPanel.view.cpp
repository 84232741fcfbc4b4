/*
 * Builds the shop's node tree under a given root and hands the panel references to the nodes its
 * logic works on. What scrolls goes into one list, whose order from top to bottom is the order in
 * which it is added here: sale rows, bundles, the product without ads, coins. The title, the back
 * button and the coin button are added to the content itself, so they stay put while the list
 * moves.
 */
#include "economy/shop/ShopPanel.h"
#include "crossword/widgets/MoneyButton.h"
#include "economy/shop/ProductItem.h"
#include "engine/ui/Layout.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Controls.h"
#include "skin/Theme.h"

namespace lumi {
namespace {

constexpr int kGiftRows = 4;
constexpr int kCoinRows = 6;
// Paired with the bundles by index, so a new row in kGiftRows needs its own colour here.
constexpr Color kBundleColors[kGiftRows] = {skin::kTeal, skin::kGreen, skin::kAmber, skin::kCoral};

/// A ribbon, so that the heading reads over whatever part of the scenery lies behind it.
void Heading(const NodeRef& list, std::string name, std::string text) {
    skin::Ribbon(Group(list, std::move(name)).Size(960, 100), "Ribbon", std::move(text)).Size(400, 100);
}

}  // namespace

void BuildShopPanel(Node& root) {
    auto& panel = root.Add<ShopPanel>();
    skin::Landscape(Placed(panel).Stretch(), "Scenery", "Textures/bg/bg_Amberwood")->SetRaycastTarget(true);
    const auto content = Group(panel, "Content").Stretch();
    panel.m_Content = content;
    panel.ShowType = PanelShowType::Fade;
    panel.UiType = UIType::Panel;

    // The list starts twice the top bar's inset plus 30 below the top edge, because the title is
    // placed one inset down.
    const auto scroll = skin::ScrollList(content, "Scroll", 36, {.top = 40, .bottom = 80})
                            .Stretch(0, 2 * skin::kTopBarInset + 30, 0, 0);
    const NodeRef list = scroll->Content();
    panel.m_ScrollRectTransform = list;
    // Starts with no height and fits itself to its rows, so it takes up no height of its own
    // without offers.
    const auto sales =
        Make<VerticalLayout>(list, "SaleList", LineOptions{.spacing = 36, .fit = FitSize::Height}).Size(960, 0);
    panel.m_SaleLIst = sales;
    panel.m_SaleRectTransform = sales;

    Heading(list, "BundlesTitle", "Bundles");
    for (int i = 0; i < kGiftRows; ++i) {
        panel.m_PackageList.push_back(MakeProductItem(list, "PackageItem" + std::to_string(i + 1), kBundleColors[i]));
    }
    panel.m_NoAdsItem = MakeProductItem(list, "NoAdsItem", skin::kSlate);

    Heading(list, "CoinsTitle", "Coins");
    // The tiles' lips hang below them, so the rows stand that much further apart for an even gap.
    constexpr Vector2 kCoinGap{30, 30 + skin::kLip};
    // Three cells of 300 and two gaps of 30 fill the 960 width; six tiles make two rows, which the
    // fixed height counts on, so changing kCoinRows may mean changing it too.
    const auto grid =
        Make<GridLayout>(list, "CoinList", GridOptions{.cellSize = {300, 380}, .spacing = kCoinGap, .columns = 3})
            .Size(960, 2 * 380 + kCoinGap.y);
    for (int i = 0; i < kCoinRows; ++i)
        panel.m_CoinList.push_back(MakeProductCoinItem(grid, "CoinItem" + std::to_string(i + 1)));

    panel.Title =
        skin::Label(content, "Title", skin::kTitle.Sized(60), "Shop").Size(440, 80).At(kTop, 0, -skin::kTopBarInset);
    panel.BackButton = skin::BackButton(content, "BackButton");
    panel.CoinButton = MakeMoneyButton(content, "CoinButton");
}

}  // namespace lumi
