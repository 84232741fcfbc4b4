/*
 * Draws sign-in prizes from one weighted table, and keeps or checks the saved dates of play and of
 * the daily reward.
 */
#include "data/records/RewardUtil.h"

#include <algorithm>

#include "engine/platform/Random.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/time/TimeUtil.h"
#include "frame/util/Util.h"

namespace lumi::RewardUtil {
namespace {

using RewardType::Type;

constexpr std::size_t kActiveDaysKept = 7;

/// A prize and its chance, in percent, in the smaller and in the larger box.
struct Prize {
    RewardInfo reward;
    int lessChance;
    int moreChance;
};

// Each chance column adds up to 100, so a roll from 0 to 99 always lands on a prize.
constexpr Prize kPrizes[] = {
    {{Type::Coin50, 30, true}, 40, 20}, {{Type::Light1, 1, false}, 10, 20},  {{Type::Coin100, 50, true}, 20, 20},
    {{Type::Bazi1, 1, false}, 10, 20},  {{Type::Coin200, 75, true}, 20, 20},
};

}  // namespace

RewardInfo GetRewardInfo(RewardType::From from) {
    // Chances are taken off the roll until it drops below zero. For the smaller box, a roll of 45
    // goes to 5 after Coin50 and to -5 at Light1, which is the prize.
    int roll = Rng().Range(0, 100);
    for (const Prize& prize : kPrizes) {
        roll -= from == RewardType::From::WeekBonusMore ? prize.moreChance : prize.lessChance;
        if (roll < 0) return prize.reward;
    }
    return {};
}

void SaveActive() {
    auto days = PlayerPrefsUtil::GetStringList(GameDefine::AppActiveTimes);
    const std::string today = TimeUtil::GetDate();
    // A date is stored once, so further calls on the same day change nothing.
    if (std::ranges::find(days, today) != days.end()) return;
    days.push_back(today);
    // The newest date is at the end, so the oldest ones go from the front.
    if (days.size() > kActiveDaysKept) days.erase(days.begin(), days.end() - kActiveDaysKept);
    PlayerPrefsUtil::SetStringList(GameDefine::AppActiveTimes, days);
}

bool CanShowDailyRewardDialogByTime() {
    const std::string date = PlayerPrefsUtil::GetString(GameDefine::DailyRewardDate);
    // With no stored date the reward counts as due.
    return date.empty() || Util::GetDifferenceDay(date) >= 1;
}

bool CanShowDailyRewardDialogByPlayGame() {
    return GameDefine::ShowDailyReward.Get();
}

}  // namespace lumi::RewardUtil
