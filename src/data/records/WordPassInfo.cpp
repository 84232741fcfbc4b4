/*
 * Holds the word pass's ladder, and pays or describes its rewards. A row only names a paid and a
 * free kind. ContentsOf turns a kind into a list of possible contents; from that same list Roll
 * draws what is granted and Preview writes what the bubble says, so the two cannot drift apart.
 * Nothing drawn is remembered here, so a caller that needs the same rewards again has to keep the
 * returned list.
 */
#include "data/records/WordPassInfo.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/platform/Random.h"

namespace lumi {
namespace {

using Paid = PassPurchaseType;
using Free = PassFreeType;

// clang-format off
constexpr WordPassInfo kLadder[] = {
    { 0, Paid::Prob_Box_V1, Free::Prob_Box_V3},
    { 1, Paid::Box_V1,      Free::Coin_V1},
    { 2, Paid::Rocket,      Free::Box_V2},
    { 3, Paid::Coin_V3,     Free::Coin_V2},
    { 4, Paid::Prob_Box_V2, Free::Coin_V1},
    { 5, Paid::Box_V1,      Free::Coin_V1},
    { 6, Paid::Bullseye,    Free::Box_V2},
    { 7, Paid::Coin_V4,     Free::Hint},
    { 8, Paid::Prob_Box_V2, Free::Coin_V1},
    { 9, Paid::Box_V1,      Free::Coin_V2},
    {10, Paid::Rocket,      Free::Box_V2},
    {11, Paid::Coin_V3,     Free::Coin_V1},
    {12, Paid::Prob_Box_V1, Free::Prob_Box_V3},
    {13, Paid::Bullseye,    Free::Coin_V2},
    {14, Paid::Rocket,      Free::Hint},
    {15, Paid::Coin_V4,     Free::Coin_V1},
    {16, Paid::Prob_Box_V2, Free::Coin_V1},
    {17, Paid::Box_V1,      Free::Coin_V2},
    {18, Paid::Rocket,      Free::Box_V2},
    {19, Paid::Bullseye,    Free::Coin_V1},
    {20, Paid::Prob_Box_V2, Free::Coin_V1},
    {21, Paid::Box_V1,      Free::Hint},
    {22, Paid::Rocket,      Free::Box_V2},
    {23, Paid::Coin_V4,     Free::Coin_V1},
    {24, Paid::Prob_Box_V2, Free::Coin_V1},
    {25, Paid::Box_V1,      Free::Coin_V2},
    {26, Paid::Bullseye,    Free::Box_V2},
    {27, Paid::Coin_V3,     Free::Coin_V1},
    {28, Paid::Prob_Box_V2, Free::Hint},
    {29, Paid::Prob_Box_V1, Free::Prob_Box_V3},
    {30, Paid::None,        Free::Box_V2},
};
// clang-format on
static_assert(std::size(kLadder) == WordPassInfo::kRepeatingRow + 1);

/// One thing that a kind of reward may hold. Both the roll and its preview are made from these.
struct Content {
    // In percent. An entry with this chance skips the chance roll.
    static constexpr int kAlways = 100;

    GameRewardType type;
    // Both ends of the amount are included, so equal ones fix it.
    int least;
    int most;
    int chance = kAlways;

    bool IsCertain() const { return chance == kAlways; }
};

using Contents = std::vector<Content>;
using enum GameRewardType;

// The chances in a list are independent, not shares of one roll: Prob_Box_V1 can give its rocket
// and its bullseye together, or neither, while its hints and coins come every time.
Contents ContentsOf(Paid kind) {
    switch (kind) {
        case Paid::Prob_Box_V1:
            return {{Rocket, 1, 1, 30}, {Bullseye, 1, 1, 70}, {Hint, 1, 3}, {Coin, 50, 100}};
        case Paid::Prob_Box_V2:
            return {{Bullseye, 1, 1}, {Hint, 1, 2}, {Coin, 50, 100}};
        case Paid::Box_V1:
            return {{Hint, 1, 1}, {Coin, 50, 50}};
        case Paid::Coin_V3:
            return {{Coin, 50, 100}};
        case Paid::Coin_V4:
            return {{Coin, 100, 150}};
        case Paid::Bullseye:
            return {{Bullseye, 1, 1}};
        case Paid::Rocket:
            return {{Rocket, 1, 1}};
        case Paid::None:
            break;
    }
    // None ends here with an empty list, for which Roll pays nothing and Preview has no message.
    return {};
}

Contents ContentsOf(Free kind) {
    switch (kind) {
        case Free::Prob_Box_V3:
            return {{Bullseye, 1, 1, 30}, {Hint, 1, 1, 50}, {Coin, 40, 75}};
        case Free::Box_V2:
            return {{Coin, 15, 30}};
        case Free::Coin_V1:
            return {{Coin, 10, 10}};
        case Free::Coin_V2:
            return {{Coin, 15, 15}};
        case Free::Hint:
            return {{Hint, 1, 1}};
    }
    return {};
}

GameRewardList Roll(const Contents& contents) {
    GameRewardList rewards;
    for (const Content& content : contents) {
        // Rolls run from 0 to 99, so a chance of 30 passes on 0 to 29.
        if (!content.IsCertain() && Rng().Range(0, Content::kAlways) >= content.chance) continue;
        // Range leaves its upper bound out, hence the + 1: 50 to 100 coins asks for Range(50,
        // 101).
        rewards.push_back({content.type, Rng().Range(content.least, content.most + 1)});
    }
    return rewards;
}

std::optional<PassRewardMessage> Preview(const Contents& contents) {
    if (contents.empty()) return std::nullopt;
    // One uncertain entry is enough to change the title of the whole list.
    PassRewardMessage message{std::ranges::all_of(contents, &Content::IsCertain) ? "Contains:" : "Chance to get:"};
    for (const auto& [type, least, most, chance] : contents) {
        // Coins from 50 to 100 read "x50-100", a single hint "x1".
        message.m_List.push_back(
            {type, least == most ? fmt::format("x{}", least) : fmt::format("x{}-{}", least, most)});
    }
    return message;
}

}  // namespace

std::span<const WordPassInfo> WordPassInfo::GetPassInfoArray() {
    return kLadder;
}

const WordPassInfo* WordPassInfo::GetPassInfo(int index) {
    // The row is found by its position, not by m_Index, so the table has to stay in index order.
    // Indexes 0 to 30 give a row; -1 and 31 give null.
    return index >= 0 && index <= kRepeatingRow ? &kLadder[index] : nullptr;
}

GameRewardList WordPassInfo::GetRewardInfo(PassPurchaseType type) {
    return Roll(ContentsOf(type));
}

GameRewardList WordPassInfo::GetRewardInfo(PassFreeType type) {
    return Roll(ContentsOf(type));
}

std::optional<PassRewardMessage> PassRewardMessage::GetRewardType(PassPurchaseType type) {
    return Preview(ContentsOf(type));
}

std::optional<PassRewardMessage> PassRewardMessage::GetRewardType(PassFreeType type) {
    return Preview(ContentsOf(type));
}

}  // namespace lumi
