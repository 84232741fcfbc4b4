#pragma once

#include <vector>

namespace lumi {

class Random;

enum class RewardCardType { Money = 0, RandomProp = 500, CustomProp = 600, RocketProp = 700 };

/// What one card of the reward box holds.
struct RewardCardData {
    RewardCardType Type = RewardCardType::Money;
    /// Coins, or 1 for a prop.
    float Num = 0;
    /// Whether the content shows while the cards are dealt; false for the secret face.
    bool IsShow = true;

    bool operator==(const RewardCardData&) const = default;
};

/// Deals the box's three cards: one prop and two coin amounts, of which the first smallest is dealt face hidden.
/// The coin amounts are smaller under the revamped economy.
std::vector<RewardCardData> DealRewardCards(bool isRevampTheEconomy, Random& random);

}  // namespace lumi
