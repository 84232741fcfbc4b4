#pragma once

#include "sdk/SocialSdk.h"
#include "services/analytics/AnalyticsPlatform.h"

namespace lumi {

/// The back end of the social network's app events. It also starts the network's SDK for the social login.
class FacebookPlatform : public AnalyticsPlatform {
public:
    using AnalyticsPlatform::SendEvent;

    void Init() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(const std::string& eventType, const ReportParameters& parameters) override;
    void SendIAPLevelEvent(AnalyticsEvents eventType) override;
    void SendUnlockAchievementEvent(const std::string& description) override;
    void SendAchieveLevelEvent(const std::string& level) override;
    void SendOneDayRetain() override;
    void UserProperty(const std::string& name, const std::string& value) override;
    void Purchase(const PurchaseReport& purchase) override;

    /// The pairs of a link's query, not decoded. Of a repeated key the first value counts.
    static ReportParameters QueryParameters(std::string_view url);

private:
    void Activate();
    void OnInitComplete();
    void OnDeferredAppLink(const SocialSdk::AppLink& link);
};

}  // namespace lumi
