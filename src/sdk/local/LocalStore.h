#pragma once

#include "sdk/StoreSdk.h"
#include "sdk/local/Ledger.h"
#include "sdk/local/LocalService.h"

namespace lumi {

/// A store that charges nothing: a sheet to buy or cancel, and a ledger of transactions for restore and redelivery.
class LocalStore : public StoreSdk, public LocalService {
public:
    LocalStore();

    void Connect(std::vector<Product> products, Callback<void(bool)> onDone) override;
    std::string PriceText(const std::string& productId) const override;
    void Purchase(const std::string& productId, const std::string& payload, Callback<void(Outcome)> onDone) override;
    Transactions Pending() const override { return List(true); }
    void Confirm(const std::string& transactionId) override;
    void Restore(Callback<void(const std::optional<Transactions>&)> onDone) override;

private:
    const Product* Find(const std::string& productId) const;
    Outcome Pay(const std::string& productId, const std::string& payload);
    Transactions List(bool pendingOnly) const;

    std::vector<Product> m_Products;
    Ledger m_Ledger;
};

}  // namespace lumi
