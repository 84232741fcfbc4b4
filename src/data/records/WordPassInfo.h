#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/records/GameReward.h"

namespace lumi {

/// The kinds of reward on the paid track.
enum class PassPurchaseType { None, Prob_Box_V1, Prob_Box_V2, Box_V1, Coin_V3, Coin_V4, Bullseye, Rocket };

/// The kinds of reward on the free track.
enum class PassFreeType { Prob_Box_V3, Box_V2, Coin_V1, Coin_V2, Hint };

enum class PassRewardState { Locked, Unlocked, Awarded };

/// One row of the word pass's ladder, reached once the pass level is above its index.
struct WordPassInfo {
    /// The last row has no paid reward, and pays its free one again for every further level.
    static constexpr int kRepeatingRow = 30;

    int m_Index = 0;
    PassPurchaseType m_PurchaseType = PassPurchaseType::None;
    PassFreeType m_FreeType = PassFreeType::Prob_Box_V3;

    static std::span<const WordPassInfo> GetPassInfoArray();
    /// Null outside the ladder.
    static const WordPassInfo* GetPassInfo(int index);

    /// Rolls what a kind pays, anew on every call.
    static GameRewardList GetRewardInfo(PassPurchaseType type);
    static GameRewardList GetRewardInfo(PassFreeType type);
};

/// What the preview bubble says of a kind of reward.
struct PassRewardMessage {
    std::string m_Title;
    std::vector<GameRewardMessage> m_List;

    /// Nothing for `None`.
    static std::optional<PassRewardMessage> GetRewardType(PassPurchaseType type);
    static std::optional<PassRewardMessage> GetRewardType(PassFreeType type);
};

}  // namespace lumi
