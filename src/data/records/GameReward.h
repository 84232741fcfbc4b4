#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace lumi {

LUMI_NAMED_ENUM(GameRewardType, Coin, Hint, Bullseye, Rocket, Box, Sale, LuckyPlate);

/// One reward of a sign-in cell, an event or a word-pass row.
struct GameRewardInfo {
    GameRewardType m_RewardType = GameRewardType::Coin;
    int m_Count = 0;
    /// Its weight on the lucky plate.
    int m_Rate = 0;

    bool operator==(const GameRewardInfo&) const = default;
};

using GameRewardList = std::vector<GameRewardInfo>;

/// One line of a reward preview: an icon and its amount, such as "x50-100".
struct GameRewardMessage {
    GameRewardType m_RewardType = GameRewardType::Coin;
    std::string m_Message;

    bool operator==(const GameRewardMessage&) const = default;
};

}  // namespace lumi
