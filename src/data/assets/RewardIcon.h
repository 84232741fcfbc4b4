#pragma once

#include <string_view>

#include "data/records/GameReward.h"

namespace lumi {

/// The picture of a kind of reward, by the name that `skin::Icon` and `skin::IconSprite` take.
constexpr std::string_view RewardIcon(GameRewardType type) {
    switch (type) {
        case GameRewardType::Coin:
            return "coin";
        case GameRewardType::Hint:
            return "hint";
        case GameRewardType::Bullseye:
            return "bullseye";
        case GameRewardType::Rocket:
            return "rocket";
        case GameRewardType::Sale:
            return "🏷";
        case GameRewardType::LuckyPlate:
            return "🎡";
        default:
            return "gift";
    }
}

}  // namespace lumi
