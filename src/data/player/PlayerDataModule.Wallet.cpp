/*
 * Keeps coins, props and the piggy bank in stored counters, and reports gains and spends of coins
 * and props to analytics. The coin balance lives in `m_Money`, which is written to storage after a
 * change, while prop counts have no copy in memory and are read from storage when asked for. Prop
 * calls go through a key table that covers the owned props alone, so for other props they touch no
 * count and only send analytics. `GrantReward` is the common entry for rewards and hands them to
 * `UpdateMoney` or `AddPropNum`.
 */
#include "data/player/PlayerDataModule.h"

#include <algorithm>

#include "data/player/Counters.h"
#include "engine/core/Log.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr auto kCoinCurrency = "Coin";

/// In the order of `PropType`.
constexpr int kPropPrices[] = {100, 200, 300, 100, 150, 200, 50, 75, 100, 50, 100, 200};

struct PropKeys {
    const char* count;
    const char* gained;
    const char* consumed;
};

// Indexed by `PropType`, so the rows must follow the order of its first three members.
// `m_PropNumChanged` is indexed the same way and has to be as long as this table.
constexpr PropKeys kPropKeys[] = {
    {GameDefine::RandomHintPropNum, GameDefine::GainRandomPropNum, GameDefine::ConsumeRandomPropNum},
    {GameDefine::CustomHintPropNum, GameDefine::GainCustomPropNum, GameDefine::ConsumCustomPropNum},
    {GameDefine::RocketHintPropNum, GameDefine::GainRocketPropNum, GameDefine::ConsumRocketPropNum},
};

std::size_t IndexOf(PropType prop) {
    return static_cast<std::size_t>(prop);
}

/// Null for a prop that cannot be owned.
const PropKeys* KeysOf(PropType prop) {
    // `RocketHint` has index 2 and gets a row; `SearchRandomHint` has index 3 and gets null. A
    // negative value turns into a huge unsigned index and fails the same test.
    return IndexOf(prop) < std::size(kPropKeys) ? &kPropKeys[IndexOf(prop)] : nullptr;
}

// The member pointer picks the column, so one function serves the held, gained and consumed
// counts.
int ReadCounter(PropType prop, const char* PropKeys::*key) {
    const PropKeys* keys = KeysOf(prop);
    return keys ? PlayerPrefsUtil::GetInt(keys->*key) : 0;
}

// Built from the prop's name, not from the key table, so wishes are also counted for event props.
std::string WantKey(PropType prop) {
    return fmt::format(GameDefine::WantPropNum, NameOf(prop));
}

}  // namespace

// A balance of 30 changed by -50 comes to -20 and is set to 0 with an error logged. Callers that
// must not overspend have to ask `IsMoneyEnough` first, since nothing here refuses a change.
void PlayerDataModule::UpdateMoney(int processMoney, ResourceType type, bool isDirectRefreshMoney,
                                   std::string_view place) {
    m_Money = SaturatingAdd(m_Money, processMoney);
    if (m_Money < 0) {
        m_Money = 0;
        LogError("金币出错了!!");
    }
    if (processMoney == 0) return;

    PlayerPrefsUtil::SetInt(GameDefine::PlayerMoney, m_Money);
    // Raised after both the member and the stored value are up to date, so a listener that reads
    // `Money()` gets the new balance.
    if (isDirectRefreshMoney) Raise(EventName::UI_EVENT_REFRESH_MONEY_NUM);
    if (processMoney > 0) {
        AddToStored(GameDefine::GainMoneyNum, processMoney);
        AnalyticsManager::Instance().EarnVirturalCurrency(kCoinCurrency, processMoney, NameOf(type), place);
    } else {
        // Widened before the sign is turned, because the lowest `int` has no positive twin; the
        // sum then stops at the highest `int`.
        const int spent = SaturatingAdd(0, -std::int64_t{processMoney});
        AddToStored(GameDefine::ConsumeMoneyNum, spent);
        AnalyticsManager::Instance().SpendVirturalCurrency(kCoinCurrency, spent, NameOf(type), place);
    }
}

void PlayerDataModule::UpdateMoney(int processMoney, ResourceType type, bool isDirectRefreshMoney,
                                   AnalyticCoinCart place) {
    UpdateMoney(processMoney, type, isDirectRefreshMoney, NameOf(place));
}

// A running total of gains. The starting coins are never added to it, so gains minus spends do not
// give the balance.
int PlayerDataModule::GainMoneyNum() const {
    return PlayerPrefsUtil::GetInt(GameDefine::GainMoneyNum);
}

int PlayerDataModule::ConsumeMoneyNum() const {
    return PlayerPrefsUtil::GetInt(GameDefine::ConsumeMoneyNum);
}

int PlayerDataModule::PiggyBankCoins() const {
    return PlayerPrefsUtil::GetInt(GameDefine::PiggyBankCoins);
}

void PlayerDataModule::SetPiggyBankCoins(int coins) {
    PlayerPrefsUtil::SetInt(GameDefine::PiggyBankCoins, coins);
}

// `SwipeHintCell` has index 7 and costs 75. A value past the table costs 0, which `IsMoneyEnough`
// accepts.
int PlayerDataModule::GetPropPrice(PropType propType) {
    return IndexOf(propType) < std::size(kPropPrices) ? kPropPrices[IndexOf(propType)] : 0;
}

int PlayerDataModule::GetPropNum(PropType propType) const {
    return ReadCounter(propType, &PropKeys::count);
}

int PlayerDataModule::GetGainPropNum(PropType propType) const {
    return ReadCounter(propType, &PropKeys::gained);
}

int PlayerDataModule::GetConsumePropNum(PropType propType) const {
    return ReadCounter(propType, &PropKeys::consumed);
}

void PlayerDataModule::AddPropNum(PropType propType, ResourceType type, AnalyticPropCart place, int num,
                                  bool isUpdateNum) {
    if (num <= 0) return;
    if (const PropKeys* keys = KeysOf(propType)) {
        // The new count is kept from this call because the listeners are given that number, not
        // the amount added.
        const int count = AddToStored(keys->count, num);
        AddToStored(keys->gained, num);
        if (isUpdateNum) m_PropNumChanged[IndexOf(propType)](count);
    }
    AnalyticsManager::Instance().EarnVirturalCurrency(NameOf(propType), num, NameOf(type), NameOf(place));
}

// Takes a positive `num` and subtracts it; zero and negative amounts are ignored, so a use can't
// raise the count. Listeners are told without a flag, unlike in `AddPropNum`.
void PlayerDataModule::UsePropNum(PropType propType, ResourceType type, std::string_view place, int num) {
    if (num <= 0) return;
    if (const PropKeys* keys = KeysOf(propType)) {
        const int count = AddToStored(keys->count, -num);
        AddToStored(keys->consumed, num);
        m_PropNumChanged[IndexOf(propType)](count);
    }
    AnalyticsManager::Instance().SpendVirturalCurrency(NameOf(propType), num, NameOf(type), place);
}

void PlayerDataModule::AddPropNumChangeEvent(PropType propType, Callback<void(int)> listener) {
    // The signals exist for owned props only. The test keeps the index inside the array, and a
    // listener for another prop is dropped.
    if (KeysOf(propType)) m_PropNumChanged[IndexOf(propType)].Add(std::move(listener));
}

PropType PlayerDataModule::GetFirstTipProp() const {
    // The hint the player holds most of, the first of them on a tie.
    return std::max({PropType::RandomHint, PropType::CustomHint, PropType::RocketHint},
                    [this](PropType a, PropType b) { return GetPropNum(a) < GetPropNum(b); });
}

void PlayerDataModule::WantUseProp(PropType propType) {
    AddToStored(WantKey(propType), 1);
}

int PlayerDataModule::GetWantPropNum(PropType propType) const {
    return PlayerPrefsUtil::GetInt(WantKey(propType));
}

// `refresh` serves as `isDirectRefreshMoney` for coins and as `isUpdateNum` for props. The place
// is a prop place even for coins, so its name is passed to the text overload of `UpdateMoney`.
void PlayerDataModule::GrantReward(const GameRewardInfo& reward, AnalyticPropCart place, bool refresh) {
    const auto addProp = [&](PropType prop) { AddPropNum(prop, ResourceType::Reward, place, reward.m_Count, refresh); };
    switch (reward.m_RewardType) {
        case GameRewardType::Coin:
            return UpdateMoney(reward.m_Count, ResourceType::Reward, refresh, NameOf(place));
        case GameRewardType::Hint:
            return addProp(PropType::RandomHint);
        case GameRewardType::Bullseye:
            return addProp(PropType::CustomHint);
        case GameRewardType::Rocket:
            return addProp(PropType::RocketHint);
        default:
            return;
    }
}

}  // namespace lumi
