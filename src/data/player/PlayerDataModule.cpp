/*
 * Starts the player module and holds identity, level progress, scores and ad counts. `OnInit`
 * loads the balance, brings tasks, events and the word pass up to date, and gives a nameless
 * player a random name and picture. `SetPlayerData` later replaces the ids and login time with
 * those of the server. The accessors read and write stored preferences directly, except for the
 * day's score, which is kept in the database under its date.
 */
#include "data/player/PlayerDataModule.h"

#include "data/assets/DataManager.h"
#include "data/database/DBManager.h"
#include "data/net/Replies.h"
#include "data/player/Counters.h"
#include "engine/core/Strings.h"
#include "engine/platform/Random.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/time/TimeUtil.h"
#include "frame/util/Util.h"
#include "services/ads/AdsWrapper.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr int kStartingMoney = 200;

// An empty optional compares as less than any number, so unreadable text fails the test just as
// "0" or "-3" does.
std::optional<int> ParseLevelId(std::string_view text) {
    const auto level = ParseInt(text);
    return level > 0 ? level : std::nullopt;
}

}  // namespace

void PlayerDataModule::OnInit() {
    // The wallet credits flying coins itself, so that they count once however many counters show them.
    Listen(EventName::UI_EVENT_COIN_ANIMATION, this, [this](const EventInfo& info) {
        // Null when the event carries another type of value, in which case nothing is credited.
        const auto* coins = info.Value.TryAs<AddCoinInfo>();
        if (coins && coins->addCoin) UpdateMoney(coins->coin, coins->type, false, coins->place);
    });
    // The default is not written back here. A new player has 200 in memory, and a first gain of 50
    // stores 250. From now on `m_Money` is the working balance, so a value stored under this key
    // by other code would be overwritten by the next change.
    m_Money = PlayerPrefsUtil::GetInt(GameDefine::PlayerMoney, kStartingMoney);
    // The device's time stands in until `SetPlayerData` brings the login time of the server.
    m_LoginTime = TimeUtil::GetCurrTime();
    InitTasks();
    UpdateActivity();
    // While the pass is locked no season is started, so its days do not run out before the player
    // can use it.
    if (CheckWordPassIsUnlocked()) UpdatePassTime(false);

    if (Name().empty()) {
        // One draw decides both name and picture, so that the two match. Once a name is stored,
        // later starts skip this.
        const bool isBoy = Rng().Unit() > 0.5f;
        SetName(Util::GetDifferentEnemyName(isBoy));
        SetHeadUrl(DataManager::GetRandomHead(isBoy));
    }
}

void PlayerDataModule::SetPlayerData(const DBPlayerData& playerData, bool isOverride) {
    SetPID(playerData.role_id);
    SetUID(playerData.uid);
    m_LoginTime = playerData.login_time;
    // The ads wrapper may not exist, so it is asked for first.
    if (AdsWrapper::Instance()) AdsWrapper::Instance()->SetUserID(playerData.uid);
    AnalyticsManager::Instance().SetUserId(std::to_string(playerData.uid));
    // Without the override the local level and score stay, and the login event below is not
    // raised.
    if (!isOverride) return;

    // Level and score are taken over together: if the level can't be read as a positive number,
    // the local score is kept too.
    if (const auto level = ParseLevelId(playerData.level)) {
        SetCurrentLevel(std::to_string(*level));
        SetIntelligenceNum(playerData.score);
    }
    Raise(EventName::NET_LOGIN_SUCCESS);
}

int PlayerDataModule::UID() const {
    return PlayerPrefsUtil::GetInt(GameDefine::PlayerUID, -1);
}

void PlayerDataModule::SetUID(int uid) {
    PlayerPrefsUtil::SetInt(GameDefine::PlayerUID, uid);
}

std::string PlayerDataModule::PID() const {
    return PlayerPrefsUtil::GetString(GameDefine::PlayerID);
}

void PlayerDataModule::SetPID(std::string_view pid) {
    PlayerPrefsUtil::SetString(GameDefine::PlayerID, pid);
}

std::string PlayerDataModule::Name() const {
    return PlayerPrefsUtil::GetString(GameDefine::PlayerName);
}

void PlayerDataModule::SetName(std::string_view name) {
    PlayerPrefsUtil::SetString(GameDefine::PlayerName, name);
}

std::string PlayerDataModule::HeadUrl() const {
    return PlayerPrefsUtil::GetString(GameDefine::PlayerHeadUrl);
}

void PlayerDataModule::SetHeadUrl(std::string_view headUrl) {
    PlayerPrefsUtil::SetString(GameDefine::PlayerHeadUrl, headUrl);
}

bool PlayerDataModule::IsIAPUser() const {
    return PlayerPrefsUtil::GetBool(GameDefine::PlayerIAP);
}

void PlayerDataModule::SetIsIAPUser(bool isIapUser) {
    PlayerPrefsUtil::SetBool(GameDefine::PlayerIAP, isIapUser);
}

std::string PlayerDataModule::CurrentLevel() const {
    return std::to_string(CurrentLevelNumber());
}

// Text that is empty, not a number or not positive counts as level 1. The check is made on reading
// because `SetCurrentLevel` stores any text it is given.
int PlayerDataModule::CurrentLevelNumber() const {
    return ParseLevelId(PlayerPrefsUtil::GetString(GameDefine::CurrentLevel)).value_or(1);
}

void PlayerDataModule::SetCurrentLevel(std::string_view level) {
    PlayerPrefsUtil::SetString(GameDefine::CurrentLevel, level);
}

int PlayerDataModule::FirstDayLevel() const {
    return PlayerPrefsUtil::GetInt(GameDefine::FirstDayLevelNum);
}

// Stores the count as given; the limit of one day is not checked here.
void PlayerDataModule::SetFirstDayLevel(int count) {
    PlayerPrefsUtil::SetInt(GameDefine::FirstDayLevelNum, count);
}

int PlayerDataModule::IntelligenceNum() const {
    return PlayerPrefsUtil::GetInt(GameDefine::IntelligenceNum);
}

// Replaces the total only and leaves the day's score alone; `AddIntelligenceNum` is the call that
// moves both.
void PlayerDataModule::SetIntelligenceNum(int score) {
    PlayerPrefsUtil::SetInt(GameDefine::IntelligenceNum, score);
}

int PlayerDataModule::DateAddIntelligenceNum() const {
    return DBManager::Instance().QueryDateScore(TimeUtil::GetDate());
}

// Replaces the score of the current date and marks it as unconfirmed.
void PlayerDataModule::SetDateAddIntelligenceNum(int score) {
    DBManager::Instance().SetDateScore(TimeUtil::GetDate(), score, DateScore::kUnconfirmed);
}

void PlayerDataModule::AddIntelligenceNum(int points) {
    AddToStored(GameDefine::IntelligenceNum, points);
    // The day's setter takes a whole score, so the old one is read first and the sum written back,
    // held within the limits of an `int`.
    SetDateAddIntelligenceNum(SaturatingAdd(DateAddIntelligenceNum(), points));
}

int PlayerDataModule::ShowInterstitialAdNum() const {
    return PlayerPrefsUtil::GetInt(GameDefine::ShowInterstitialAdNum);
}

// Takes the new count, not a step: to count one more ad, pass the old count plus one.
void PlayerDataModule::SetShowInterstitialAdNum(int count) {
    PlayerPrefsUtil::SetInt(GameDefine::ShowInterstitialAdNum, count);
}

int PlayerDataModule::ShowVideoAdNum() const {
    return PlayerPrefsUtil::GetInt(GameDefine::ShowVideoAdNum);
}

void PlayerDataModule::SetShowVideoAdNum(int count) {
    PlayerPrefsUtil::SetInt(GameDefine::ShowVideoAdNum, count);
}

}  // namespace lumi
