#pragma once

#include <string>
#include <vector>

namespace lumi {

/// What a sale offer holds, which chooses its layout; "Props2" stands for two kinds of prop.
enum class SaleType {
    Error = -1,
    /// A plain product of the shop.
    None,
    Coins,
    Coins_Props1,
    Props2,
    Props1,
    Coins_Props3,
    Coins_Props2,
    Coins_RemoveAd,
    Props1_RemoveAd,
    Props3,
    Props3_RemoveAd,
    WordPass,
};

/// One product of the catalogue.
struct SaleInfo {
    std::string Id;
    std::string Title;
    int Coins = 0;
    int Hints = 0;
    int Bullseyes = 0;
    int Rockets = 0;
    bool RemoveAd = false;
    /// How many times its price the offer is worth.
    int PriceRate = 0;
    /// How long an offer stays on show.
    double EndHours = 0;
    /// A picture under "Textures/sale/".
    std::string GiftImagePath;
    /// For price levels and totals; the price that the player sees is the store's.
    double Price = 0;
    SaleType Type = SaleType::None;
};

/// The catalogue.
struct SaleSet {
    std::vector<SaleInfo> SaleInfoList;

    /// Reads it from the game's data. Throws `GameDataError` when it is missing or not valid.
    static SaleSet Load();
};

}  // namespace lumi
