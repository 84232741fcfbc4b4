/*
 * Builds the two forms of the sale panel: a dialog, and a card for the shop list. Both set
 * `m_From`, which the panel's logic branches on, and share the helpers for the countdown and the
 * contents, differing in places and scale. The helpers store the nodes they make in the panel's
 * references, so that `OnShow` can fill them later. Texts such as the price start out empty.
 */
#include "economy/sale/SalePanel.h"
#include "economy/sale/SaleUI.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "skin/Effects.h"

namespace lumi {
namespace {

/// The picture of the offer, with its value multiple on a star.
void BuildPicture(SalePanel& panel, const NodeRef& parent, float scale) {
    // The halo and the badge are children of this group, so its scale applies to them too and
    // their sizes stay in unscaled units.
    const auto picture = Group(parent, "Picture").Size(320).Scaled(scale);
    skin::Halo(picture, "Halo", 460, skin::kAmber.WithAlpha(0.5f));
    panel.GiftImage = Make<Image>(picture, "GiftImage");
    const auto badge = skin::Pill(picture, "Tip", skin::kCoral).Size(150).At(150, 110).Rotated(-12);
    panel.TipText =
        skin::Label(badge, "TipText", skin::LettersOn(skin::kLight.Sized(50), skin::kCoral)).Size(120, 60).At(0, 14);
    skin::Label(badge, "Value", skin::LettersOn(skin::kLight.Sized(30), skin::kCoral), "VALUE")
        .Size(120, 40)
        .At(0, -34);
}

/// The contents in one of the two forms, the common one and the pass's, which `OnShow` chooses between.
void BuildContents(SalePanel& panel, const NodeRef& parent, Vector2 picture, Vector2 contents, float scale) {
    const auto common = Group(parent, "CommonSaleObj").Stretch();
    panel.m_CommonSaleObj = common;
    // The spot is a node of its own so that `FitDialogTo` can move picture, halo and badge
    // together.
    const auto spot = Group(common, "PictureSpot").At(picture.x, picture.y);
    panel.m_PictureSpot = spot;
    BuildPicture(panel, spot, scale);
    const auto sale = MakeSaleUI(common, "SaleUI").At(contents.x, contents.y).Scaled(scale);
    panel.m_SaleUI = sale;
    // The panel and `SaleUI` share these nodes: the panel writes counts into the very blocks that
    // `SaleUI` places. A block that is replaced must be replaced in both.
    panel.CoinText = sale->m_CoinText;
    panel.LightObj = NodeRef(sale->m_HintPurchaseInfoUI);
    panel.LightText = sale->m_HintPurchaseInfoUI->m_Text;
    panel.BullseyeObj = NodeRef(sale->m_CustomPurchaseInfoUI);
    panel.BullseyeText = sale->m_CustomPurchaseInfoUI->m_Text;
    panel.RocketObj = NodeRef(sale->m_RocketPurchaseInfoUI);
    panel.RocketText = sale->m_RocketPurchaseInfoUI->m_Text;

    // Starts hidden, so the common form is what shows until `OnShow` chooses.
    const auto pass = Group(parent, "WordPassObj").Stretch().Hidden();
    panel.m_WordPassObj = pass;
    // This group isn't scaled as a whole, so each size is multiplied by hand: at 0.85 the halo is
    // 374 wide and the ticket 238. The note keeps its full size in both forms.
    skin::Halo(pass, "Halo", 440 * scale, skin::kGold.WithAlpha(0.6f)).At(picture.x, picture.y);
    skin::Icon(pass, "Ticket", "ticket", 280 * scale).At(picture.x, picture.y);
    skin::Label(pass, "Note", skin::kBody.Sized(42),
                "Unlock the golden track: a second reward on every level of the season.")
        .Size(620, 180)
        .At(contents.x, contents.y);
}

/// Wide enough for the longest countdown in full-sized type.
Placed<Image> BuildCountdown(SalePanel& panel, const NodeRef& parent) {
    const auto plate = skin::Pill(parent, "TimePlate", skin::kNight).Size(820, 68);
    skin::Symbol(plate, "Clock", "schedule", 42, skin::kGold).At(kLeft, 44, 0);
    panel.TimeText = skin::Label(plate, "TimeText", skin::kLight.Sized(32)).Stretch(76, 0, 28, 0);
    return plate;
}

}  // namespace

void BuildSaleDialog(Node& root) {
    auto& panel = root.Add<SalePanel>();
    panel.m_From = SalePanel::From::Dialog;
    const auto body = skin::Dialog(panel, "Special Offer", SalePanel::kDialogSize);
    // The caption given above is only a start value, which `OnShow` replaces with the offer's own
    // title.
    panel.Title = skin::CaptionOf(body->Find("Title"));
    panel.CloseButton = skin::CloseButton(body, "CloseButton");
    BuildCountdown(panel, body).At(kTop, 0, -150);
    // Picture above, contents below. The picture must start at `kDialogPictureY`, the height from
    // which `FitDialogTo` reckons.
    BuildContents(panel, body, {0, SalePanel::kDialogPictureY}, {0, -150}, 1);
    const auto buy = skin::Button(body, "BuyButton", "", skin::kGreen, {480, 140}).At(kBottom, 0, 130);
    panel.BuyButton = buy;
    panel.ButtonText = skin::CaptionOf(buy);
}

// The card has no close button, so `CloseButton` stays null and `Start` has to check for it.
void BuildShopSaleItem(Node& root) {
    auto& panel = root.Add<SalePanel>();
    panel.m_From = SalePanel::From::ShopItem;
    Placed(root).Size(960, 620);
    const auto card = skin::Panel(root, "Card", skin::kHighlight).Stretch();
    panel.AllButton = skin::TapArea(card, "AllButton").Stretch();
    const auto title = skin::Ribbon(card, "TitleRibbon", "", skin::kCoral).Size(560, 96).At(kTop, 0, -56);
    panel.Title = skin::CaptionOf(title);
    BuildCountdown(panel, card).At(kTop, 0, -150);
    // Here the two stand side by side. At 0.85 the contents are 540 * 0.85 = 459 wide and the
    // picture 272, which fits both into the card's 960.
    BuildContents(panel, card, {-290, -40}, {150, -40}, 0.85f);
    const auto buy = skin::Button(card, "BuyButton", "", skin::kGreen, {320, 110}).At(kBottomRight, -200, 70);
    panel.BuyButton = buy;
    panel.ButtonText = skin::CaptionOf(buy);
}

}  // namespace lumi
