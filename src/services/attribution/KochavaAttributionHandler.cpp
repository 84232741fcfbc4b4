/*
 * Takes the attribution text from the service, stores its parts in the preferences and reports
 * them as user properties and one campaign event. `Start` registers `OnAttribution`, which parses
 * the text, lets `StoreInstall` write the values and then builds the event's parameters for a paid
 * or an organic install. Those builders read much of their data back from the preferences, so
 * storing has to come first. Text that is not a JSON object is still searched for a known network
 * name.
 */
#include "services/attribution/KochavaAttributionHandler.h"

#include <array>
#include <utility>

#include "data/player/PlayerDataModule.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "frame/define/GameDefine.h"
#include "sdk/AttributionSdk.h"
#include "services/ForeignJson.h"
#include "services/ads/AdsWrapper.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/attribution/SessionManager.h"

namespace lumi {
namespace {

using json = ForeignJson;
using S = SessionManager;

constexpr char kPurchaserMarker[] = "VOUFTESSOMA";
constexpr char kOrganic[] = "Organic";

// Matched letter by letter, including the uneven spacing around the dashes. The search follows
// this order, so when a text holds several labels the one listed first wins.
constexpr std::array kNetworkLabels = {"UnityAds - Android",
                                       "AdColony - Android",
                                       "Applovin - Android",
                                       "Google Adwords",
                                       "TapJoy - Android",
                                       "ironSource - Android",
                                       "TikTok For Business- Android",
                                       "Snapchat",
                                       "Facebook",
                                       "Instagram",
                                       "Restricted",
                                       "BIGO Ads - Android",
                                       "UnityAds - iOS",
                                       "AdColony - iOS",
                                       "Applovin - iOS",
                                       "TapJoy - iOS",
                                       "ironSource - iOS",
                                       "TikTok For Business- iOS",
                                       "BIGO Ads - iOS"};

// The first marker in table order wins, wherever it stands in the text: one that holds both
// "Facebook" and "UnityAds" gives "Unity-". The markers leave out the platform, so one row serves
// both the Android and the iOS label. A new row needs the array's size raised too.
constexpr std::array<std::pair<const char*, const char*>, 12> kPrefixes = {{
    {"UnityAds", "Unity-"},
    {"AdColony", "AdColony-"},
    {"Applovin", "Applovin-"},
    {"Google Adwords", "Google-"},
    {"TapJoy", "TapJoy-"},
    {"ironSource", "IronSource-"},
    {"TikTok For Business", "TikTok-"},
    {"Snapchat", "FB-"},
    {"Facebook", "FB-"},
    {"Instagram", "FB-"},
    {"Restricted", "FB-"},
    {"BIGO Ads", "BIGO-"},
}};

bool Contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

/// A value of the attribution as the text that is stored: strings as they are, anything else as its JSON.
std::string TextOf(const json& attribution, const char* key, const std::string& otherwise) {
    return MemberText(attribution, key).value_or(otherwise);
}

std::string Stored(const char* key) {
    return Prefs().GetString(key);
}

void Property(AnalyticsEvents name, const std::string& value) {
    AnalyticsManager::Instance().UserProperty(name, value);
}

std::string PlatformName() {
    return ThisDevice().operatingSystem;
}

/// The campaign named by the first name present in the query text of the install's first request.
std::string CampaignOfRequest(const std::string& request) {
    std::map<std::string, std::string> pairs;
    for (const auto& part : Split(request, '&')) {
        const auto pieces = Split(part, '=');
        // Pieces with no "=" or with more than one are passed over.
        if (pieces.size() == 2) pairs.emplace(pieces[0], pieces[1]);  // The first of a name wins.
    }
    // The order of this list decides, not that of the request:
    // "unity_campaign_id=7&campaign_name=spring" gives "spring".
    for (const char* name : {"tessoma_campaign_name", "campaign_name", "unity_campaign_id", "partner_campaign_name"}) {
        if (const auto found = pairs.find(name); found != pairs.end()) return found->second;
    }
    return {};
}

// Writes its keys on each call, with a fallback for a field that is absent, so a later attribution
// leaves none of these values over from an earlier one. The country falls back to the device's,
// the time to the present in UTC and the other named fields to "Organic".
void StoreInstall(const json& attribution) {
    Preferences& prefs = Prefs();
    prefs.SetString(S::SessionInstallTime, TextOf(attribution, "date", UtcNow().ToString("yyyy-MM-dd HH:mm:ss")));
    prefs.SetString(S::SessionInstallNetwork, TextOf(attribution, "network", kOrganic));
    prefs.SetString(S::SessionInstallSite, TextOf(attribution, "site_id", kOrganic));
    prefs.SetString(S::SessionCountry, TextOf(attribution, "country", SessionManager::GetCountry()));
    prefs.SetString(S::SessionKoCompaign, TextOf(attribution, "campaign", kOrganic));
    prefs.SetString(S::SessionInstallCreative, TextOf(attribution, "creative_id", kOrganic));
    std::string campaignOrAd;
    // The first key present is taken and the rest are ignored: with an `ad_id` of 7 and an
    // `adgroup_id` of 9, "7" is stored. With none of the three, the stored text is empty.
    for (const char* key : {"unity_campaign_id", "ad_id", "adgroup_id"}) {
        if (attribution.contains(key)) {
            campaignOrAd = TextOf(attribution, key, "");
            break;
        }
    }
    prefs.SetString(S::SessionCampaignIdOrAdId, campaignOrAd);
    prefs.SetInt(S::AttrCache, 1);
}

// One name serves as both the install site and the network campaign of the event. It is also
// stored and set as a user property, so the three places agree.
void NameCampaign(const std::string& campaign, ReportParameters& parameters) {
    parameters.emplace_back("install_site", campaign);
    parameters.emplace_back("network_campaign", campaign);
    Prefs().SetString(S::SessionNetworkCampaign, campaign);
    Property(AnalyticsEvents::campain_name, campaign);
}

// Builds the event for an attribution that has a network, and sets user properties on the way.
// `StoreInstall` must have run for the same attribution, or the `Stored` values belong to an
// earlier one. The network's name selects where the campaign is looked for; the three parameters
// at the end are added in every case.
ReportParameters PaidInstallParameters(const json& attribution, const std::string& prefix) {
    Property(AnalyticsEvents::kochava_campaign, Stored(S::SessionKoCompaign));
    Property(AnalyticsEvents::install_network, Stored(S::SessionInstallNetwork));
    Property(AnalyticsEvents::install_creative, Stored(S::SessionInstallCreative));

    ReportParameters parameters;
    const std::string network = TextOf(attribution, "network", "");
    if (Contains(network, "Google")) {
        // For Google the site is itself expected to hold JSON. With the prefix "Google-", a site
        // of {"campaign_name":"spring"} gives "Google-spring". A site that is not an object, such
        // as the fallback "Organic", names no campaign.
        const json site = ParseForeignJson(Stored(S::SessionInstallSite));
        if (site.is_object() && site.contains("campaign_name")) {
            NameCampaign(prefix + TextOf(site, "campaign_name", ""), parameters);
        } else if (site.is_object()) {
            // An object without a campaign name sets only the user property; the event gets
            // neither a site nor a network campaign.
            Property(AnalyticsEvents::campain_name, "Google-Campaign");
        }
    } else if (Contains(network, "Facebook") || Contains(network, "Snapchat") || Contains(network, "Instagram") ||
               Contains(network, "Restricted")) {
        // These networks carry the campaign in the group name: "spring" with the prefix "FB-"
        // becomes "FB-spring". Without that field no campaign is named.
        if (attribution.contains("campaign_group_name")) {
            NameCampaign(prefix + TextOf(attribution, "campaign_group_name", ""), parameters);
        }
    } else if (attribution.contains("original_request")) {
        if (const std::string campaign = CampaignOfRequest(TextOf(attribution, "original_request", ""));
            !campaign.empty()) {
            parameters.emplace_back("network_campaign", prefix + campaign);
            Property(AnalyticsEvents::campain_name, prefix + campaign);
        }
        parameters.emplace_back("install_site", Stored(S::SessionInstallSite));
        Property(AnalyticsEvents::campain_name, Stored(S::SessionInstallSite));
    }
    parameters.emplace_back("install_network", Stored(S::SessionInstallNetwork));
    parameters.emplace_back("kochava_campaign", Stored(S::SessionKoCompaign));
    parameters.emplace_back("install_creative", Stored(S::SessionInstallCreative));
    return parameters;
}

// Used when the attribution has no network. The event's parameters are fixed to "Organic", while
// four of the user properties take what `StoreInstall` has just written.
ReportParameters OrganicInstallParameters() {
    Property(AnalyticsEvents::CampaignFrom, kOrganic);
    Property(AnalyticsEvents::kochava_campaign, Stored(S::SessionKoCompaign));
    Property(AnalyticsEvents::install_network, Stored(S::SessionInstallNetwork));
    Property(AnalyticsEvents::install_creative, Stored(S::SessionInstallCreative));
    Property(AnalyticsEvents::install_site, Stored(S::SessionInstallSite));
    Property(AnalyticsEvents::campain_name, kOrganic);
    return {{"install_site", kOrganic},
            {"install_network", kOrganic},
            {"kochava_campaign", kOrganic},
            {"install_creative", kOrganic}};
}

}  // namespace

std::string KochavaAttributionHandler::NetworkLabel(const std::string& text) {
    for (const char* label : kNetworkLabels) {
        // Returns the label from the table, not the text around it.
        if (Contains(text, label)) return label;
    }
    return {};
}

std::string KochavaAttributionHandler::NetworkPrefix(const std::string& text) {
    for (const auto& [marker, prefix] : kPrefixes) {
        if (Contains(text, marker)) return prefix;
    }
    return {};
}

void KochavaAttributionHandler::Start() {
    Run::Get<AttributionSdk>().Start({this, &KochavaAttributionHandler::OnAttribution});
}

void KochavaAttributionHandler::OnAttribution() {
    const std::string text = Run::Get<AttributionSdk>().Attribution();
    // Leaves before anything is written, so values stored earlier stay as they are.
    if (text.empty()) return Log("attribution is null");
    // Looks at the raw text, so it works whether or not the text parses. It can only set the flag;
    // an attribution without the marker does not clear it.
    if (Contains(text, kPurchaserMarker)) PlayerDataModule::Instance().SetIsIAPUser(true);

    // The ads wrapper may not exist yet. Then, or when it has no advertiser id, the device's own
    // id is stored instead.
    std::string adId = AdsWrapper::Instance() ? AdsWrapper::Instance()->GetAdvertiserId() : std::string();
    Prefs().SetString(S::SessionAdId, adId.empty() ? ThisDevice().uniqueId : adId);
    Prefs().SetString(S::SessionPackage, GameDefine::Identifier);
    Prefs().SetString(S::SessionPlatform, PlatformName());

    json attribution = ParseForeignJson(text);
    if (!attribution.is_object()) {
        // An empty object lets the steps below run unchanged. The text "from Snapchat" gets the
        // network "Snapchat" and counts as paid, with the campaign and creative falling back to
        // "Organic"; a text without a known label counts as organic.
        attribution = json::object();
        if (const std::string label = NetworkLabel(text); !label.empty()) attribution["network"] = label;
    }
    const std::string prefix = NetworkPrefix(text);
    // Has to come before the parameters are built, since both builders read the stored values.
    StoreInstall(attribution);

    const ReportParameters parameters =
        attribution.contains("network") ? PaidInstallParameters(attribution, prefix) : OrganicInstallParameters();
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Campaign, parameters);
}

}  // namespace lumi
