#include "crossword/complete/SceneryGift.h"
#include "crossword/daily/DailyDataMoudle.h"
#include "data/net/NetModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/core/Strings.h"
#include "engine/platform/Random.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/game/GameManager.h"
#include "frame/time/TimeUtil.h"
#include "services/ads/AdsWrapper.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/social/FacebookLogin.h"
#include "services/social/FacebookLoginPanel.h"

namespace lumi {
namespace {

/// The first-open time is stored as its ticks, with this bit set to mark them as UTC.
constexpr std::int64_t kUtcTag = std::int64_t{1} << 62;

std::optional<DateTime> StoredFirstOpenTime() {
    const auto tagged = ParseInt64(PlayerPrefsUtil::GetString(GameDefine::AppFirstOpen));
    return tagged ? std::optional(DateTime::FromTicks(*tagged & (kUtcTag - 1))) : std::nullopt;
}

void RecordFirstLogin() {
    if (PlayerPrefsUtil::Exists(GameDefine::FristLoginTimeKey)) return;
    PlayerPrefsUtil::SetString(GameDefine::FristLoginTimeKey, std::to_string(TimeUtil::GetCurrTime()));
}

void RecordFirstOpen() {
    if (!PlayerPrefsUtil::GetString(GameDefine::AppFirstOpen).empty()) return;
    PlayerPrefsUtil::SetString(GameDefine::AppFirstOpen, std::to_string(UtcNow().Ticks() | kUtcTag));
    PlayerPrefsUtil::SetString(GameDefine::AppFirstInstallVersion, GameDefine::Version());
}

}  // namespace

void GameManager::Start() {
    Listen(EventName::FACEBOOK_LOGIN_TRY, this, &GameManager::RefreshSocialProfile);
    RecordFirstLogin();
    DailyDataMoudle::Instance();
    NetModule::Instance();
    ShowSalePassLevel = Rng().Range(0, 2);
    CountGameDay();
    RecordFirstOpen();
    // A gift that the last game drew and did not live to pay.
    SceneryGift::Pay();
}

// The social login is kept between runs, but the account's name, picture and friends may have changed since. A login
// that the last game did not live to finish takes the account's name now, as it would have then.
void GameManager::RefreshSocialProfile() {
    const bool unfinished = FacebookLogin::ResumeUnfinishedLogin();
    PayLoginReward();
    FacebookLogin::RequestUserInfo(true, {this, [unfinished] {
                                              if (unfinished) TakeSocialName();
                                              NetModule::Instance().Login();
                                          }});
}

void GameManager::CountGameDay() {
    const DateTime now = LocalNow();
    TotalGameDay = PlayerPrefsUtil::GetInt(GameDefine::TotalGameDay);
    if (PlayerPrefsUtil::GetDateTime(GameDefine::LastGameTime, now).DayOfYear() != now.DayOfYear()) {
        PlayerPrefsUtil::SetInt(GameDefine::TotalGameDay, ++TotalGameDay);
        AdsWrapper::SetShowInterstitialAdNum(0);
        AdsWrapper::SetShowVideoAdNum(0);
        if (PurchaseManager::Instance().CheckIsPurchaseUser()) {
            AnalyticsManager::Instance().SendEvent(AnalyticsEvents::aeo_purchase_everyday);
        }
    }
    PlayerPrefsUtil::SetDateTime(GameDefine::LastGameTime, now);
}

bool GameManager::In24Hours() const {
    const auto firstOpen = StoredFirstOpenTime();
    return firstOpen && UtcNow() - *firstOpen < TimeSpan::FromDays(1);
}

DateTime GameManager::GetFirstOpenTime() const {
    return StoredFirstOpenTime().value_or(UtcNow());
}

bool GameManager::IsFirstDayLogin() const {
    if (!PlayerPrefsUtil::Exists(GameDefine::FristLoginTimeKey)) return true;
    return !TimeUtil::UtcSameDay(ParseInt64(PlayerPrefsUtil::GetString(GameDefine::FristLoginTimeKey)).value_or(0));
}

}  // namespace lumi
