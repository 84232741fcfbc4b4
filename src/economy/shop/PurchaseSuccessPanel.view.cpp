/*
 * Builds the thank-you dialog: the product picture on the left, coins and props on the right, and
 * a hidden word pass view over the same body. The positions here are starting values;
 * PurchaseSuccessPanel shows, hides and moves the groups once it knows the product.
 */
#include "economy/shop/PurchaseSuccessPanel.h"
#include "economy/sale/SaleUI.h"
#include "engine/ui/Image.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Effects.h"

namespace lumi {

void BuildPurchaseSuccessPanel(Node& root) {
    auto& panel = root.Add<PurchaseSuccessPanel>();
    const auto body = skin::Dialog(panel, "Thank You!", {900, 1000});
    skin::Label(body, "Note", skin::kBody.Sized(42), "Your purchase is on its way to you.")
        .Size(760, 70)
        .At(kTop, 0, -140);

    // Scaled as a group, so halo and picture shrink together: 320 units appear as 224.
    const auto product = Group(body, "ProductContent").Size(320).At(-250, -10).Scaled(0.7f);
    panel.m_ProductContent = product;
    skin::Halo(product, "Halo", 460, skin::kAmber.WithAlpha(0.5f));
    panel.m_ProductImage = Make<Image>(product, "ProductImage");

    const auto goods = Group(body, "Goods").Size(560, 420).At(130, -10);
    // Pill, icon and amount are children, so moving or hiding this node takes the whole coin line
    // along.
    const auto coin = Group(goods, "CoinRect").Size(110, 90).At(kLeft, 160, 150);
    panel.m_CoinRect = coin;
    skin::Pill(coin, "Bg", skin::kSand).Size(300, 77).At(155, 0);
    skin::Icon(coin, "Icon", "coin", 96);
    panel.m_CoinText = skin::Label(coin, "CoinText", skin::kHeading.Sized(48)).Size(240, 70).At(170, 0);

    // Stretched over the goods area, so coins and prop blocks are placed in the same coordinates.
    const auto props = Group(goods, "PropContent").Stretch();
    panel.m_PropContent = props;
    panel.m_HintPurchaseInfoUI = MakePurchaseInfoUI(props, "HintObj", "hint").At(kLeft, 110, 20);
    panel.m_CustomPurchaseInfoUI = MakePurchaseInfoUI(props, "BullseyeObj", "bullseye").At(kLeft, 330, 20);
    panel.m_RocketPurchaseInfoUI = MakePurchaseInfoUI(props, "RocketObj", "rocket").At(kLeft, 110, -100);
    // The counts are written through these references into the blocks' own texts, so the blocks
    // must be made first.
    panel.m_HintText = panel.m_HintPurchaseInfoUI->m_Text;
    panel.m_CustomText = panel.m_CustomPurchaseInfoUI->m_Text;
    panel.m_RocketText = panel.m_RocketPurchaseInfoUI->m_Text;

    // Starts hidden; OnShow shows it for a word pass alone.
    const auto pass = Group(body, "WordPassObj").Stretch().Hidden();
    panel.m_WordPassObj = pass;
    skin::Halo(pass, "Halo", 480, skin::kGold.WithAlpha(0.6f)).At(0, 60);
    skin::Icon(pass, "Ticket", "ticket", 300).At(0, 60);
    skin::Label(pass, "PassText", skin::kHeading, "The golden track is yours!").Size(760, 80).At(0, -170);

    panel.m_OKBtn = skin::Button(body, "OKBtn", "OK").At(kBottom, 0, 120);
    skin::Confetti(root, "Confetti", skin::Starts::OnShow).At(0, 300);
}

}  // namespace lumi
