#pragma once

#include <string>
#include <string_view>

#include "frame/singleton/Singleton.h"
#include "sdk/StoreSdk.h"

namespace lumi {

/// The game's link to the store: whether it is ready, prices, buying and restoring. A paid transaction is delivered
/// exactly once: it is marked delivered in the same save as its goods, and only then confirmed to the store, so a game
/// killed in between finds it again at the next start and grants it then, or only confirms it.
class PurchaseService : public Singleton<PurchaseService> {
public:
    /// Flag: the player owns a product without ads; it is applied again at every start.
    static constexpr char RemoveAdsOwned[] = "RemoveAdsOwned";
    /// The transactions granted but perhaps not yet confirmed to the store.
    static constexpr char DeliveredTransactions[] = "DeliveredTransactions";
    static constexpr char kLoadingPanel[] = "Prefabs/AdLoadingPanel";
    static constexpr char kNotReadyText[] = "Connect to server failed.";

    /// Connects to the store unless it is connected or connecting.
    void Start();
    bool IsReady() const { return m_IsReady; }
    bool IsRestoring() const { return m_IsRestoring; }
    bool IsBuying() const { return m_IsBuying; }

    /// The store's price, or the catalogue's until the store has answered.
    std::string GetPriceText(std::string_view productId) const;
    /// Does nothing while another purchase is under way. `place` goes with the transaction into the reports.
    void Buy(const std::string& productId, const std::string& place);
    /// What every buy button does: with the store ready, the wait spinner and the purchase, else the message that the
    /// store cannot be reached and another try to connect. False when nothing was bought.
    bool BuyWithSpinner(const std::string& productId, const std::string& place);
    /// Brings back what the player owns for good (no ads); it grants no goods.
    void Restore();

private:
    void OnInit() override;
    void OnConnected(bool connected);
    void OnPurchased(StoreSdk::Outcome outcome);
    void OnRestored(const std::optional<StoreSdk::Transactions>& transactions);
    void DeliverPending();
    void Deliver(const StoreSdk::Transaction& transaction);
    void Report(const StoreSdk::Transaction& transaction, bool isFirst) const;
    static void ApplyNoAds();

    bool m_IsReady = false;
    bool m_IsConnecting = false;
    bool m_IsRestoring = false;
    bool m_IsBuying = false;
};

}  // namespace lumi
