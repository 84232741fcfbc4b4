/*
 * Connects to the store, starts purchases and restores, and hands out what was paid for. The store
 * answers through the callbacks OnConnected, OnPurchased and OnRestored; a successful connection,
 * a paid purchase and an answered restore all lead to DeliverPending, which grants first, saves
 * next and confirms last. Flags keep a second connection, purchase or restore from starting while
 * one is under way. The ids already granted and the ownership of no ads live in the preferences,
 * so they outlast the session.
 */
#include "economy/purchase/PurchaseService.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/net/NetModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/core/Log.h"
#include "engine/core/Run.h"
#include "engine/platform/Preferences.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "services/ads/AdsWrapper.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

StoreSdk& Store() {
    return Run::Get<StoreSdk>();
}

// Splitting whole cents keeps two digits after the point: 4.99 becomes 499 and then "4.99", and 5
// becomes "5.00".
std::string PriceNumber(double price) {
    const int cents = PriceInCents(price);
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

bool Contains(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::find(list, item) != list.end();
}

/// What the store's sheet pictures a product by: what the player pays for above all, or a gift for a mix.
std::string IconOf(const SaleInfo& info) {
    // The order decides for products that fit several cases: one that removes ads and also holds
    // coins is shown as "no_ads".
    if (info.RemoveAd) return "no_ads";
    if (info.Type == SaleType::WordPass) return "ticket";
    const std::pair<int, const char*> goods[] = {
        {info.Coins, "coin_bag"}, {info.Hints, "hint"}, {info.Bullseyes, "bullseye"}, {info.Rockets, "rocket"}};
    const auto held = [](const auto& good) { return good.first > 0; };
    // A product with none of these goods is a gift too. The check also guarantees that the search
    // below finds an entry to read.
    if (std::ranges::count_if(goods, held) != 1) return "gift";
    return std::ranges::find_if(goods, held)->second;
}

}  // namespace

void PurchaseService::OnInit() {
    // Works from the saved flag alone, so a player who owns no ads does not have to wait for the
    // store to connect.
    if (PlayerPrefsUtil::GetBool(RemoveAdsOwned)) ApplyNoAds();
}

void PurchaseService::Start() {
    if (m_IsReady || m_IsConnecting) return;
    // Set before the call, so that an answer arriving inside Connect is not overwritten
    // afterwards.
    m_IsConnecting = true;
    std::vector<StoreSdk::Product> products;
    for (const SaleInfo& info : PurchaseManager::Instance().GetProductList()) {
        products.push_back({info.Id, info.Title, info.Price, IconOf(info)});
    }
    Store().Connect(std::move(products), {this, &PurchaseService::OnConnected});
}

void PurchaseService::OnConnected(bool connected) {
    m_IsConnecting = false;
    // After a failure both flags are false, which lets a later Start try again.
    m_IsReady = connected;
    if (!connected) return LogWarning("The store could not be reached");
    // Picks up transactions that were paid earlier but never confirmed, such as those of a session
    // that ended too soon.
    DeliverPending();
}

std::string PurchaseService::GetPriceText(std::string_view productId) const {
    std::string text = m_IsReady ? Store().PriceText(std::string(productId)) : "";
    // Covers both a store that is not ready and one that gives no text for this product. A
    // catalogue price of 4.99 then reads "$4.99".
    if (text.empty()) text = "$" + PriceNumber(PurchaseManager::Instance().GetDefaultPrice(productId));
    return text;
}

void PurchaseService::Buy(const std::string& productId, const std::string& place) {
    if (m_IsBuying) return Log("A purchase is under way; {} waits", productId);
    m_IsBuying = true;
    Store().Purchase(productId, place, {this, &PurchaseService::OnPurchased});
}

bool PurchaseService::BuyWithSpinner(const std::string& productId, const std::string& place) {
    if (!m_IsReady) {
        Log("Iap Api init error");
        // Only the connection is retried. This tap is not remembered, so the player has to tap
        // again once the store is ready.
        Start();
        ShowToast(kNotReadyText);
        return false;
    }
    // A second tap while the store is busy pays nothing more.
    if (m_IsBuying || productId.empty()) return false;
    // Opened before the purchase starts, because OnPurchased closes it and may be called at any
    // time after that.
    UIManager::Instance().ShowUI(kLoadingPanel);
    Buy(productId, place);
    return true;
}

void PurchaseService::OnPurchased(StoreSdk::Outcome outcome) {
    // Cleared for every outcome, or no further purchase could begin.
    m_IsBuying = false;
    UIManager::Instance().CloseUI(kLoadingPanel);
    if (outcome == StoreSdk::Outcome::Paid) return DeliverPending();
    // An outcome that is neither Paid nor Failed ends without a message.
    if (outcome == StoreSdk::Outcome::Failed) ShowToast("Purchase failed. Nothing was charged.");
}

void PurchaseService::DeliverPending() {
    // Nothing is delivered while a restore runs. OnRestored clears the flag and comes back here if
    // it received a list and the store is ready.
    if (m_IsRestoring) return;
    // A copy of its own, so confirming transactions in the last loop cannot change the list being
    // walked.
    const StoreSdk::Transactions pending = Store().Pending();
    // Only ids that the store still holds can come again; the rest are forgotten.
    std::vector<std::string> delivered;
    for (const std::string& id : PlayerPrefsUtil::GetStringList(DeliveredTransactions)) {
        if (std::ranges::find(pending, id, &StoreSdk::Transaction::id) != pending.end()) delivered.push_back(id);
    }
    // With A and B stored and B and C pending, A is dropped and B is kept. The loop below then
    // grants only C, and after the save both B and C are confirmed.
    PlayerPrefsUtil::SetStringList(DeliveredTransactions, delivered);
    for (const StoreSdk::Transaction& transaction : pending) {
        if (!Contains(delivered, transaction.id)) Deliver(transaction);
    }
    // The store forgets what it has been told of, so the goods and their marks reach the disk first, safe from a power
    // cut too. Whatever cannot be saved now stays pending, and is confirmed at the next delivery.
    if (!Prefs().CommitToDisk()) return;
    // Includes transactions granted in an earlier run whose confirmation never happened; for them
    // this is the only step left.
    for (const StoreSdk::Transaction& transaction : pending) Store().Confirm(transaction.id);
}

void PurchaseService::Deliver(const StoreSdk::Transaction& transaction) {
    // Read afresh for each transaction, since the call before this one may have added its own id
    // to the stored list.
    auto delivered = PlayerPrefsUtil::GetStringList(DeliveredTransactions);
    delivered.push_back(transaction.id);
    PlayerPrefsUtil::SetStringList(DeliveredTransactions, delivered);

    // Asked before the event goes out, because a listener that records the purchase would make the
    // first one look like a repeat.
    const bool isFirst = !PurchaseManager::Instance().IsPurchaseUser();
    // This method adds no coins or hints itself; it announces the product id to the listeners.
    // They must save their changes before Raise returns to be part of the commit in
    // DeliverPending.
    Raise(EventName::IAP_EVENT_PURCHASE_SUCCESS, transaction.productId);
    const SaleInfo* info = PurchaseManager::Instance().GetSaleInfo(transaction.productId);
    // The pointer is null for a product that the catalogue lacks; Report then logs a warning and
    // sends nothing.
    if (info && info->RemoveAd) {
        PlayerPrefsUtil::SetBool(RemoveAdsOwned, true);
        ApplyNoAds();
    }
    Report(transaction, isFirst);
}

void PurchaseService::Report(const StoreSdk::Transaction& transaction, bool isFirst) const {
    const SaleInfo* info = PurchaseManager::Instance().GetSaleInfo(transaction.productId);
    if (!info) return LogWarning("The store sold {}, which the catalogue lacks", transaction.productId);
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.Purchase(transaction.id, info->Id, info->Title, static_cast<float>(info->Price), transaction.payload);
    analytics.SendEvent(AnalyticsEvents::PurchaseSuccess, info->Id);
    if (isFirst) analytics.SendEvent(AnalyticsEvents::FirstPurchase, info->Id);
    NetModule::Instance().UploadInAppPurchase(info->Id, info->Title, transaction.id, PriceNumber(info->Price),
                                              info->Coins, info->Hints, info->Bullseyes, info->Rockets,
                                              info->RemoveAd ? 1 : 0, "desktop", transaction.currency);
}

void PurchaseService::Restore() {
    if (m_IsRestoring) return;
    m_IsRestoring = true;
    Store().Restore({this, &PurchaseService::OnRestored});
}

// No value means that the store could not answer, while an empty list is a valid answer that ends
// in "nothing to restore".
void PurchaseService::OnRestored(const std::optional<StoreSdk::Transactions>& transactions) {
    // Must be cleared before DeliverPending below, which returns at once while the flag is set.
    m_IsRestoring = false;
    if (!transactions) return ShowToast(kNotReadyText);
    const PurchaseManager& manager = PurchaseManager::Instance();
    const bool ownsNoAds = std::ranges::any_of(*transactions, [&](const StoreSdk::Transaction& transaction) {
        const SaleInfo* info = manager.GetSaleInfo(transaction.productId);
        return info && info->RemoveAd;
    });
    if (ownsNoAds) {
        PlayerPrefsUtil::SetBool(RemoveAdsOwned, true);
        ApplyNoAds();
    }
    ShowToast(ownsNoAds ? "Your purchases are back: no more ads." : "There was nothing to restore.");
    if (m_IsReady) DeliverPending();
}

void PurchaseService::ApplyNoAds() {
    // There may be no ads object; the event is raised all the same, so that listeners can still
    // react.
    if (AdsWrapper* ads = AdsWrapper::Instance().Get()) {
        ads->IsRemoveAd = true;
        ads->RemoveAds();
    }
    Raise(EventName::IAP_EVENT_REMOVE_ADS);
}

}  // namespace lumi
