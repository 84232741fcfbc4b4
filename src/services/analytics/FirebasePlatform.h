#pragma once

#include "sdk/AnalyticsSdk.h"
#include "services/analytics/AnalyticsPlatform.h"

namespace lumi {

/// The back end of the app-analytics service, which also starts the fetch of the remote configuration. Reports that
/// come before the service is ready are dropped.
class FirebasePlatform : public AnalyticsPlatform {
public:
    using AnalyticsPlatform::SendEvent;

    void Init() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(const std::string& eventType, const ReportParameters& parameters) override;
    void SendUnlockAchievementEvent(const std::string& description) override;
    void SendAchieveLevelEvent(const std::string& level) override;
    void UserProperty(const std::string& name, const std::string& value) override;
    void EarnVirturalCurrency(const CurrencyReport& report) override;
    void SpendVirturalCurrency(const CurrencyReport& report) override;
    void Purchase(const PurchaseReport& purchase) override;

private:
    using DependencyStatus = AppAnalyticsSdk::DependencyStatus;

    void OnDependenciesChecked(DependencyStatus status);
    bool IsReady() const { return dependencyStatus == DependencyStatus::Available && isInit; }

    DependencyStatus dependencyStatus = DependencyStatus::Unavailable;
    bool isInit = false;
};

}  // namespace lumi
