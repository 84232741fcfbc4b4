#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"

namespace lumi {

/// The store. A paid transaction stays pending, across runs, until the game confirms that it has delivered it.
class StoreSdk {
public:
    struct Product {
        std::string id;
        std::string title;
        double price = 0;
        /// One of "Textures/icons/", for the store's own sheet.
        std::string icon;
    };

    struct Transaction {
        std::string id;
        std::string productId;
        /// The ISO code of the currency paid in.
        std::string currency;
        /// The game's own note, handed back as it was given.
        std::string payload;
    };
    using Transactions = std::vector<Transaction>;

    enum class Outcome { Paid, Cancelled, Failed };

    virtual ~StoreSdk() = default;

    virtual void Connect(std::vector<Product> products, Callback<void(bool connected)> onDone) = 0;
    /// Empty for a product that the store does not know.
    virtual std::string PriceText(const std::string& productId) const = 0;
    /// A payment shows among the pending transactions before `onDone` runs.
    virtual void Purchase(const std::string& productId, const std::string& payload, Callback<void(Outcome)> onDone) = 0;
    virtual Transactions Pending() const = 0;
    virtual void Confirm(const std::string& transactionId) = 0;
    /// Everything that the player has ever paid for; nothing when the store cannot be asked.
    virtual void Restore(Callback<void(const std::optional<Transactions>&)> onDone) = 0;
};

}  // namespace lumi
