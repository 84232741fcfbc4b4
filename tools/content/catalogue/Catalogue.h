#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The game's own list of sale types, so that the numbers written here are the ones it reads.
#include "data/records/SaleInfo.h"

namespace lumi::content {

/// One record of the store's catalogue.
struct Product {
    std::string id;
    std::string title;
    std::string picture;
    double price = 0;
    double hours = 0;
    int coins = 0;
    int hints = 0;
    int bullseyes = 0;
    int rockets = 0;
    bool removesAds = false;
    int priceRate = 1;
    SaleType type = SaleType::None;

    bool IsOffer() const { return id.starts_with("limit_offer_"); }

    /// The coins, and what the props would cost in coins.
    int Worth() const;
};

using Catalogue = std::vector<Product>;

/// Reads the hand-written table and adds what follows from it: types, value multiples and first-purchase twins.
Catalogue ReadCatalogue(const std::filesystem::path& path);

/// Fails when there is no such product.
const Product& FindProduct(const Catalogue& catalogue, const std::string& id);

/// Fails unless the catalogue serves every rule that draws on it, and more money always buys more.
void CheckCatalogue(const Catalogue& catalogue);

}  // namespace lumi::content
