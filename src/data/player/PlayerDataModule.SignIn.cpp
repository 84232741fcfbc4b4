/*
 * Keeps the sign-in calendar, a window of seven days in which each sign-in takes the next reward
 * cell. CheckTodayIsSigned renews a window that has run out and tells whether today is taken;
 * SignIn relies on that having been asked first. The state lies in prefs, mostly as days of the
 * year.
 */
#include "data/player/PlayerDataModule.h"
#include "data/player/Counters.h"
#include "engine/platform/Clock.h"
#include "frame/define/GameDefine.h"

namespace lumi {
namespace {

constexpr int kWindowDays = 7;
/// The sign-in whose box is the larger one.
constexpr int kLargeBoxSignIn = 6;

}  // namespace

int PlayerDataModule::SignInStartDay() const {
    return PlayerPrefsUtil::GetInt(GameDefine::SignInStartDay);
}

int PlayerDataModule::SignedCount() const {
    return PlayerPrefsUtil::GetInt(GameDefine::SignedCount);
}

int PlayerDataModule::LastSignedDay() const {
    return PlayerPrefsUtil::GetInt(GameDefine::LastSignedDay);
}

void PlayerDataModule::UpdateSignIn() {
    const int today = UtcNow().DayOfYear();
    const int start = SignInStartDay();
    // A window begun on day 100 holds through day 106 and is renewed on 107. A start later than
    // today, as after the turn of the year, renews it too, and 0 means that none was begun.
    if (start != 0 && start <= today && start > today - kWindowDays) return;
    PlayerPrefsUtil::SetInt(GameDefine::SignInStartDay, today);
    PlayerPrefsUtil::SetInt(GameDefine::SignedCount, 0);
}

bool PlayerDataModule::CheckTodayIsSigned() {
    UpdateSignIn();
    const DateTime today = UtcNow().Date();
    // The full date is compared here, so turning the clock back does not open another sign-in.
    const bool isClockSetBack = PlayerPrefsUtil::GetDateTime(GameDefine::SignInDay) > today;
    return isClockSetBack || LastSignedDay() == today.DayOfYear();
}

// Does not look whether today is signed already; every call moves on by one cell.
GameRewardList PlayerDataModule::SignIn() {
    const DateTime today = UtcNow().Date();
    PlayerPrefsUtil::SetInt(GameDefine::LastSignedDay, today.DayOfYear());
    PlayerPrefsUtil::SetDateTime(GameDefine::SignInDay, today);
    const int count = AddToStored(GameDefine::SignedCount, 1);

    // The count is already raised, so the first sign-in reads cell 0.
    GameRewardList rewards = GetSignInRewardInfo(count - 1);
    for (GameRewardInfo& reward : rewards) {
        if (reward.m_RewardType != GameRewardType::Box) continue;
        // Boxes lie in cells 1 and 5, so the second sign-in takes from the smaller box and the
        // sixth from the larger.
        const RewardInfo prize = RewardUtil::GetRewardInfo(count == kLargeBoxSignIn ? RewardType::From::WeekBonusMore
                                                                                    : RewardType::From::WeekBonusLess);
        // The box gives way to its prize, so the caller gets what is to be handed out.
        reward = {GetGameRewardType(prize.Type), prize.Count};
    }
    return rewards;
}

GameRewardList PlayerDataModule::GetSignInRewardInfo(int index) {
    using enum GameRewardType;
    const GameRewardList cells[kWindowDays] = {
        {{Coin, 30}},
        {{Box, 1}},
        {{Hint, 1}},
        {{Coin, 100}},
        {{Bullseye, 1}},
        {{Box, 1}},
        {{Rocket, 1}, {Coin, 50}, {Hint, 1}},
    };
    // An index outside 0 to 6 gives an empty list, so a sign-in beyond the last cell brings
    // nothing.
    return index >= 0 && index < kWindowDays ? cells[index] : GameRewardList();
}

GameRewardType PlayerDataModule::GetGameRewardType(RewardType::Type rewardType) {
    using enum RewardType::Type;
    if (rewardType == Light1) return GameRewardType::Hint;
    if (rewardType == Bazi1) return GameRewardType::Bullseye;
    if (rewardType == Rocket1) return GameRewardType::Rocket;
    // Relies on the coin types standing together in the enumeration, from Coin15 to Coin300. A
    // type that is not matched comes back as Box.
    return rewardType >= Coin15 && rewardType <= Coin300 ? GameRewardType::Coin : GameRewardType::Box;
}

bool PlayerDataModule::CheckTodayIsSignInPopup() const {
    return PlayerPrefsUtil::GetInt(GameDefine::LastSignInPopupDay) == UtcNow().DayOfYear();
}

// Kept apart from the sign-in, so marking the popup neither signs the day nor moves the count.
void PlayerDataModule::SignInPopup() {
    PlayerPrefsUtil::SetInt(GameDefine::LastSignInPopupDay, UtcNow().DayOfYear());
}

}  // namespace lumi
