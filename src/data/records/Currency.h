#pragma once

#include <string>

#include "engine/core/Enum.h"
#include "engine/core/Math.h"

namespace lumi {

/// The hint, the bullseye and the rocket are owned; the event modes' props are paid for when used.
LUMI_NAMED_ENUM(PropType, RandomHint, CustomHint, RocketHint, SearchRandomHint, SearchWinnower, SearchRocket,
                SwipeChangeLayout, SwipeHintCell, SwipeHintLetter, LineShuffle, LineHintLetter, LineHintWord);

/// The kind of a change of coins or props.
LUMI_NAMED_ENUM(ResourceType, Reward, IAP, Spend);

/// Where coins came from.
LUMI_NAMED_ENUM(AnalyticCoinCart, AloneLetterCell, DailyReward, IAP, Task, ChallengeReward, CrossCompleteReward,
                ChallengeCompleteReward, ChallengeCard, PiggyBank, AdReward, CrossLevel_12, TapjoyOfferwall, SignIn,
                SearchGameReward, FBLoginReward, WordPass);

/// Where props came from.
LUMI_NAMED_ENUM(AnalyticPropCart, CrossCompleteReward, ChallengeCard, DailyReward, IAP, Task, SignIn,
                SearchCompleteReward, SwipeCompleteReward, LineCompleteReward, WordPass);

/// The value of `UI_EVENT_COIN_ANIMATION`: coins that fly to the coin counter.
struct AddCoinInfo {
    /// Where the flight starts, in the world.
    Vector2 vector3{0};
    int coin = 0;
    /// As a rule the name of an `AnalyticCoinCart` member.
    std::string place;
    ResourceType type = ResourceType::Reward;
    /// The wallet credits the coins as the event is raised; a sender that has done so itself clears this.
    bool addCoin = true;
};

}  // namespace lumi
