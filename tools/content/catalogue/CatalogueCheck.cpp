#include "catalogue/Catalogue.h"

#include "common/Maker.h"

#include <algorithm>
#include <array>
#include <set>

namespace lumi::content {
namespace {

/// Offers that the game shows on an occasion of their own and never draws by price level.
const std::set<std::string> kOccasionOffers = {"limit_offer_20", "limit_offer_29", "limit_offer_51", "limit_offer_52"};

/// The first price of each price level above level 0.
constexpr std::array kLevelPrices = {1.0, 2.0, 3.0, 6.0, 7.0, 13.0, 20.0};

constexpr int kLeastOfferRate = 2;

std::size_t PriceLevel(double price) {
    return std::ranges::upper_bound(kLevelPrices, price) - kLevelPrices.begin();
}

/// Products that a player weighs against each other: the same id but for its number, and alike in removing ads.
bool AreRivals(const Product& a, const Product& b) {
    const auto family = [](const std::string& id) { return id.substr(0, id.rfind('_')); };
    return family(a.id) == family(b.id) && a.removesAds == b.removesAds;
}

void CheckNamedProducts(const Catalogue& catalogue) {
    for (const char* id : {"gift_package_1", "word_pass", "limit_offer_10", "limit_offer_18"}) {
        FindProduct(catalogue, id);
    }
    for (const auto& id : kOccasionOffers) FindProduct(catalogue, id);
}

void CheckCoverage(const Catalogue& catalogue) {
    for (int type = 0; type <= static_cast<int>(SaleType::WordPass); ++type) {
        if (std::ranges::count(catalogue, static_cast<SaleType>(type), &Product::type) == 0) {
            Fail("no product has sale type {}", type);
        }
    }
    // Offers that remove ads do not count: they are never drawn for a player who has no ads.
    for (std::size_t level = 0; level <= kLevelPrices.size(); ++level) {
        const auto isDrawn = [level](const Product& product) {
            return product.IsOffer() && !product.removesAds && !kOccasionOffers.contains(product.id) &&
                   PriceLevel(product.price) == level;
        };
        if (std::ranges::none_of(catalogue, isDrawn)) Fail("no offer lies in price level {}", level);
    }
}

void CheckValue(const Catalogue& catalogue) {
    for (const auto& product : catalogue) {
        if (product.IsOffer() && product.priceRate < kLeastOfferRate) Fail("{} is no bargain", product.id);
        for (const auto& other : catalogue) {
            if (AreRivals(product, other) && product.price > other.price && product.Worth() <= other.Worth()) {
                Fail("{} costs more than {} but is not worth more", product.id, other.id);
            }
        }
    }
}

}  // namespace

void CheckCatalogue(const Catalogue& catalogue) {
    CheckNamedProducts(catalogue);
    CheckCoverage(catalogue);
    CheckValue(catalogue);
}

}  // namespace lumi::content
