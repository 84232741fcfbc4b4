/*
 * Runs one sale offer, shown as a dialog or as a row of the shop. `OnShow` takes the offer's id
 * and end time, looks the id up in the catalogue, fills the texts and starts a timer that calls
 * `UpdateTime`. The offer ends in one of two ways, by the countdown or by a purchase event with
 * its id, and both remove it from the shown sales and raise `UI_EVENT_SALE_TIP`. `m_From` decides
 * what happens to the panel then. Closing by hand leaves the offer in place and, where a target is
 * found, shrinks the dialog into it.
 */
#include "economy/sale/SalePanel.h"

#include <fmt/core.h>

#include "crossword/widgets/MoneyButton.h"
#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseService.h"
#include "economy/sale/SaleUI.h"
#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/timer/Timer.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr float kFlyTime = 0.5f;
constexpr float kFlyScale = 0.05f;
constexpr Vector2 kWideText{200, 100};

/// A prop's object shows with its count, or hides when there is none.
void SetProp(const Ref<Node>& object, const Ref<Text>& text, int count) {
    // At zero the text keeps its former content, which can't be seen because the whole object is
    // hidden.
    object->SetActive(count > 0);
    if (count > 0) text->SetText(fmt::format("x{}", count));
}

/// Which prop counts a kind of sale fills in, and which of its count texts get the wide box. The coin count is
/// always written.
struct CountLook {
    // The defaults write all three prop counts and widen no text, so `CountLookOf` names only the
    // departures from that.
    bool showHints = true, showRockets = true, showBullseyes = true;
    bool wideCoin = false, wideProps = false;
};

// A false show flag means that `SetCountTexts` leaves that prop's object and text alone, and its
// visibility is then up to `SaleUI::InitUI`. Types without a case of their own get the plain
// defaults.
CountLook CountLookOf(SaleType type) {
    switch (type) {
        case SaleType::Coins:
        case SaleType::Coins_RemoveAd:
            return {.showHints = false, .showRockets = false, .showBullseyes = false, .wideCoin = true};
        case SaleType::Coins_Props1:
        case SaleType::Props1:
            return {.wideCoin = true, .wideProps = true};
        case SaleType::Props2:
            return {.showRockets = false, .wideCoin = true, .wideProps = true};
        case SaleType::Coins_Props3:
            return {.wideCoin = true};
        case SaleType::Coins_Props2:
            return {.showRockets = false, .wideCoin = true};
        case SaleType::Props1_RemoveAd:
            return {.showRockets = false, .showBullseyes = false, .wideProps = true};
        case SaleType::Props3:
        case SaleType::Props3_RemoveAd:
        default:
            return {};
    }
}

}  // namespace

void SalePanel::Start() {
    Listen(EventName::IAP_EVENT_PURCHASE_SUCCESS, this, &SalePanel::BuySuccess);
    PurchaseService::Instance().Start();
    // A shop row is built without a close button, so this reference may be null.
    if (CloseButton) CloseButton->AddListener({this, &SalePanel::OnClickClose});
    BuyButton->AddListener({this, &SalePanel::OnClickBuy});
    // In the shop a tap anywhere on the row buys, through the same handler as the button itself.
    if (m_From == From::ShopItem && AllButton) AllButton->onClick.Add({this, &SalePanel::OnClickBuy});
}

void SalePanel::OnDestroy() {
    // The sequence's completion callback uses this panel, so the flight must not outlive it.
    sequence.Kill();
}

void SalePanel::OnShow(const Params& params) {
    // Without an offer nothing is set up: `m_SaleInfo` stays null on a new panel, which makes
    // `OnClickBuy` and `BuySuccess` return early.
    if (params.empty() || !params.front().TryAs<SaleTimeData>()) return;
    m_SaleData = params.front().As<SaleTimeData>();
    m_SaleInfo = PurchaseManager::Instance().GetSaleInfo(m_SaleData->m_SaleID);
    // Returning here also skips the timer, so an unknown sale never counts down or gets removed by
    // this panel.
    if (!m_SaleInfo) return LogWarning("The sale {} is not in the catalogue", m_SaleData->m_SaleID);
    const SaleInfo& info = *m_SaleInfo;

    const bool isPass = info.Type == SaleType::WordPass;
    m_CommonSaleObj->SetActive(!isPass);
    m_WordPassObj->SetActive(isPass);
    if (!isPass) {
        // The counts must come before `InitUI`. `InitUI` copies the coin text's box to the prop
        // texts in its roomy layouts, so it has to find the coin text already widened. It also has
        // the last word on which props show, for the types where it hides and shows blocks itself.
        SetCountTexts(info);
        m_SaleUI->InitUI(info);
        if (m_From == From::Dialog) FitDialogTo(info);
        GiftImage->SetSprite(Sprite::Load("Textures/sale/" + info.GiftImagePath));
        GiftImage->SetNativeSize();
    }
    Title->SetText(info.Title);
    TipText->SetText(fmt::format("{}x", info.PriceRate));
    ButtonText->SetText(PurchaseService::Instance().GetPriceText(info.Id));

    Timer& timer = CreateTimer(*this);
    timer.SetTimer(1, {this, &SalePanel::UpdateTime}, false, Timer::kEndless);
    timer.Play();
    // `UpdateTime` pauses `m_Timer` when the offer is over, so the reference must be set before
    // the direct call below. That call fills in the time without waiting for the first tick, and
    // ends an offer that ran out before it was shown.
    m_Timer = timer;
    UpdateTime();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Show_SalePanel, info.Id);
}

// Coins are written even at zero, since hiding the coin block is left to `InitUI`. The wide boxes
// are set after the texts and whether or not a prop is visible.
void SalePanel::SetCountTexts(const SaleInfo& info) {
    const CountLook look = CountLookOf(info.Type);
    CoinText->SetText(fmt::format("x{}", info.Coins));
    if (look.showHints) SetProp(LightObj, LightText, info.Hints);
    if (look.showRockets) SetProp(RocketObj, RocketText, info.Rockets);
    if (look.showBullseyes) SetProp(BullseyeObj, BullseyeText, info.Bullseyes);
    if (look.wideCoin) CoinText->GetNode().SetSizeDelta(kWideText);
    if (look.wideProps) {
        for (const auto& text : {LightText, RocketText, BullseyeText}) text->GetNode().SetSizeDelta(kWideText);
    }
}

// An offer of one row stands in a dialog a row shorter, with the picture a half row lower, so that its row stays
// between the picture and the buy button rather than float in a row's worth of cream.
void SalePanel::FitDialogTo(const SaleInfo& info) {
    // Two rows give a spare of 0 and keep the full size. One row gives 140: the height becomes
    // 1240 - 140 = 1100 and the picture's height 230 - 70 = 160. Both start from the constants and
    // not from the current values, so showing the panel again doesn't shrink it further.
    const float spare = static_cast<float>(2 - SaleUI::RowCount(info)) * SaleUI::kRowHeight;
    m_Content->SetSizeDelta({kDialogSize.x, kDialogSize.y - spare});
    const Vector2 spot = m_PictureSpot->AnchoredPosition();
    m_PictureSpot->SetAnchoredPosition({spot.x, kDialogPictureY - spare / 2});
}

void SalePanel::UpdateTime() {
    // After the end `m_IsEnded` stops later calls from removing the sale and closing the panel a
    // second time.
    if (!m_SaleData || m_IsEnded) return;
    const DateTime now = LocalNow();
    // The end time is compared with local time, and the moment of the end itself already counts as
    // over.
    if (now < m_SaleData->m_EndTime) return TimeText->SetText(SaleCountdownText(m_SaleData->m_EndTime - now));
    m_Timer->Pause();
    TimeText->SetText(SaleCountdownText({}));
    OnTimeUpdateDone();
}

void SalePanel::OnTimeUpdateDone() {
    m_IsEnded = true;
    PurchaseManager::Instance().RemoveShowSale(m_SaleData->m_SaleID);
    if (m_From == From::ShopItem) {
        // A row is no dialog that could close itself, so it destroys its own node and then tells
        // its owner, if one has set a listener.
        GetNode().Destroy();
        if (m_DestroyAction) m_DestroyAction();
    } else {
        CloseSelf();
    }
    Raise(EventName::UI_EVENT_SALE_TIP);
}

// Picks where the dialog flies to: first the sale button's node, then the coin target of the money
// panel, and with neither it closes in the usual way. A tap during the flight is ignored, so the
// flight isn't restarted.
void SalePanel::OnClickClose() {
    if (sequence.IsActive()) return;
    if (const Node* saleButton = FindWithTag("PurchaseContent")) return FlyInto(*saleButton, true);
    const Node* moneyPanel = FindWithTag("MoneyPanel");
    const MoneyButton* money = moneyPanel ? moneyPanel->Get<MoneyButton>() : nullptr;
    if (money && money->m_CoinCollectParent) return FlyInto(money->CoinCollectParent(), false);
    CloseSelf();
}

void SalePanel::FlyInto(const Node& target, bool intoSaleButton) {
    sequence.Kill();
    sequence = Sequence(this);
    // Both tweens are inserted at time 0 and so run side by side, shrinking the content to a
    // twentieth while it moves. The target's position is read once, here; a target that moves
    // later isn't followed.
    sequence.Insert(0, ScaleTo(m_Content, kFlyScale, kFlyTime));
    sequence.Insert(0, MoveTo(m_Content, Space::World, target.Position(), kFlyTime));
    sequence.SetEase(Ease::InCubic);
    sequence.OnComplete({this, [this, intoSaleButton] {
                             Raise(EventName::UI_EVENT_SALE_TIP);
                             if (intoSaleButton) Raise(EventName::GAME_PURCHASE_SHOW);
                             // It has shrunk already: the usual close animation would only grow it back.
                             ShowType = PanelShowType::None;
                             CloseSelf();
                         }});
}

void SalePanel::OnClickBuy() {
    if (!m_SaleInfo) return;
    // The place tells the purchase service where the offer was bought; inside a crossword it
    // carries the current level as well.
    const std::string place =
        ActiveSceneName() == "CrossGame" ? "sale_" + PlayerDataModule::Instance().CurrentLevel() : "sale";
    // The click is reported only when the service accepted the request, not on each tap.
    if (PurchaseService::Instance().BuyWithSpinner(m_SaleInfo->Id, place)) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Purchase, m_SaleInfo->Id);
    }
}

void SalePanel::BuySuccess(const EventInfo& info) {
    const std::string* id = info.Value.TryAs<std::string>();
    if (!id) return;
    Log("event = {}, {}", info.Name, *id);
    // The event goes to every listening panel, so each one reacts only to its own offer's id.
    if (!m_SaleInfo || *id != m_SaleInfo->Id) return;
    PurchaseManager::Instance().RemoveShowSale(*id);
    Raise(EventName::UI_EVENT_SALE_TIP);
    // Only a dialog closes the loading panel and itself here; a shop row stays until something
    // else removes it.
    if (m_From == From::Dialog) {
        UIManager::Instance().CloseUI(PurchaseService::kLoadingPanel);
        CloseSelf();
    }
}

}  // namespace lumi
