/*
 * Sends the player's profile, points, social account and purchases to the server. Each method
 * fills a form, signs it over a list of its field names and posts it with callbacks for the reply
 * and the error. Points are marked as confirmed in the database only after a readable receipt, and
 * UploadNoSyncDateScore sends the unconfirmed days together. Where a login is needed first, the
 * request hands itself over to run again after it.
 */
#include "data/net/NetModule.h"

#include "data/database/DBManager.h"
#include "data/net/ServerCalls.h"
#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "frame/time/TimeUtil.h"
#include "frame/util/JsonUtil.h"
#include "frame/util/Util.h"

namespace lumi {
namespace {

constexpr auto kUploadEndpoint = "api_upload.php";
constexpr auto kPurchaseEndpoint = "api_purchase.php";

using net::Logged;
using net::Player;
using net::PlayerForm;
using net::Post;
using net::ReplyCallback;
using net::UploadForm;
using net::UsesSocialPicture;

// Wraps the days in an object with one "List" array. The key "Socre" is sent as spelled here, so
// renaming it changes what the server receives.
std::string DateScoreListJson(const std::vector<DateScore>& days) {
    Json rows = Json::array();
    for (const DateScore& day : days) rows.push_back({{"Key", day.Key}, {"Socre", day.Socre}, {"State", day.State}});
    return Json{{"List", std::move(rows)}}.dump();
}

}  // namespace

void NetModule::UploadNameHeadUrl() {
    if (!LoggedInOrLogIn({this, &NetModule::UploadNameHeadUrl})) return;
    SignedForm form = UploadForm("SyncNameHeadUrl");
    form.Add("name", Player().Name()).Add("head_url", Player().HeadUrl()).Add("default_picture", UsesSocialPicture());
    Post(kUploadEndpoint, form.SignedOver({"uid", "head_url", "name"}), Logged(""), {}).Start();
}

void NetModule::UploadScore() {
    if (!LoggedInOrLogIn({this, &NetModule::UploadScore})) return;
    // The date is read once, so the form and the check of the receipt speak of the same day even
    // if midnight passes in between. A call repeated after a login reads it anew.
    const DateScore today{TimeUtil::GetDate(), Player().DateAddIntelligenceNum()};
    SignedForm form = UploadForm("SyncScore");
    form.Add("total_score", Player().IntelligenceNum()).Add("date_time", today.Key).Add("date_score", today.Socre);
    form.Add("level", Player().CurrentLevel());

    // Holds its own copy of the day, because the reply arrives after this method has returned.
    const auto confirm = [today](const std::string& reply) {
        const auto receipt = UploadReceipt::Parse(reply);
        // A receipt for another date leaves today's points unconfirmed.
        if (receipt && receipt->date_time == today.Key) {
            DBManager::Instance().SetDateScoreState({today}, DateScore::kConfirmed);
        }
    };
    Post(kUploadEndpoint, form.SignedOver({"uid", "total_score", "date_score", "level", "date_time"}),
         Logged("NetMoudle-UploadScore-", {this, confirm}), Logged("NetError-UploadScore : "))
        .Start();
}

// Starts no login of its own: OnLogin calls it after each successful one, so points left over from
// an offline time go out then.
void NetModule::UploadNoSyncDateScore() {
    if (!Util::NetAvailable() || !m_IsLogin) return;
    const std::vector<DateScore> days = DBManager::Instance().QueryUploadErrorDateScore();
    if (days.empty()) return;

    // One readable receipt confirms the whole batch. The copied list limits that to the days that
    // were sent, so days added while the request was under way are not marked.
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
    // Only the network is checked here; the upload neither waits for a login nor starts one.
    if (!Util::NetAvailable()) return;
    Log("NetMoudle-UploadFacebookInfo");
    SignedForm form = UploadForm("SyncFacebookInfo");
    form.Add("fb_id", id).Add("fb_name", name).Add("fb_picture", picture);
    form.Add("fb_email", email).Add("fb_friends", friends);
    // The same callback logs both the reply and the error.
    const ReplyCallback log = Logged("NetMoudle-UploadFacebookInfo : ");
    Post(kUploadEndpoint, form.SignedOver({"uid", "fb_id", "fb_name", "fb_picture", "fb_email", "fb_friends"}), log,
         log)
        .Start();
}

void NetModule::UploadInAppPurchase(const std::string& productId, const std::string& productName,
                                    const std::string& transactionId, const std::string& price, int coin, int hint,
                                    int bullseye, int rocket, int removeAd, const std::string& platform,
                                    const std::string& currency) {
    // Copies every argument, since it may run after a login, when the caller's strings could be
    // gone. The form is built inside, so PlayerForm sees the player as they are at the time of
    // sending.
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
    // Logged in, the purchase goes out at once; otherwise the login keeps the copy and runs it
    // after success. With no network neither happens.
    if (LoggedInOrLogIn({this, send})) send();
}

}  // namespace lumi
