#pragma once

#include <optional>

#include "services/analytics/AnalyticsPlatform.h"

namespace lumi {

/// The back end of the game-analytics service, whose events are one id with the parameters folded into it.
class GameAnalyticPlatform : public AnalyticsPlatform {
public:
    using AnalyticsPlatform::SendEvent;

    void Init() override;
    void SetUserId(const std::string& userId) override;
    void SendEvent(const std::string& eventType, const ReportParameters& parameters) override;
    void ProgressionEvent(AnalyticStatus status, const std::string& step1, const std::string& step2,
                          const std::string& step3, int score) override;
    void EarnVirturalCurrency(const CurrencyReport& report) override;
    void SpendVirturalCurrency(const CurrencyReport& report) override;
    void Purchase(const PurchaseReport& purchase) override;

    /// Such as "Play_CrossGame_Level:param_12"; nothing when the id would be too long for the service.
    static std::optional<std::string> DesignEventId(std::string name, const ReportParameters& parameters);
};

}  // namespace lumi
