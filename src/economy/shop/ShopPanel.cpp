/*
 * Runs the shop: fills the bundles, coin rows and current sale offers, starts purchases, and
 * closes once one succeeds. A press reaches OnClickShopItem, which asks PurchaseService to buy;
 * the result comes back later as an event handled by PurchaseSuccess. That handler sets
 * m_BuySuccess, which OnDestroy reads to decide whether to offer free coins instead.
 */
#include "economy/shop/ShopPanel.h"

#include <fmt/core.h>

#include "crossword/widgets/MoneyButton.h"
#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseService.h"
#include "economy/sale/SalePanel.h"
#include "economy/shop/ProductItem.h"
#include "engine/Engine.h"
#include "engine/core/Strings.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tweens.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/widgets/ButtonTouchEffect.h"
#include "services/ads/AdsWrapper.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

// Offsets that take the top buttons off their places; entry and exit share them, so the two
// movements mirror each other.
constexpr Vector2 kBackAway{-150, 0};
constexpr Vector2 kCoinAway{320, 0};
constexpr std::string_view kFirstCoinPrefix = "first_coin_package_";
// The length of "first_", cut off to get the regular id: "first_coin_package_3" becomes
// "coin_package_3".
constexpr std::size_t kFirstPrefixLength = 6;

// Ids count from 1 and rows from 0, so row 0 sells coin_package_1.
std::string CoinId(std::size_t index) {
    return fmt::format("coin_package_{}", index + 1);
}

std::string FirstId(const std::string& id) {
    return fmt::format("first_{}", id);
}

}  // namespace

void ShopPanel::Start() {
    Listen(EventName::IAP_EVENT_PURCHASE_SUCCESS, this, &ShopPanel::PurchaseSuccess);
    // Comes before the items are filled, since each Init asks this service for a price text.
    PurchaseService::Instance().Start();
    m_NoAdsItem->GetNode().SetActive(!AdsWrapper::AdsAreRemoved());

    const Callback<void(const std::string&)> buy{this, &ShopPanel::OnClickShopItem};
    for (std::size_t i = 0; i < m_PackageList.size(); ++i)
        m_PackageList[i]->Init(fmt::format("gift_package_{}", i + 1), buy);
    m_NoAdsItem->Init("remove_ads_new", buy);
    for (std::size_t i = 0; i < m_CoinList.size(); ++i) InitCoinRow(i);

    const Template* row = FindTemplate(SalePanel::kItemPath);
    for (const SaleTimeData& offer : PurchaseManager::Instance().GetShowSaleDataList()) {
        // Without the row template the shop opens with no sale offers.
        if (!row) break;
        SalePanel& panel = Instantiate<SalePanel>(*row, m_SaleLIst);
        // Set before OnShow, so the listener is in place by the time the offer is filled in.
        panel.SetDoneListener({this, &ShopPanel::RefreshList});
        panel.OnShow(Params{offer});
    }

    BackButton->AddListener({this, [this] { CloseSelf(); }});
    CoinButton->AddListener({this, [this] {
                                 AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_ShopCart_Shop);
                                 CloseSelf();
                             }});
    if (GameManager* game = GameManager::Instance().Get()) game->ShowBanner(false);

    Node& back = BackButton->GetNode();
    Node& coins = CoinButton->GetNode();
    // The buttons are shifted away first and then moved back by the opposite offset, so they end
    // where the view put them: -150 + 150 = 0. Both arrive 0.55 s after the start.
    back.SetAnchoredPosition(back.AnchoredPosition() + kBackAway);
    coins.SetAnchoredPosition(coins.AnchoredPosition() + kCoinAway);
    Title->GetNode().SetLocalScale(0);
    const Sequence entry(this);
    entry.Insert(0.25f, MoveBy(back, -kBackAway, 0.3f).SetEase(Ease::OutBack));
    entry.Insert(0.25f, MoveBy(coins, -kCoinAway, 0.3f).SetEase(Ease::OutBack));
    entry.Insert(0, ScaleTo(Title, 1, 0.4f));
}

void ShopPanel::InitCoinRow(std::size_t index) {
    const std::string id = CoinId(index);
    const std::string first = FirstId(id);
    // The flag is stored under the first-purchase id itself. Until it is set the row sells the
    // first_ product, afterwards the regular one.
    m_CoinList[index]->Init(PlayerPrefsUtil::GetBool(first) ? id : first, {this, &ShopPanel::OnClickShopItem});
}

// The row's button has already played the click.
void ShopPanel::OnClickShopItem(const std::string& productId) {
    // Names where the purchase was made; inside the crossword the current level is added.
    const std::string place =
        ActiveSceneName() == "CrossGame" ? "shop_" + PlayerDataModule::Instance().CurrentLevel() : "shop";
    // The event is sent only when the service reports that the purchase was started.
    if (PurchaseService::Instance().BuyWithSpinner(productId, place)) {
        AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Purchase, productId);
    }
}

void ShopPanel::PurchaseSuccess(const EventInfo& info) {
    const std::string* id = info.Value.TryAs<std::string>();
    if (!id) return;
    m_BuySuccess = true;
    // The grant has set the first purchase's flag already.
    if (id->starts_with(kFirstCoinPrefix)) {
        const auto number = ParseInt(std::string_view(*id).substr(kFirstCoinPrefix.size()));
        // The number comes from the id, so it is checked against the rows before use; number 3
        // updates m_CoinList[2].
        if (number && *number >= 1 && *number <= static_cast<int>(m_CoinList.size())) {
            m_CoinList[*number - 1]->Init(id->substr(kFirstPrefixLength), {this, &ShopPanel::OnClickShopItem});
        }
    }
    // Any successful purchase closes the shop, not just one of a coin package.
    CloseSelf();
}

void ShopPanel::OnApplicationFocus(bool focused) {
    const UIBase* last = UIManager::Instance().GetLastOpenUI();
    // The spinner is closed on return to the game only if it is the dialog opened last.
    if (focused && last && last->PanelPath == PurchaseService::kLoadingPanel) {
        UIManager::Instance().CloseUI(PurchaseService::kLoadingPanel);
    }
}

void ShopPanel::RefreshList() {
    // The inner list is queued before the scroll content around it, whose size depends on it.
    StartRoutine(Rebuild(m_SaleRectTransform));
    StartRoutine(Rebuild(m_ScrollRectTransform));
}

Routine ShopPanel::Rebuild(Ref<Node> layout) {
    // Waits out the frame so that changes made to the rows during it are counted. The node may be
    // gone by then, hence the check.
    co_await EndOfFrame();
    if (layout) RebuildLayout(layout);
}

void ShopPanel::OnClose(const Sequence& sequence) {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Click_Shop_Close);
    sequence.Insert(0, MoveBy(BackButton, kBackAway, 0.3f).SetEase(Ease::InBack));
    sequence.Insert(0, MoveBy(CoinButton, kCoinAway, 0.3f).SetEase(Ease::InBack));
    // The title takes 0.4 s, a little longer than the buttons.
    sequence.Insert(0, ScaleTo(Title, 0, 0.4f));
}

void ShopPanel::OnCloseOver() {
    Raise(EventName::UI_EVENT_CLOSE_SHOP_PANEL);
}

void ShopPanel::OnDestroy() {
    // A shop torn down with the game offers nothing.
    if (m_BuySuccess || Engine::IsEnding() || !UIManager::CheckInstance()) return;
    // The free coins offer comes only after a visit without a purchase, and only when a video can
    // be shown.
    if (PurchaseManager::Instance().CheckCanShowVideo()) UIManager::Instance().ShowUI("Prefabs/FreeCoinsPanel");
}

}  // namespace lumi
