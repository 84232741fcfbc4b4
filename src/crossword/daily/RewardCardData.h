#pragma once

#include <optional>
#include <string>
#include <string_view>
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

/// The cards of a reward box that has been opened, and which of them are paid: owed to the player until the box's
/// panel is closed. Stored as `[[value, shown, paid], ...]`, the value being the coins or the prop's number.
struct OwedRewardCards {
    std::vector<RewardCardData> cards;
    std::vector<bool> paid;

    /// Nothing unless the text holds three cards, each whole.
    static std::optional<OwedRewardCards> Parse(std::string_view text);
    std::string ToText() const;
};

}  // namespace lumi
