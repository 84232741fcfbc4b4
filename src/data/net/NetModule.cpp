/*
 * Logs the player in and fetches the revenue figures for analytics. Other requests pass through
 * LoggedInOrLogIn, which lets them go on or starts Login with the request itself as the callback.
 * OnLogin takes over the reply, marks the player as logged in, and only then runs that callback
 * and sends the unconfirmed points.
 */
#include "data/net/NetModule.h"

#include "data/database/DBManager.h"
#include "data/net/ServerCalls.h"
#include "data/net/SocialInfo.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "frame/define/GameDefine.h"
#include "frame/time/TimeUtil.h"
#include "frame/util/Util.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr auto kLoginEndpoint = "api_login.php";
constexpr auto kRevenueEndpoint = "user_revenue.php";

// A player with this uid is sent to the server as new.
constexpr int kNoUid = -1;
constexpr int kLoginResends = 3;

using net::FindSocial;
using net::Logged;
using net::Player;
using net::PlayerForm;
using net::Post;
using net::ReplyCallback;
using net::UsesSocialPicture;

void ReportAmount(AnalyticsEvents event, const std::string& dollars) {
    // Parsing serves only as a test: a missing, unreadable or zero amount is not reported, and a
    // good one goes out as the text that came.
    if (ParseDouble(dollars).value_or(0) <= 0) return;
    AnalyticsManager::Instance().SendEvent(event, ReportParameters{{"currency", kReportCurrency}, {"value", dollars}});
}

void ReportRevenue(const std::string& reply) {
    const auto revenue = UserRevenue::Parse(reply);
    if (!revenue) return;
    // The date is stored only after a readable reply, so a failed request can be repeated on the
    // same day.
    PlayerPrefsUtil::SetString(GameDefine::UserRevenueLastDate, TimeUtil::GetDate());
    ReportAmount(AnalyticsEvents::UserRevenue, revenue->revenue);
    ReportAmount(AnalyticsEvents::UserRevenueWeight, revenue->weighting_revenue);
}

void ReportLoginFailure(const std::string& /*reply*/) {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::LoginResult, "false");
}

}  // namespace

bool NetModule::LoggedInOrLogIn(Action again) {
    // Offline, `again` is dropped along with the request; nothing is queued for later.
    if (!Util::NetAvailable()) return false;
    if (!m_IsLogin) Login(std::move(again));
    return m_IsLogin;
}

// Several logins may be under way at once, and must not each make a player. The folder tells apart two games that
// begin on one machine in the same second.
std::string NetModule::LoginId() {
    if (std::string stored = Player().PID(); !stored.empty()) return stored;
    // The id depends on the current time, so it is made once and kept; a second login before the
    // first reply then sends the same one.
    if (m_NewLoginId.empty()) {
        m_NewLoginId =
            Util::md5(ThisDevice().uniqueId + GameDefine::PersistentDataPath().string() + UtcNow().ToString());
    }
    return m_NewLoginId;
}

void NetModule::Login(Action callback, bool forceLogin) {
    // A forced login skips both tests, the one for the network as well as the one for an earlier
    // login.
    if (!forceLogin && (!Util::NetAvailable() || m_IsLogin)) return;

    SignedForm form;
    form.Add("role_id", LoginId()).Add("isnew_player", Player().UID() == kNoUid);
    form.Add("name", Player().Name()).Add("head_url", Player().HeadUrl());
    form.Add("total_score", Player().IntelligenceNum()).Add("level", Player().CurrentLevel());
    form.Add("platform", "android").Add("version", GameDefine::Version());
    if (const std::string* id = FindSocial("fb_id")) form.Add("fb_id", *id);
    if (const std::string* picture = FindSocial("fb_picture")) {
        form.Add("fb_picture", *picture).Add("default_picture", UsesSocialPicture());
    }

    // The callback moves into the closure because the reply comes after Login has returned.
    const auto onReply = [this, callback = std::move(callback)](const std::string& reply) { OnLogin(reply, callback); };
    WebRequest request = Post(kLoginEndpoint, form.SignedOver({"role_id", "name", "total_score", "level", "version"}),
                              Logged("NetMoudle-Login : ", {this, onReply}),
                              Logged("NetMoudle-Login : ", ReplyCallback::Unowned(ReportLoginFailure)));
    // Must be set before Start, which uses up the request.
    request.SetErrorReSendNum(kLoginResends);
    std::move(request).Start();
}

void NetModule::OnLogin(const std::string& reply, const Action& callback) {
    auto data = DBPlayerData::Parse(reply);
    // An unreadable reply leaves the player logged out, and the callback does not run.
    if (!data) return;
    // Tested before SetPlayerData takes over the reply, since the question is whether the player
    // had a uid before this login.
    if (Player().UID() == kNoUid) DBManager::Instance().ClearDateSore();
    Player().SetPlayerData(*data, !SocialInfo().empty());
    // Must come before the callback: a repeated request asks LoggedInOrLogIn again and would
    // otherwise start another login. UploadNoSyncDateScore would return without sending.
    m_IsLogin = true;
    callback();
    UploadNoSyncDateScore();

    constexpr int kMonthsInYear = 12;
    const DateTime inAYear = TimeUtil::GetDateTime(data->login_time).AddMonths(kMonthsInYear);
    DBManager::Instance().DeleDataSocre(inAYear.ToString(TimeUtil::kDatePattern));
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::LoginResult, "true");
}

// Skips the request rather than starting a login. The date it compares with is written by
// ReportRevenue, not here, so calls made before the reply each send a request.
void NetModule::GetUserRevenue() {
    const bool isAskedToday = PlayerPrefsUtil::GetString(GameDefine::UserRevenueLastDate) == TimeUtil::GetDate();
    if (isAskedToday || !Util::NetAvailable() || !m_IsLogin) return;
    Post(kRevenueEndpoint, PlayerForm().SignedOver({"uid"}),
         Logged("NetMoudle-GetUserRevenue-", ReplyCallback::Unowned(ReportRevenue)),
         Logged("NetError-GetUserRevenue : "))
        .Start();
}

}  // namespace lumi
