#pragma once

#include "services/analytics/AnalyticsPlatform.h"

namespace lumi {

/// The back end of the mobile-analytics service, which gets every value as text.
class FlurryPlatform : public AnalyticsPlatform {
public:
    using AnalyticsPlatform::SendEvent;

    void Init() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(const std::string& eventType, const ReportParameters& parameters) override;
    void UserProperty(const std::string& name, const std::string& value) override;
    void Purchase(const PurchaseReport& purchase) override;
};

}  // namespace lumi
