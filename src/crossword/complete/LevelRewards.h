#pragma once

#include <string>

#include "data/records/GameReward.h"

// What the first pass of a crossword level earns.

namespace lumi {

class Random;

int LevelPoints(int answers, int bonusWords, int sceneryId, bool ownsWordPass);

/// The gift for a scenery's last level: coins, or a prop.
GameRewardInfo DrawSceneryGift(int sceneryId, Random& random);

/// "+ 2 Rockets".
std::string GiftLabel(const GameRewardInfo& gift);

}  // namespace lumi
