#pragma once

namespace lumi {

namespace RewardType {

/// The table that a prize is drawn from.
enum class From { WeekBonusLess, WeekBonusMore };

/// The kind of a prize. The number in a name is not the amount. `Light1` is a hint and `Bazi1` a bullseye.
enum class Type {
    Coin15,
    Coin20,
    Coin25,
    Coin30,
    Coin35,
    Coin40,
    Coin45,
    Coin50,
    Coin75,
    Coin100,
    Coin200,
    Coin300,
    Light1,
    Bazi1,
    Rocket1,
};

}  // namespace RewardType

/// A prize drawn from a sign-in box.
struct RewardInfo {
    RewardType::Type Type = RewardType::Type::Coin15;
    int Count = 0;
    bool IsCoin = false;
};

/// The prizes of the sign-in's boxes, and what decides whether its dialog may open by itself.
namespace RewardUtil {

RewardInfo GetRewardInfo(RewardType::From from);

/// Adds today to the last seven days on which the player played.
void SaveActive();
bool CanShowDailyRewardDialogByTime();
bool CanShowDailyRewardDialogByPlayGame();

}  // namespace RewardUtil

}  // namespace lumi
