/*
 * Chooses, times, stores and shows the limited sale offers. m_SaleTimeDic holds the live offers in
 * the order they were added, and each change to it is written back to the preferences, from which
 * InitSaleData restores it at the start. Popup sales pass a level check and a cool-down before an
 * offer is picked, while event sales step through their own list by a stored counter. Both then go
 * through AddShowSale and ShowSaleDialog.
 */
#include <fmt/core.h>

#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "economy/purchase/PurchaseService.h"
#include "engine/core/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Random.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/game/GameManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "services/ads/AdsWrapper.h"
#include "services/config/GARemoteConfig.h"

namespace lumi {
namespace {

constexpr char kSaleDialog[] = "Prefabs/SaleDialog";
constexpr int kFirstSaleLevel = 10;
constexpr int kEventSalesADay = 2;

/// Hours since the last popup after which the next may come, by the kind of player.
constexpr int kCoolDownBoughtElsewhere = 23;
constexpr int kCoolDownOftenBuyer = 5;
constexpr int kCoolDownLapsedBuyer = 23;
constexpr int kCoolDownBuyer = 71;
constexpr int kCoolDownActive = 15;
constexpr int kCoolDownOther = 23;

}  // namespace

// Needs m_SaleList filled already, since an offer is kept only if its id is found there.
void PurchaseManager::InitSaleData() {
    m_SaleTimeDic.Clear();
    const auto texts = PlayerPrefsUtil::GetStringList(ShowSaleJsonList);
    for (const std::string& text : texts) {
        const auto data = SaleTimeData::Parse(text);
        // What no longer reads back, or is no longer sold, is forgotten rather than shown.
        if (data && std::ranges::count(m_SaleList, data->m_SaleID) > 0) m_SaleTimeDic.Add(data->m_SaleID, *data);
    }
    // A difference in size means that some text was dropped, so the stored list is rewritten
    // without it.
    if (m_SaleTimeDic.size() != texts.size()) SetShowSaleDataList();
}

bool PurchaseManager::IsUnwantedNoAds(std::string_view id) const {
    const SaleInfo* info = GetSaleInfo(id);
    // An offer that includes ad removal has lost its point once ads are removed; an unknown id is
    // not treated as unwanted.
    return info && info->RemoveAd && AdsWrapper::AdsAreRemoved();
}

void PurchaseManager::UpdateSaleTimeDic() {
    const DateTime now = LocalNow();
    // The ids are collected first because removing entries during the loop would disturb the
    // iteration over the same map.
    std::vector<std::string> ended;
    for (const auto& [id, data] : m_SaleTimeDic) {
        // The end is exclusive: an offer ending at 12:00 is gone at 12:00 sharp.
        if (IsUnwantedNoAds(id) || data.m_EndTime <= now) ended.push_back(id);
    }
    for (const std::string& id : ended) m_SaleTimeDic.Remove(id);
    if (!ended.empty()) SetShowSaleDataList();
}

void PurchaseManager::SetShowSaleDataList() const {
    std::vector<std::string> texts;
    for (const auto& [id, data] : m_SaleTimeDic) texts.push_back(data.ToString());
    PlayerPrefsUtil::SetStringList(ShowSaleJsonList, texts);
}

std::vector<SaleTimeData> PurchaseManager::GetShowSaleDataList() {
    UpdateSaleTimeDic();
    return m_SaleTimeDic.Values();
}

std::optional<SaleTimeData> PurchaseManager::GetShowSaleTimeData() {
    auto list = GetShowSaleDataList();
    if (list.empty()) return std::nullopt;
    // New offers are appended, so the last entry is the one added most recently.
    return list.back();
}

void PurchaseManager::RemoveShowSale(std::string_view id) {
    UpdateSaleTimeDic();
    if (m_SaleTimeDic.Remove(std::string(id))) SetShowSaleDataList();
    // Raised even when the offer was not live, as the update above may have dropped others.
    Raise(EventName::UPDATE_SALE_INFO);
}

SaleTimeData PurchaseManager::AddShowSale(const std::string& id, DateTime end) {
    SaleTimeData data{id, end};
    if (SaleTimeData* live = m_SaleTimeDic.Find(id)) {
        // A renewed offer keeps its place in the order, so it doesn't become the newest.
        live->m_EndTime = end;
    } else {
        m_SaleTimeDic.Add(id, data);
    }
    SetShowSaleDataList();
    return data;
}

void PurchaseManager::ShowSaleDialog(const SaleTimeData* data) {
    if (!data || data->m_SaleID.empty() || std::ranges::count(m_SaleList, data->m_SaleID) == 0) return;
    UIManager::Instance().ShowUI(kSaleDialog, Params{*data});
}

// Level 10 has an offer of its own that pops up once. Later levels choose by history: a super
// value sale when the last purchase is at least 10 days old, otherwise a random one at the
// player's price levels.
void PurchaseManager::ShowPopupSaleDialog() {
    PurchaseService::Instance().Start();
    const int level = PlayerDataModule::Instance().CurrentLevelNumber();
    if (level < kFirstSaleLevel || !CheckDateCanShowSale()) return;

    std::string id;
    if (level == kFirstSaleLevel) {
        if (PlayerPrefsUtil::GetBool(TenLevelSaleIsPopup)) return;
        // Stored before the offer is looked up, so the level 10 popup gets a single attempt.
        PlayerPrefsUtil::SetBool(TenLevelSaleIsPopup, true);
        // A configured value of 7 gives limit_offer_7; an id that is not on sale is replaced by
        // the fallback.
        id = fmt::format("limit_offer_{}", GARemoteConfig::Instance().GetFirstSale(CheckIsPurchaseUser()));
        if (std::ranges::count(m_SaleList, id) == 0) id = FallbackSaleID;
    } else {
        const GameManager* game = GameManager::Instance().Get();
        // Outside a running game there is no pass count to compare, and the popup isn't held back
        // by it.
        if (game && game->OncePassLevel < game->ShowSalePassLevel) return;
        if (IsPurchaseLongTimeAgo(10)) {
            id = Rng().Range(0, 2) == 0 ? SuperValueSaleID_1 : SuperValueSaleID_2;
        } else {
            // Ended offers have to leave the map first, or GetSuitableUserSale would pass over
            // them as still live.
            UpdateSaleTimeDic();
            id = GetSuitableUserSale();
        }
    }

    const DateTime now = LocalNow();
    // The cool-down starts here, before the catalogue lookup, so it also runs when no dialog
    // follows.
    PlayerPrefsUtil::SetDateTime(ShowSaleTime, now);
    const SaleInfo* info = GetSaleInfo(id);
    if (!info) return LogWarning("The sale {} is not in the catalogue", id);
    // With EndHours at 24, an offer made at 15:00 ends at 15:00 the next day.
    const SaleTimeData data = AddShowSale(info->Id, now.AddHours(info->EndHours));
    ShowSaleDialog(&data);
}

bool PurchaseManager::CheckDateCanShowSale() const {
    const auto shown = DateTime::Parse(PlayerPrefsUtil::GetString(ShowSaleTime));
    // No readable time is taken to mean that no popup has been shown yet.
    if (!shown) return true;
    // The fraction is cut off and the comparison below is strict, so a limit of 23 lets the next
    // popup come after 24 full hours: 23 hours 59 minutes counts as 23.
    const int hours = static_cast<int>((LocalNow() - *shown).TotalHours());
    int limit = kCoolDownOther;
    // The player's data says buyer but the local flag doesn't, so there is no purchase history
    // here to judge by.
    if (CheckIsPurchaseUser() && !IsPurchaseUser()) {
        limit = kCoolDownBoughtElsewhere;
    } else if (CheckIsPurchaseUser()) {
        // Frequent buying is tested first and has the shortest wait, 5. Buyers whose last purchase
        // is 7 or more days old wait 23, those in between 71.
        limit = IsPurchaseOften()          ? kCoolDownOftenBuyer
                : IsPurchaseLongTimeAgo(7) ? kCoolDownLapsedBuyer
                                           : kCoolDownBuyer;
    } else if (IsActiveUser()) {
        limit = kCoolDownActive;
    }
    return hours > limit;
}

std::string PurchaseManager::GetSuitableUserSale() {
    // Levels up to 3 are open to everyone; a dearer purchase raises the top to its own level.
    const int top = std::max(3, m_PurchaseLevel);
    const std::size_t count = m_PurchasedList.size();
    // From three purchases on, offers below the level of the average price are left out: totals of
    // 30 over 3 purchases start at the level of 10. With fewer, the search starts at 0.
    const int start = count < 3 ? 0 : GetSaleLevel(GetTotalPurchaseValue() / static_cast<double>(count));
    std::vector<std::string> candidates;
    for (int level = start; level <= top && level < kSaleLevels; ++level) {
        for (const std::string& id : m_SaleLevelArray[level]) {
            if (!m_SaleTimeDic.Contains(id) && !IsUnwantedNoAds(id)) candidates.push_back(id);
        }
    }
    if (candidates.empty()) {
        LogWarning("Can't find suitable sale.");
        return FallbackSaleID;
    }
    return Rng().Pick(candidates);
}

void PurchaseManager::ShowEventSaleDialog() {
    // The counter is both the number of event sales shown and the index of the next one: at 0 the
    // first entry is offered, at 1 the second, at 2 nothing more.
    const int shown = PlayerPrefsUtil::GetInt(EventSaleLevel);
    if (shown >= kEventSalesADay) return;
    PlayerPrefsUtil::SetInt(EventSaleLevel, shown + 1);
    if (shown >= static_cast<int>(m_EventSaleList.size())) return;
    // An event sale lasts until the UTC day ends, wherever the player is.
    const DateTime end = ToLocalTime(UtcNow().Date().AddDays(1));
    const SaleTimeData data = AddShowSale(m_EventSaleList[shown], end);
    ShowSaleDialog(&data);
}

// Resetting the counter makes the event list start from its first entry again, and event offers
// still live are withdrawn with it.
void PurchaseManager::ClearActivityEventSale() {
    PlayerPrefsUtil::SetInt(EventSaleLevel, 0);
    for (const std::string& id : m_EventSaleList) m_SaleTimeDic.Remove(id);
    SetShowSaleDataList();
}

}  // namespace lumi
