#pragma once

#include <string_view>

#include "engine/core/Callback.h"
#include "frame/singleton/Singleton.h"

namespace lumi {

/// Finds out, once an installation, whether the player must be asked for consent to personalised ads, asks through
/// `GDPRDialog` when so, and keeps the answer. The question counts as answered only once the answer is there: a player
/// who quits before confirming, or whose check got no reply, is asked again at the next start.
class GDPRConsent : public Singleton<GDPRConsent> {
public:
    using ConsentCallback = Callback<void(bool)>;

    static constexpr char kConsentKey[] = "gdpr";
    static constexpr char kUnknownKey[] = "GDPRUnknowState";
    static constexpr char kRequestPath[] = "/getconfig/pubvendors";

    /// Asks the region service unless the question is already answered; otherwise gives the stored consent at once.
    void Request(ConsentCallback onConsentChanged);

    /// True also when never asked.
    bool ConsentState() const;
    /// Stores the consent and hands it to the waiting callback.
    void SetConsentState(bool consents);

    /// Whether the region question is still open.
    bool IsGDPRUnknow() const;
    void SetIsGDPRUnknow(bool unknown);

    /// Whether a reply of the region service says that the player is where consent must be asked.
    static bool IsInRegion(std::string_view reply);

private:
    void OnReply(const std::string& reply);
    void OnError(const std::string& reply);

    ConsentCallback OnConsentChanged;
};

}  // namespace lumi
