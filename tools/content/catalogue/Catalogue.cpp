/*
 * Turns the hand-written table into the store's records. Each line is parsed and checked by
 * itself, and a coin package is followed at once by its first-purchase twin. Offers are rated only
 * when the whole table is in, because their multiples depend on the prices of two other products.
 * Whatever breaks a rule ends in Fail, and where a line is at fault the message names its place.
 */
#include "catalogue/Catalogue.h"

#include "common/Files.h"
#include "common/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace lumi::content {
namespace {

// The props' prices in the crossword.
constexpr int kHintCoins = 100;
// Worth() weighs props by these prices, so they affect both the offers' multiples and the check
// that more money buys more.
constexpr int kBullseyeCoins = 200;
constexpr int kRocketCoins = 300;

// The order of the columns in the table. The title stays last, because it may run over several
// fields.
enum Column : std::size_t { kId, kPrice, kCoins, kHints, kBullseyes, kRockets, kNoAds, kHours, kPicture, kTitle };

/// The layout of the sale dialog that shows all of an offer's goods. Its two-prop layouts have no place for rockets,
/// and the one for a prop with no ads counts hints only.
SaleType OfferType(const Product& offer, const AssetLine& line) {
    const bool coins = offer.coins > 0;
    // Counts the kinds of props, not the pieces: five hints and one rocket make 2.
    const int props = (offer.hints > 0) + (offer.bullseyes > 0) + (offer.rockets > 0);
    if (offer.removesAds) {
        if (coins && props == 0) return SaleType::Coins_RemoveAd;
        if (!coins && props == 1 && offer.hints > 0) return SaleType::Props1_RemoveAd;
        if (!coins && props == 3) return SaleType::Props3_RemoveAd;
    } else {
        if (coins && props == 0) return SaleType::Coins;
        if (props == 1) return coins ? SaleType::Coins_Props1 : SaleType::Props1;
        if (props == 2 && offer.rockets == 0) return coins ? SaleType::Coins_Props2 : SaleType::Props2;
        if (props == 3) return coins ? SaleType::Coins_Props3 : SaleType::Props3;
    }
    // This does not return, so an offer without goods, or with a mix that no case above takes,
    // stops the run.
    line.Fail("the sale dialog has no layout for the goods of {}", offer.id);
}

Product ReadProduct(const AssetLine& line) {
    const auto fields = Split(line.text);
    if (fields.size() <= kTitle) line.Fail("a product has {} columns", kTitle + 1);
    if (fields[kNoAds] != "yes" && fields[kNoAds] != "no") line.Fail("no-ads is either yes or no");

    Product product{
        .id = fields[kId],
        .title = fmt::to_string(fmt::join(fields.begin() + kTitle, fields.end(), " ")),
        .picture = fields[kPicture],
        .price = line.Real(fields[kPrice]),
        .hours = line.Real(fields[kHours]),
        .coins = line.Integer(fields[kCoins]),
        .hints = line.Integer(fields[kHints]),
        .bullseyes = line.Integer(fields[kBullseyes]),
        .rockets = line.Integer(fields[kRockets]),
        .removesAds = fields[kNoAds] == "yes",
    };
    if (product.price <= 0) line.Fail("the price must be above zero");
    if (std::min({product.coins, product.hints, product.bullseyes, product.rockets}) < 0) {
        line.Fail("a count is below zero");
    }
    // Products that are neither offers nor the word pass keep SaleType::None.
    if (product.IsOffer()) {
        if (product.hours <= 0) line.Fail("an offer needs its hours");
        product.type = OfferType(product, line);
    } else if (product.id == "word_pass") {
        product.type = SaleType::WordPass;
    }
    return product;
}

// Twice the coins at the same price, hence the multiple of 2. The new id does not mark an offer,
// so RateOffers leaves that multiple alone.
Product FirstPurchaseTwin(Product package) {
    package.id = "first_" + package.id;
    package.coins *= 2;
    package.priceRate = 2;
    return package;
}

/// An offer's multiple is what its goods would cost at the shop's base prices over its own price. It is rounded down,
/// so the dialog never promises more than it gives.
void RateOffers(Catalogue& catalogue) {
    const Product& base = FindProduct(catalogue, "coin_package_1");
    const double noAdsPrice = FindProduct(catalogue, "remove_ads_new").price;
    for (auto& product : catalogue) {
        if (!product.IsOffer()) continue;
        const double usualPrice = base.price * product.Worth() / base.coins + (product.removesAds ? noAdsPrice : 0);
        // Both prices are turned into whole cents first, so that the division is exact and drops
        // the remainder. If 240 coins cost 1.00, an offer of 1200 coins for 2.00 would usually
        // cost 5.00, and 500 / 200 gives 2.
        product.priceRate = static_cast<int>(std::lround(usualPrice * 100) / std::lround(product.price * 100));
    }
}

}  // namespace

int Product::Worth() const {
    // For example, 500 coins, 2 hints and 1 rocket are worth 500 + 200 + 300 = 1000. Removing ads
    // adds nothing here; RateOffers counts it separately.
    return coins + hints * kHintCoins + bullseyes * kBullseyeCoins + rockets * kRocketCoins;
}

// The result refers into the catalogue, so it must not be kept while products are added.
const Product& FindProduct(const Catalogue& catalogue, const std::string& id) {
    const auto found = std::ranges::find(catalogue, id, &Product::id);
    if (found == catalogue.end()) Fail("the catalogue lacks {}", id);
    return *found;
}

Catalogue ReadCatalogue(const std::filesystem::path& path) {
    Catalogue catalogue;
    for (const auto& line : ReadAsset(path)) {
        const Product product = ReadProduct(line);
        if (std::ranges::count(catalogue, product.id, &Product::id) > 0) line.Fail("{} is listed twice", product.id);
        catalogue.push_back(product);
        if (product.id.starts_with("coin_package_")) catalogue.push_back(FirstPurchaseTwin(product));
    }
    // This waits for the last line, so the base package and the ad removal may stand anywhere in
    // the table.
    RateOffers(catalogue);
    return catalogue;
}

}  // namespace lumi::content
