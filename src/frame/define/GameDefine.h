#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "frame/prefs/StoredFlag.h"

/// The game's fixed values, and the keys under which the player's state is stored. Saved games rely on every key
/// text, odd spellings included.
namespace lumi::GameDefine {

inline constexpr std::string_view ProductName = "Lumivane";
inline constexpr std::string_view Identifier = "example.lumivane";
std::string_view Version();

std::filesystem::path StreamingAssetsPath();
std::filesystem::path PersistentDataPath();
std::filesystem::path DatabasePath();
std::filesystem::path TexturePath();
std::filesystem::path AskScreenShot();

// From the settings.
const std::string& PrivacyUrl();
const std::string& TermsUrl();
const std::string& Salt();

inline constexpr char NoAdsNotification[] = "Oops! The short video is not ready!";
/// What the player is told when a service cannot be reached.
inline constexpr char NoServerNotification[] = "Connect to server failed.";

// The tags of the prop buttons, to which rewards fly.
inline constexpr char RandomPropTag[] = "RandomPropBtn";
inline constexpr char CustomPropTag[] = "CustomPropBtn";
inline constexpr char RocketPropTag[] = "RocketPropBtn";

/// The most rows that a rank list shows.
inline constexpr int MaxRankListNum = 200;
inline constexpr int WordPassUnlockedLevel = 26;
/// The cells of the lucky plate's table.
inline constexpr int LuckyPlateCellNum = 8;
/// Kept with the game's other limits; nothing reads it.
inline constexpr int LuckyPlateFullNum = 3;

// The player.
inline constexpr char PlayerID[] = "PlayerID";
inline constexpr char PlayerUID[] = "PlayerUID";
inline constexpr char PlayerName[] = "PlayerName";
inline constexpr char PlayerHeadUrl[] = "PlayerHeadUrl";
inline constexpr char PlayerMoney[] = "PlayerMoney";
inline constexpr char PlayerIAP[] = "PlayerIAP";
inline constexpr char IntelligenceNum[] = "IntelligenceNum";
inline constexpr char CurrentLevel[] = "CurrentLevel";
inline constexpr char RandomHintPropNum[] = "RandomHintPropNum";
inline constexpr char CustomHintPropNum[] = "CustomHintPropNum";
inline constexpr char RocketHintPropNum[] = "RocketHintPropNum";
inline constexpr char WantPropNum[] = "WantPropNum_{0}";
inline constexpr char ConsumeMoneyNum[] = "ConsumeMoneyNum";
inline constexpr char GainMoneyNum[] = "GainMoneyNum";
inline constexpr char ConsumeRandomPropNum[] = "ConsumeRandomPropNum";
inline constexpr char GainRandomPropNum[] = "GainRandomPropNum";
inline constexpr char ConsumCustomPropNum[] = "ConsumCustomPropNum";
inline constexpr char GainCustomPropNum[] = "GainCustomPropNum";
inline constexpr char ConsumRocketPropNum[] = "ConsumRocketPropNum";
inline constexpr char GainRocketPropNum[] = "GainRocketPropNum";
inline constexpr char PiggyBankCoins[] = "PiggyBankCoins";
inline constexpr char FirstDayLevelNum[] = "FirstDayLevelNum";
inline constexpr char CurrentSearchLevel[] = "CurrentSearchLevel";
inline constexpr char CurrentSwipeLevel[] = "CurrentSwipeLevel";
inline constexpr char CurrentLineLevel[] = "CurrentLineLevel";
inline constexpr char ShowInterstitialAdNum[] = "ShowInterstitialAdNum";
inline constexpr char ShowVideoAdNum[] = "ShowVideoAdNum";

// Switches.
inline constexpr char AudioEffectState[] = "AudioEffectState";
inline constexpr char AudioMusicState[] = "AudioMusicState";
inline constexpr char VibrateState[] = "VibrateState";

// Tasks and the sign-in.
inline constexpr char TaskDailyState[] = "TaskDailyState1";
inline constexpr char TaskDailyEndDate[] = "TaskDailyEndDateNew1";
inline constexpr char TaskWeeklyState[] = "TaskWeeklyState1";
inline constexpr char TaskWeeklyEndDate[] = "TaskWeeklyEndDateNew1";
inline constexpr char TaskDailyReward[] = "TaskDailyReward";
inline constexpr char TaskWeeklyReward[] = "TaskWeeklyReward";
inline constexpr char SignInStartDay[] = "SignInStartDay";
inline constexpr char SignedCount[] = "SignedCount";
inline constexpr char LastSignedDay[] = "LastSignedDay";
inline constexpr char SignInDay[] = "SignInDay";
inline constexpr char LastSignInPopupDay[] = "LastSignInPopupDay";

// Events. The first three follow the name of the mode and a "_".
inline constexpr char ActivityAttemptCount[] = "ActivityAttemptCount";
inline constexpr char ActivityContinue[] = "ActivityContinue";
inline constexpr char ActivityPassLevel[] = "ActivityPassLevel";
inline constexpr char LastLoginDate[] = "LastLoginDate";

// The word pass.
inline constexpr char WordPassSeason[] = "WordPassSeason";
inline constexpr char WordPassEndDate[] = "WordPassEndDate";
inline constexpr char WordPassCurrentLevel[] = "WordPassCurrentLevel";
inline constexpr char WordPassCurrentExp[] = "WordPassCurrentExp";
inline constexpr char WordPassCurrentIsStart[] = "WordPassCurrentIsStart";
inline constexpr char WordPassCurrentIsShowPass[] = "WordPassCurrentIsShowPass";
inline constexpr char WordPassGetPassReward[] = "WordPassGetPassReward";
inline constexpr char WordPassGetFreeReward[] = "WordPassGetFreeReward";
inline constexpr char WordPassIsGetPass[] = "WordPassIsGetPass";

// Levels in progress.
inline constexpr char LevelHistoryStr[] = "LevelHistoryStr";
inline constexpr char SearchGameHistory[] = "SearchGameHistory";
inline constexpr char SwipeGameHistory[] = "SwipeGameHistory";
inline constexpr char LineGameHistory[] = "LineGameHistory";

// The history of this installation.
inline constexpr char PurchaseDataList[] = "PurchaseDataList";
inline constexpr char AppFirstOpen[] = "AppFirstOpen";
inline constexpr char AppFirstInstallVersion[] = "AppFirstInstallVersion";
inline constexpr char LastGameTime[] = "LastGameTime";
inline constexpr char TotalGameDay[] = "TotalGameDay";
inline constexpr char FristLoginTimeKey[] = "FristLoginTimeKey";
inline constexpr char GuideScoreNum[] = "GuideScoreNum";
inline constexpr char LastGuideScoreTime[] = "LastGuideScoreTime";
inline constexpr char UseFbPicture[] = "UseFbPicture";
inline constexpr char FacebookReward[] = "FacebookReward";
inline constexpr char UserRevenueLastDate[] = "UserRevenueLastDate";
inline constexpr char GameComplete[] = "GameComplete";
/// The gift of a scenery that was completed, until it is paid.
inline constexpr char OwedSceneryGift[] = "OwedSceneryGift";
/// The day key of a daily puzzle's third star, until its award has been offered.
inline constexpr char OwedFullStarAward[] = "OwedFullStarAward";
/// The cards of the daily reward box whose panel is open, until it closes (`OwedRewardCards`).
inline constexpr char OwedRewardCards[] = "OwedRewardCards";
/// Offerwall coins shown by the reward panel and not yet paid.
inline constexpr char UnclaimedOfferCoins[] = "UnclaimedOfferCoins";

// The sign-in dialog's own schedule.
inline constexpr char AppActiveTimes[] = "app_active_times";
inline constexpr char DailyRewardDate[] = "daily_reward_date";
/// Set at each level start: whether the sign-in may open by itself after this level.
inline constexpr StoredFlag ShowDailyReward{"show_daily_reward", false};

// Ad revenue, summed for the value reports.
inline constexpr char TroasRevenueValue[] = "tROASRevenueValue";
inline constexpr char RevenueDayOfYear[] = "RevenueDayOfYear";
inline constexpr char DayRevenueValue[] = "DayRevenueValue";
inline constexpr char PreviousEventIndex[] = "PreviousEventIndex";

// Things that happen once.
/// Kept with the other one-time flags; nothing reads or sets it.
inline constexpr StoredFlag IsShowRemoveSale{"IsShowRemoveSale", false};
inline constexpr StoredFlag IsFirstFindExtralWord{"IsFirstFindExtralWord", true};
inline constexpr StoredFlag IsFirstUseProp{"IsFirstUseProp", true};
inline constexpr StoredFlag IsGuideScoreSuccess{"IsGuideScoreSuccess", false};
inline constexpr StoredFlag GuideSwipeLevel{"GuideSwipeLevel", false};
inline constexpr StoredFlag IsFirstPass20Level{"IsFirstPass20Level", true};
inline constexpr StoredFlag IsFirstPass80Level{"IsFirstPass80Level", true};
inline constexpr StoredFlag IsFristActiveOneDay{"IsFristActiveOneDay", true};
inline constexpr StoredFlag IsFirstActiveThreeDay{"IsFirstActiveThreeDay", true};
inline constexpr StoredFlag IsFirstActiveSevenDay{"IsFirstActiveSevenDay", true};
inline constexpr StoredFlag NeverLogLargeIAP{"NeverLogLargeIAP", true};
inline constexpr StoredFlag NeverLogMediumIAP{"NeverLogMediumIAP", true};
inline constexpr StoredFlag NeverLogSmallIAP{"NeverLogSmallIAP", true};
inline constexpr StoredFlag GuideLineGameSuccess{"GuideLineGameSuccess", false};
/// The welcome gift of level 12 has been shown.
inline constexpr StoredFlag Show12LevelGift{"show_12_level_gift", false};

}  // namespace lumi::GameDefine
