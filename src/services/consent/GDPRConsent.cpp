/*
 * Settles the consent question with two integer preferences, one for whether it is still open and
 * one for the answer. Request either answers at once from them or keeps the callback and asks the
 * region service. The reply then opens the dialog, whose answer comes back through
 * SetConsentState, or closes the question here.
 */
#include "services/consent/GDPRConsent.h"

#include "data/net/ServerAddress.h"
#include "data/net/WebRequest.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "frame/dialogs/UIManager.h"
#include "sdk/Settings.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/consent/GDPRDialog.h"

namespace lumi {
namespace {

// Matched as plain text, closing quote and colon included, so a blank between those two would
// prevent a match.
constexpr std::string_view kRegionKey = "is_request_in_eea_or_unknown\":";

/// The host that answers the region question: the one the settings name, or else the game's own server.
std::string RegionUrl() {
    const std::string& host = Run::Get<Settings>().consentHost;
    return (host.empty() ? ServerOrigin() : host) + GDPRConsent::kRequestPath;
}

}  // namespace

void GDPRConsent::Request(ConsentCallback onConsentChanged) {
    if (!IsGDPRUnknow()) {
        onConsentChanged(ConsentState());
        return;
    }
    OnConsentChanged = std::move(onConsentChanged);
    WebRequest(RegionUrl(), {this, &GDPRConsent::OnReply}, {this, &GDPRConsent::OnError}).Start();
}

bool GDPRConsent::ConsentState() const {
    return Prefs().GetInt(kConsentKey, 1) == 1;
}

void GDPRConsent::SetConsentState(bool consents) {
    Prefs().SetInt(kConsentKey, consents ? 1 : 0);
    OnConsentChanged(consents);
}

bool GDPRConsent::IsGDPRUnknow() const {
    // The default of 1 makes the question open on an installation that has stored nothing.
    return Prefs().GetInt(kUnknownKey, 1) == 1;
}

void GDPRConsent::SetIsGDPRUnknow(bool unknown) {
    Prefs().SetInt(kUnknownKey, unknown ? 1 : 0);
}

// Searches the text without parsing it. A key followed by " true" is trimmed to "true" and gives
// true; another value, a missing key or nothing after the colon gives false.
bool GDPRConsent::IsInRegion(std::string_view reply) {
    const auto at = reply.find(kRegionKey);
    if (at == std::string_view::npos || at + kRegionKey.size() >= reply.size()) return false;
    std::string_view rest = reply.substr(at + kRegionKey.size());
    // When only blanks are left the search returns npos, and the minimum cuts that to the length,
    // since remove_prefix must not go past the end.
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r\n"), rest.size()));
    return rest.starts_with("true");
}

void GDPRConsent::OnReply(const std::string& reply) {
    Log("GDPR response {}", reply);
    const bool inRegion = IsInRegion(reply);
    if (inRegion) {
        // The question stays open until the player confirms: the dialog answers it.
        UIManager::Instance().ShowUI(GDPRDialog::kPath);
    } else {
        SetIsGDPRUnknow(false);
        OnConsentChanged(ConsentState());
    }
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::GDPRRequestSuccess, inRegion ? "True" : "False");
}

void GDPRConsent::OnError(const std::string& reply) {
    Log("GDPR response {}", reply);
    SetIsGDPRUnknow(false);
    OnConsentChanged(ConsentState());
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::GDPRRequestFail);
}

}  // namespace lumi
