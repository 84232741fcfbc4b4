#pragma once

#include <string>

#include "frame/singleton/Singleton.h"

namespace lumi {

/// The game values that the game-analytics service can change.
class GARemoteConfig : public Singleton<GARemoteConfig> {
public:
    /// The crossword level after which the event modes open.
    int EventUnlockLevel() const;

    // The number of the first sale offer, for a player who has never bought and for one who has.
    std::string FirstSaleCommon() const;
    std::string FirstSalePurchase() const;
    std::string GetFirstSale(bool isPurchase) const { return isPurchase ? FirstSalePurchase() : FirstSaleCommon(); }

private:
    void OnInit() override;
};

}  // namespace lumi
