/*
 * Sells the word pass in a dialog of its own. Each showing reports itself, marks the pass as
 * shown, and fetches the product id and its price; the buy button then uses that same id. A
 * purchase goes through the shared service behind its loading panel.
 */
#include "economy/sale/WordPassSaleDialog.h"

#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseService.h"
#include "engine/ui/Text.h"
#include "frame/dialogs/DialogFrames.h"
#include "frame/dialogs/UIManager.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"
#include "skin/Effects.h"

namespace lumi {

void WordPassSaleDialog::Start() {
    m_CloseBtn->AddListener({this, [this] { CloseSelf(); }});
    m_BuyBtn->AddListener({this, &WordPassSaleDialog::OnClickBuy});
}

void WordPassSaleDialog::OnShow(const Params& /*params*/) {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Show_WordPassSale_Panel);
    // Once seen, the word pass's panel no longer offers it by itself this season.
    PlayerDataModule::Instance().SetWordPassCurrentIsShowPass(true);
    // The id is read anew at each showing and must be set before the price is asked for, since
    // price, purchase and click report all rely on it.
    m_WordPassID = PurchaseManager::GetWordPassID();
    m_PriceText->SetText(PurchaseService::Instance().GetPriceText(m_WordPassID));
}

void WordPassSaleDialog::OnClickBuy() {
    PurchaseService& service = PurchaseService::Instance();
    // The store answers a purchase that it cannot make with a failure, which costs the player nothing.
    if (service.IsBuying()) return;
    UIManager::Instance().ShowUI(PurchaseService::kLoadingPanel);
    service.Buy(m_WordPassID, "WordPassDialog");
    // This counts accepted taps, not sales: it is sent whatever comes of the purchase.
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Purchase, m_WordPassID);
}

void BuildWordPassSaleDialog(Node& root) {
    auto& dialog = root.Add<WordPassSaleDialog>();
    const auto body = skin::Dialog(dialog, "Word Pass", {860, 1080});
    dialog.m_CloseBtn = skin::CloseButton(body, "CloseBtn");
    skin::Halo(body, "Halo", 480, skin::kGold.WithAlpha(0.6f)).At(0, 240);
    skin::Icon(body, "Ticket", "ticket", 300).At(0, 240);
    skin::Label(body, "Note", skin::kBody.Sized(42),
                "Unlock the golden track: a second reward on every level of the season, and no ads while it lasts.")
        .Size(720, 200)
        .At(0, -60);
    const auto buy = skin::Button(body, "BuyBtn", "", skin::kGreen, {480, 140}).At(kBottom, 0, 130);
    dialog.m_BuyBtn = buy;
    // The button is built without a caption; `OnShow` writes the price into it.
    dialog.m_PriceText = skin::CaptionOf(buy);
}

}  // namespace lumi
