#pragma once

#include <optional>

#include "data/records/GameReward.h"
#include "engine/core/Math.h"

// The gift of a scenery's last level, from the moment it is drawn until it is paid. It is stored as it is drawn, in
// the frame that counts the level, and paid once: by the level-complete panel, or at the next start when the game
// ended first.

namespace lumi::SceneryGift {

/// Pays a gift that is still owed first.
void Owe(const GameRewardInfo& gift);
std::optional<GameRewardInfo> Owed();
/// Pays and forgets the owed gift, in one frame; nothing when none is owed. With `coinsFrom`, coins fly from there to
/// the coin counter.
void Pay(std::optional<Vector2> coinsFrom = std::nullopt);

}  // namespace lumi::SceneryGift
