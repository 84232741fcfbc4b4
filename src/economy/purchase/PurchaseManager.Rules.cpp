/*
 * Answers questions about the player as a buyer and derives from them whether ads and free-coin
 * videos may show. The answers rest on the stored flags, the player's data and m_PurchasedList,
 * which is in order of purchase with the newest last. Day limits are of two kinds: some measure
 * elapsed time, others run from midnight of the purchase date. CheckCanShowVideo is the one rule
 * here that also restores a stored flag.
 */
#include "economy/purchase/PurchaseManager.h"
#include "data/player/PlayerDataModule.h"
#include "engine/platform/Clock.h"
#include "frame/define/GameDefine.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/config/FirebaseRemoteConfig.h"

namespace lumi {
namespace {

/// The levels on which interstitials may show: every odd one, and all after the fiftieth.
constexpr int kAlwaysAdsAfter = 50;
constexpr int kFirstAdLevel = 7;
constexpr int kFirstAdLevelForBuyers = 11;
constexpr int kNoVideoDays = 7;
constexpr double kOftenDays = 2;

}  // namespace

bool PurchaseManager::IsPurchaseUser() const {
    return PlayerPrefsUtil::GetBool(PurchaseUser, false);
}

bool PurchaseManager::IsShowVideoEntrance() const {
    return PlayerPrefsUtil::GetBool(ShowVideoEntrance, true);
}

// Wider than IsPurchaseUser: the player's data may mark a buyer for whom this device has no
// purchase flag.
bool PurchaseManager::CheckIsPurchaseUser() const {
    return PlayerDataModule::Instance().IsIAPUser() || IsPurchaseUser();
}

// The pointer leads into m_PurchasedList, so it must not be kept across a purchase, which may move
// the records.
const PurchaseData* PurchaseManager::GetLastPurchaseData() const {
    if (!IsPurchaseUser() || m_PurchasedList.empty()) return nullptr;
    return &m_PurchasedList.back();
}

bool PurchaseManager::IsPurchaseLongTimeAgo(double day) const {
    const PurchaseData* last = GetLastPurchaseData();
    // Without a known purchase the answer is false, so callers can't take it as meaning "never
    // bought".
    return last && (LocalNow() - last->m_Time).TotalDays() >= day;
}

bool PurchaseManager::IsPurchaseOften() const {
    const std::size_t count = m_PurchasedList.size();
    if (count < 2) return false;
    const DateTime newest = m_PurchasedList[count - 1].m_Time;
    const DateTime before = m_PurchasedList[count - 2].m_Time;
    // The last two purchases must be less than two days apart and the newest less than two days
    // old; an old pair of quick purchases doesn't count.
    return (newest - before).TotalDays() < kOftenDays && (LocalNow() - newest).TotalDays() < kOftenDays;
}

bool PurchaseManager::IsActiveUser() const {
    const DateTime start = PlayerPrefsUtil::GetDateTime(ActiveStartTime);
    return (LocalNow().Date() - start.Date()).TotalDays() >= 2;
}

double PurchaseManager::GetTotalPurchaseValue() const {
    double total = 0;
    // Purchases are valued at the current catalogue price, and an id no longer listed adds 0.
    for (const PurchaseData& data : m_PurchasedList) total += GetDefaultPrice(data.m_ID);
    return total;
}

void PurchaseManager::LogIAPLevel() {
    const double value = GetTotalPurchaseValue();
    const FirebaseRemoteConfig& config = FirebaseRemoteConfig::Instance();
    // The order matters: the loop stops at the first level reached and not yet sent, so the
    // highest threshold has to come first.
    const struct {
        double threshold;
        const StoredFlag& neverSent;
        AnalyticsEvents event;
    } levels[] = {
        {config.LargeIAPUser(), GameDefine::NeverLogLargeIAP, AnalyticsEvents::LargeIAP},
        {config.MediumIAPUser(), GameDefine::NeverLogMediumIAP, AnalyticsEvents::MediumIAP},
        {config.SmallIAPUser(), GameDefine::NeverLogSmallIAP, AnalyticsEvents::SmallIAP},
    };
    for (const auto& level : levels) {
        if (value >= level.threshold && level.neverSent.Get()) {
            // Cleared before sending, so that each level is reported once.
            level.neverSent.Set(false);
            AnalyticsManager::Instance().SendIAPLevelEvent(level.event);
            return;
        }
    }
}

bool PurchaseManager::CheckCanShowAds() const {
    // A purchase keeps ads away for the rest of its local date: one made at 23:00 does so for an
    // hour, one at 08:00 for sixteen.
    if (const PurchaseData* last = GetLastPurchaseData(); last && LocalNow() < last->m_Time.Date().AddDays(1)) {
        return false;
    }
    if (PlayerDataModule::Instance().WordPassIsGetPass()) return false;
    const int level = PlayerDataModule::Instance().CurrentLevelNumber();
    const int first = CheckIsPurchaseUser() ? kFirstAdLevelForBuyers : kFirstAdLevel;
    // A player who never bought gets ads on levels 7, 9 and 11 but not on 8; a buyer starts at 11.
    // From 51 on, even levels count too.
    return (level > kAlwaysAdsAfter || level % 2 == 1) && level >= first;
}

bool PurchaseManager::CheckCanShowVideo() {
    if (IsShowVideoEntrance()) return true;
    if (const PurchaseData* last = GetLastPurchaseData()) {
        // Counted from midnight of the purchase date: after a purchase at any hour of the 1st, the
        // videos return as the 8th begins.
        if (LocalNow() < last->m_Time.Date().AddDays(kNoVideoDays)) return false;
    }
    // Stored, so later calls return at the first check until a purchase hides the videos again.
    PlayerPrefsUtil::SetBool(ShowVideoEntrance, true);
    return true;
}

}  // namespace lumi
