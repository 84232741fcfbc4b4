/*
 * Deals the three cards of a reward box and turns them into text and back, so that cards still
 * owed can be stored. One number carries both kinds of content: 500, 600 and 700 are props, and
 * other values are coins. CardOf reads that number for a fresh deal and for stored text alike.
 */
#include "crossword/daily/RewardCardData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/platform/Random.h"
#include "frame/util/Util.h"

namespace lumi {
namespace {

/// One of the two coin cards: the smallest amount four times in seven, the middle twice, the largest once.
int CoinValue(const std::vector<int>& coins, Random& random) {
    // Draws 3 to 6 give the smallest amount, 1 and 2 the middle one, and 0 the largest.
    const int draw = random.Range(0, 7);
    return draw >= 3 ? coins[0] : draw >= 1 ? coins[1] : coins[2];
}

RewardCardData CardOf(int value, bool isShow) {
    switch (value) {
        case 500:
            return {RewardCardType::RandomProp, 1, isShow};
        case 600:
            return {RewardCardType::CustomProp, 1, isShow};
        case 700:
            return {RewardCardType::RocketProp, 1, isShow};
        default:
            return {RewardCardType::Money, static_cast<float>(value), isShow};
    }
}

constexpr int kCards = 3;

}  // namespace

std::vector<RewardCardData> DealRewardCards(bool isRevampTheEconomy, Random& random) {
    const std::vector<int> coins = isRevampTheEconomy ? std::vector{15, 25, 40} : std::vector{35, 60, 80};
    std::vector<int> values{500 + 100 * random.Range(0, 3), CoinValue(coins, random), CoinValue(coins, random)};
    Util::Reshuffle(values, random);
    // Found after the shuffle, so that the index fits the dealt order. Props are 500 or more and
    // so never the smallest: 600, 25, 15 hides the last card.
    const auto hidden = std::ranges::min_element(values) - values.begin();
    std::vector<RewardCardData> cards;
    cards.reserve(kCards);
    for (int i = 0; i < kCards; ++i) cards.push_back(CardOf(values[i], i != hidden));
    return cards;
}

std::optional<OwedRewardCards> OwedRewardCards::Parse(std::string_view text) {
    try {
        const auto json = nlohmann::json::parse(text);
        if (!json.is_array() || json.size() != static_cast<std::size_t>(kCards)) return std::nullopt;
        OwedRewardCards owed;
        for (const auto& card : json) {
            // A missing or mistyped field throws here, and the catch below gives up the whole set,
            // so no partly read one gets out.
            owed.cards.push_back(CardOf(card.at(0).get<int>(), card.at(1).get<bool>()));
            owed.paid.push_back(card.at(2).get<bool>());
        }
        return owed;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string OwedRewardCards::ToText() const {
    auto json = nlohmann::json::array();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        const RewardCardData& card = cards[i];
        const int value = card.Type == RewardCardType::Money ? static_cast<int>(card.Num) : static_cast<int>(card.Type);
        // A card beyond the end of paid counts as unpaid. A hidden, unpaid card of 25 coins is
        // written as [25,false,false].
        json.push_back({value, card.IsShow, i < paid.size() && paid[i]});
    }
    return json.dump();
}

}  // namespace lumi
