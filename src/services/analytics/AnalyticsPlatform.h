#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "sdk/Report.h"
#include "services/analytics/AnalyticsEvents.h"

namespace lumi {

struct CurrencyReport {
    std::string currency;
    int value = 0;
    std::string type;
    std::string cart;
};

struct PurchaseReport {
    std::string transactionId;
    std::string productId;
    std::string productName;
    float price = 0;
    std::string cart;
};

/// One analytics back end: it decides which reports its service gets, and in which shape. Unless it says otherwise, an
/// event goes out under its member's name and the special reports are ignored.
class AnalyticsPlatform : public Component {
public:
    virtual void Init() {}
    virtual void Destory() {}
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SendEvent(AnalyticsEvents eventType) { SendEvent(eventType, {}); }
    virtual void SendEvent(AnalyticsEvents eventType, const ReportParameters& parameters) {
        SendEvent(NameOf(eventType), parameters);
    }
    virtual void SendEvent(const std::string& eventType, const ReportParameters& parameters) = 0;
    virtual void SendIAPLevelEvent(AnalyticsEvents eventType) { SendEvent(eventType); }
    virtual void SendUnlockAchievementEvent(const std::string& /*description*/) {}
    virtual void SendAchieveLevelEvent(const std::string& /*level*/) {}
    virtual void SendOneDayRetain() {}
    virtual void UserProperty(const std::string& /*name*/, const std::string& /*value*/) {}
    virtual void ProgressionEvent(AnalyticStatus, const std::string& /*step1*/, const std::string& /*step2*/,
                                  const std::string& /*step3*/, int /*score*/) {}
    virtual void EarnVirturalCurrency(const CurrencyReport&) {}
    virtual void SpendVirturalCurrency(const CurrencyReport&) {}
    virtual void Purchase(const PurchaseReport&) {}
};

}  // namespace lumi
