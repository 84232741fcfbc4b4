#include "data/net/NetModule.h"

#include "data/database/DBManager.h"
#include "data/net/ServerAddress.h"
#include "data/net/SignedForm.h"
#include "data/net/SocialInfo.h"
#include "data/net/WebRequest.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "frame/bus/EventManager.h"
#include "frame/define/GameDefine.h"
#include "frame/game/GameManager.h"
#include "frame/time/TimeUtil.h"
#include "frame/util/Util.h"
#include "services/analytics/AnalyticsManager.h"

namespace lumi {
namespace {

constexpr auto kLoginEndpoint = "api_login.php";
constexpr auto kUploadEndpoint = "api_upload.php";
constexpr auto kRankListEndpoint = "api_rank_list.php";
constexpr auto kPurchaseEndpoint = "api_purchase.php";
constexpr auto kRevenueEndpoint = "user_revenue.php";

constexpr int kNoUid = -1;
constexpr int kLoginResends = 3;
constexpr float kRankListSeconds = 300;

using ReplyCallback = WebRequest::ReplyCallback;

PlayerDataModule& Player() {
    return PlayerDataModule::Instance();
}

/// Logs a reply after the prefix, and then hands it on.
ReplyCallback Logged(std::string prefix, ReplyCallback then = {}) {
    return ReplyCallback::Unowned([prefix = std::move(prefix), then = std::move(then)](const std::string& reply) {
        Log("{}{}", prefix, MaskedForLog(reply));
        then(reply);
    });
}

WebRequest Post(const char* endpoint, HttpForm form, ReplyCallback onSuccess, ReplyCallback onError) {
    return WebRequest(ServerUrl() + endpoint, std::move(form), std::move(onSuccess), std::move(onError));
}

SignedForm PlayerForm() {
    return SignedForm().Add("uid", Player().UID());
}

SignedForm UploadForm(std::string_view command) {
    return PlayerForm().Add("cmd", command);
}

const std::string* FindSocial(const char* key) {
    const auto found = SocialInfo().find(key);
    return found == SocialInfo().end() ? nullptr : &found->second;
}

int UsesSocialPicture() {
    return PlayerPrefsUtil::GetInt(GameDefine::UseFbPicture);
}

std::string DateScoreListJson(const std::vector<DateScore>& days) {
    std::vector<std::string> rows;
    rows.reserve(days.size());
    for (const DateScore& day : days) {
        rows.push_back(fmt::format(R"({{"Key":"{}","Socre":{},"State":{}}})", day.Key, day.Socre, day.State));
    }
    return fmt::format(R"({{"List":[{}]}})", Join(rows, ","));
}

void ReportAmount(AnalyticsEvents event, const std::string& dollars) {
    if (ParseDouble(dollars).value_or(0) <= 0) return;
    AnalyticsManager::Instance().SendEvent(event, ReportParameters{{"currency", kReportCurrency}, {"value", dollars}});
}

void ReportRevenue(const std::string& reply) {
    const auto revenue = UserRevenue::Parse(reply);
    if (!revenue) return;
    PlayerPrefsUtil::SetString(GameDefine::UserRevenueLastDate, TimeUtil::GetDate());
    ReportAmount(AnalyticsEvents::UserRevenue, revenue->revenue);
    ReportAmount(AnalyticsEvents::UserRevenueWeight, revenue->weighting_revenue);
}

void ReportLoginFailure(const std::string& /*reply*/) {
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::LoginResult, "false");
}

}  // namespace

bool NetModule::IsReady(Action again) {
    if (!Util::NetAvailable()) return false;
    if (!m_IsLogin) Login(std::move(again));
    return m_IsLogin;
}

// Several logins may be under way at once, and must not each make a player. The folder tells apart two games that
// begin on one machine in the same second.
std::string NetModule::LoginId() {
    if (std::string stored = Player().PID(); !stored.empty()) return stored;
    if (m_NewLoginId.empty()) {
        m_NewLoginId =
            Util::md5(ThisDevice().uniqueId + GameDefine::PersistentDataPath().string() + UtcNow().ToString());
    }
    return m_NewLoginId;
}

void NetModule::Login(Action callback, bool forceLogin) {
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

    const auto onReply = [this, callback = std::move(callback)](const std::string& reply) { OnLogin(reply, callback); };
    WebRequest request = Post(kLoginEndpoint, form.SignedOver({"role_id", "name", "total_score", "level", "version"}),
                              Logged("NetMoudle-Login : ", {this, onReply}),
                              Logged("NetMoudle-Login : ", ReplyCallback::Unowned(ReportLoginFailure)));
    request.SetErrorReSendNum(kLoginResends);
    request.Start();
}

void NetModule::OnLogin(const std::string& reply, const Action& callback) {
    auto data = DBPlayerData::Parse(reply);
    if (!data) return;
    if (Player().UID() == kNoUid) DBManager::Instance().ClearDateSore();
    Player().SetPlayerData(*data, !SocialInfo().empty());
    m_IsLogin = true;
    callback();
    UploadNoSyncDateScore();

    constexpr int kMonthsInYear = 12;
    const DateTime inAYear = TimeUtil::GetDateTime(data->login_time).AddMonths(kMonthsInYear);
    DBManager::Instance().DeleDataSocre(inAYear.ToString(TimeUtil::kDatePattern));
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::LoginResult, "true");
}

void NetModule::UploadNameHeadUrl() {
    if (!IsReady({this, &NetModule::UploadNameHeadUrl})) return;
    SignedForm form = UploadForm("SyncNameHeadUrl");
    form.Add("name", Player().Name()).Add("head_url", Player().HeadUrl()).Add("default_picture", UsesSocialPicture());
    Post(kUploadEndpoint, form.SignedOver({"uid", "head_url", "name"}), Logged(""), {}).Start();
}

void NetModule::UploadScore() {
    if (!IsReady({this, &NetModule::UploadScore})) return;
    const DateScore today{TimeUtil::GetDate(), Player().DateAddIntelligenceNum()};
    SignedForm form = UploadForm("SyncScore");
    form.Add("total_score", Player().IntelligenceNum()).Add("date_time", today.Key).Add("date_score", today.Socre);
    form.Add("level", Player().CurrentLevel());

    const auto confirm = [today](const std::string& reply) {
        const auto receipt = UploadReceipt::Parse(reply);
        if (receipt && receipt->date_time == today.Key) {
            DBManager::Instance().SetDateScoreState({today}, DateScore::kConfirmed);
        }
    };
    Post(kUploadEndpoint, form.SignedOver({"uid", "total_score", "date_score", "level", "date_time"}),
         Logged("NetMoudle-UploadScore-", {this, confirm}), Logged("NetError-UploadScore : "))
        .Start();
}

void NetModule::UploadNoSyncDateScore() {
    if (!Util::NetAvailable() || !m_IsLogin) return;
    const std::vector<DateScore> days = DBManager::Instance().QueryUploadErrorDateScore();
    if (days.empty()) return;

    const auto confirm = [days](const std::string& reply) {
        if (UploadReceipt::Parse(reply)) DBManager::Instance().SetDateScoreState(days, DateScore::kConfirmed);
    };
    const SignedForm form = UploadForm("SyncUpErrorScore").Add("score_list", DateScoreListJson(days));
    Post(kUploadEndpoint, form.SignedOver({"uid", "score_list"}),
         Logged("NetMoudle-UploadNoSyncDateScore-", {this, confirm}), Logged("NetError-UploadNoSyncDateScore : "))
        .Start();
}

void NetModule::UploadFacebookInfo(const std::string& id, const std::string& name, const std::string& picture,
                                   const std::string& email, const std::string& friends) {
    if (!Util::NetAvailable()) return;
    Log("NetMoudle-UploadFacebookInfo");
    SignedForm form = UploadForm("SyncFacebookInfo");
    form.Add("fb_id", id).Add("fb_name", name).Add("fb_picture", picture);
    form.Add("fb_email", email).Add("fb_friends", friends);
    const ReplyCallback log = Logged("NetMoudle-UploadFacebookInfo : ");
    Post(kUploadEndpoint, form.SignedOver({"uid", "fb_id", "fb_name", "fb_picture", "fb_email", "fb_friends"}), log,
         log)
        .Start();
}

void NetModule::UploadInAppPurchase(const std::string& productId, const std::string& productName,
                                    const std::string& transactionId, const std::string& price, int coin, int hint,
                                    int bullseye, int rocket, int removeAd, const std::string& platform,
                                    const std::string& currency) {
    const auto send = [=] {
        SignedForm form = PlayerForm();
        form.Add("product_id", productId).Add("product_name", productName).Add("transaction_id", transactionId);
        form.Add("price", price).Add("coin", coin).Add("hint", hint).Add("bullseye", bullseye).Add("rocket", rocket);
        form.Add("remove_ad", removeAd).Add("platform", platform).Add("currency", currency);
        const auto onError = [](const std::string& text) { LogError("UploadInAppPurchase : {}", MaskedForLog(text)); };
        Post(kPurchaseEndpoint,
             form.SignedOver({"uid", "product_id", "product_name", "transaction_id", "price", "coin", "hint",
                              "bullseye", "rocket", "remove_ad", "platform", "currency"}),
             Logged("NetMoudle-UploadInAppPurchase-"), ReplyCallback::Unowned(onError))
            .Start();
    };
    if (IsReady({this, send})) send();
}

void NetModule::LoadRankList(RankType type) {
    if (!IsReady({this, [this, type] { LoadRankList(type); }})) return;
    if (const auto cached = m_RankListDataCacheTable.find(NameOf(type)); cached != m_RankListDataCacheTable.end()) {
        return Raise(EventName::UI_EVENT_REFRESH_RANKLIST, cached->second);
    }

    SignedForm form = PlayerForm().Add("rank_type", NameOf(type));
    if (const std::string* friends = FindSocial("fb_friends_id"); friends && type == RankType::FriendRank) {
        const std::string* ownId = FindSocial("fb_id");
        form.Add("fb_id", (friends->empty() ? "" : *friends + ",") + (ownId ? *ownId : ""));
    }
    Post(kRankListEndpoint, form.SignedOver({"uid", "rank_type"}),
         Logged(fmt::format("NetMoudle-LoadRankList-{}:", NameOf(type)), {this, &NetModule::OnRankList}),
         Logged("NetError-LoadRankList : "))
        .Start();
}

void NetModule::OnRankList(const std::string& reply) {
    const auto list = RankListData::Parse(reply);
    if (!list) return;
    Raise(EventName::UI_EVENT_REFRESH_RANKLIST, *list);
    m_RankListDataCacheTable.emplace(list->rank_type, *list);
    m_RankListDataCacheTimer.Stop();
    m_RankListDataCacheTimer = GameManager::Instance()->StartRoutine(ExpireRankLists());
}

Routine NetModule::ExpireRankLists() {
    co_await Seconds(kRankListSeconds);
    m_RankListDataCacheTable.clear();
}

void NetModule::UpdateFBStatus() {
    m_RankListDataCacheTable.erase(NameOf(RankType::FriendRank));
}

void NetModule::GetUserRevenue() {
    const bool isAskedToday = PlayerPrefsUtil::GetString(GameDefine::UserRevenueLastDate) == TimeUtil::GetDate();
    if (isAskedToday || !Util::NetAvailable() || !m_IsLogin) return;
    Post(kRevenueEndpoint, PlayerForm().SignedOver({"uid"}),
         Logged("NetMoudle-GetUserRevenue-", ReplyCallback::Unowned(ReportRevenue)),
         Logged("NetError-GetUserRevenue : "))
        .Start();
}

}  // namespace lumi
