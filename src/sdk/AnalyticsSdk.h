#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "sdk/RemoteConfigSdk.h"
#include "sdk/Report.h"

namespace lumi {

/// What every service that takes named events offers. Any call may throw.
class EventSdk {
public:
    virtual ~EventSdk() = default;

    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const ReportParameters& parameters) = 0;
};

/// The analytics and the remote settings that come with an engine account.
class EngineAnalyticsSdk : public EventSdk {
public:
    virtual void Enable() = 0;

    virtual void UpdateRemoteSettings(Action onUpdated) = 0;
    virtual const RemoteValues& RemoteSettings() const = 0;
};

/// The mobile-analytics service, whose events carry texts only.
class MobileAnalyticsSdk : public EventSdk {
public:
    struct Options {
        std::string apiKey;
        bool reportsCrashes = false;
        bool verboseLogging = false;
    };

    struct Payment {
        std::string productName;
        std::string productId;
        int quantity = 1;
        double price = 0;
        std::string currency;
        std::string transactionId;
    };

    virtual void Start(const Options& options) = 0;
    virtual void EnablePurchaseReports() = 0;
    virtual void LogPayment(const Payment& payment) = 0;
};

/// The app-analytics service, which must find what it depends on before it can be used.
class AppAnalyticsSdk : public EventSdk {
public:
    enum class DependencyStatus { Unavailable, Available };

    virtual void CheckDependencies(Callback<void(DependencyStatus)> onChecked) = 0;
    virtual void EnableCollection() = 0;
};

}  // namespace lumi
