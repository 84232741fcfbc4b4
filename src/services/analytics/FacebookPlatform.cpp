/*
 * Starts the social SDK, activates the app and reports app events to it. Initialisation ends in a
 * callback, which activates the app, prepares the login and announces it; activation then asks for
 * a deferred link, whose query returns through `AnalyticsManager` to all back ends. The special
 * reports are translated into the network's event names and pass through `SendEvent`, which
 * depends on the SDK being initialised.
 */
#include "services/analytics/FacebookPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "frame/bus/EventManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/QueryString.h"
#include "services/social/FacebookLogin.h"

namespace lumi {
namespace {

SocialSdk& Service() {
    return Run::Get<SocialSdk>();
}

}  // namespace

void FacebookPlatform::Init() {
    // An SDK that is already running only needs activating; the login steps belong to
    // `OnInitComplete`.
    if (Service().IsInitialized()) return Activate();
    Log("FacebookPlatform app id {}", Service().AppId());
    // The second callback stops game time while the SDK hides the game, then sets the scale to 1,
    // whatever it was before.
    Service().Initialize({this, &FacebookPlatform::OnInitComplete},
                         {this, [](bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }});
}

void FacebookPlatform::OnInitComplete() {
    // Completion does not mean success, so the state is asked again; on failure neither activation
    // nor login follows.
    if (!Service().IsInitialized()) return LogWarning("The social network's SDK failed to initialise");
    Activate();
    // Comes before the event, so that its listeners find the login prepared.
    FacebookLogin::Init();
    Raise(EventName::FACEBOOK_LOGIN_TRY);
}

void FacebookPlatform::Activate() {
    Service().ActivateApp();
    Service().FetchDeferredAppLink({this, &FacebookPlatform::OnDeferredAppLink});
}

void FacebookPlatform::OnDeferredAppLink(const SocialSdk::AppLink& link) {
    Log("FacebookPlatform deferred link, target: {}, url: {}", link.targetUrl, link.url);
    const ReportParameters parameters = QueryParameters(link.targetUrl);
    // A link without a usable query sends nothing. Otherwise every back end gets the event, this
    // one included.
    if (!parameters.empty()) AnalyticsManager::Instance().SendEvent(AnalyticsEvents::FacebookDeepLink, parameters);
}

ReportParameters FacebookPlatform::QueryParameters(std::string_view url) {
    // Exactly one question mark is accepted: "shop?a=1&b=2" leaves "a=1&b=2" to parse, while
    // "shop" and "shop?a=1?b=2" give an empty result. This also guarantees that `find` below
    // succeeds.
    if (std::ranges::count(url, '?') != 1) return {};
    return ParseQueryString(url.substr(url.find('?') + 1));
}

// The network identifies players by their accounts.
void FacebookPlatform::SetUserId(const std::string&) {}

void FacebookPlatform::SendEvent(const std::string& eventType, const ReportParameters& parameters) {
    // Events that come before the SDK is initialised are dropped, not queued.
    if (Service().IsInitialized()) Service().LogEvent(eventType, parameters);
}

// The network optimises ads for its standard events only, so the game's own milestones borrow their names.
void FacebookPlatform::SendIAPLevelEvent(AnalyticsEvents eventType) {
    // At most one of these matches; any other event sends nothing, unlike in the base class.
    if (eventType == AnalyticsEvents::LargeIAP) SendEvent("fb_mobile_add_to_cart", {});
    if (eventType == AnalyticsEvents::MediumIAP) SendEvent("fb_mobile_complete_registration", {});
    if (eventType == AnalyticsEvents::SmallIAP) SendEvent("fb_mobile_tutorial_completion", {});
}

void FacebookPlatform::SendUnlockAchievementEvent(const std::string& description) {
    SendEvent("fb_mobile_achievement_unlocked", {{"fb_description", description}});
}

void FacebookPlatform::SendAchieveLevelEvent(const std::string& level) {
    SendEvent("fb_mobile_level_achieved", {{"fb_level", level}});
}

void FacebookPlatform::SendOneDayRetain() {
    // Another borrowed name: it reports retention, not a search.
    SendEvent("fb_mobile_search", {});
}

void FacebookPlatform::UserProperty(const std::string& name, const std::string& value) {
    Service().SetUserProperty(name, value);
}

void FacebookPlatform::Purchase(const PurchaseReport& purchase) {
    // Uses the SDK's purchase call, which takes amount and currency apart from the descriptive
    // parameters.
    Service().LogPurchase(ToAmount(purchase.price), kReportCurrency,
                          {{"transactionId", purchase.transactionId},
                           {"productId", purchase.productId},
                           {"productName", purchase.productName},
                           {"cart", purchase.cart}});
}

}  // namespace lumi
