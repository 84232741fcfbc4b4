/*
 * Declares the local report takers, which put most calls straight into Record under a short
 * category such as "setup" or "design". Three build on LocalEventReporter, which wraps the
 * service's interface; the other two join their interface to LocalReporter themselves. Each gives
 * its base a name of its own. Remote values live in a member that starts empty and is filled by an
 * answer, whereas the attribution is kept in the preferences and so outlives the run.
 */
#pragma once

#include "sdk/AnalyticsSdk.h"
#include "sdk/AttributionSdk.h"
#include "sdk/GameAnalyticsSdk.h"
#include "sdk/local/LocalReporter.h"

// The stand-ins that only take reports. Their remote values and the attribution come from the settings.

namespace lumi {

class LocalEngineAnalytics : public LocalEventReporter<EngineAnalyticsSdk> {
public:
    LocalEngineAnalytics() : LocalEventReporter("engine_analytics") {}

    void Enable() override { Record("setup", "enabled"); }
    void UpdateRemoteSettings(Action onUpdated) override;
    // Refers to the member itself, so a later UpdateRemoteSettings changes what a caller holding
    // the reference sees.
    const RemoteValues& RemoteSettings() const override { return m_Remote; }

private:
    RemoteValues m_Remote;
};

class LocalMobileAnalytics : public LocalEventReporter<MobileAnalyticsSdk> {
public:
    LocalMobileAnalytics() : LocalEventReporter("mobile_analytics") {}

    // The options are ignored; only the fact of the start is recorded.
    void Start(const Options&) override { Record("setup", "started"); }
    void EnablePurchaseReports() override { Record("setup", "purchase_reports"); }
    // Records without checking that Start or EnablePurchaseReports came first, so a wrong order of
    // calls shows only in the order of the records.
    void LogPayment(const Payment& payment) override;
};

class LocalAppAnalytics : public LocalEventReporter<AppAnalyticsSdk> {
public:
    LocalAppAnalytics() : LocalEventReporter("app_analytics") {}

    void CheckDependencies(Callback<void(DependencyStatus)> onChecked) override;
    void EnableCollection() override { Record("setup", "enabled"); }
};

class LocalGameAnalytics : public GameAnalyticsSdk, public LocalReporter {
public:
    LocalGameAnalytics() : LocalReporter("game_analytics") {}

    void Initialize() override;
    void SetCustomId(const std::string& userId) override { Record("user", userId); }
    void SubscribeToImpressions(AdsSdk& ads) override;
    void DesignEvent(const std::string& id) override { Record("design", id); }
    void ProgressionEvent(ProgressionStatus status, const std::array<std::string, 3>& steps,
                          std::optional<int> score) override;
    void ResourceEvent(ResourceFlow flow, const std::string& currency, int amount, const std::string& itemType,
                       const std::string& itemId) override;
    void BusinessEvent(const std::string& currency, int cents, const std::string& itemType, const std::string& itemId,
                       const std::string& cartType) override;
    void AdEvent(AdAction action, AdFormat format, const std::string& network, const std::string& placement,
                 AdFailure failure) override;
    void ErrorEvent(ErrorSeverity severity, const std::string& message) override;
    const RemoteValues& RemoteConfigs() const override { return m_Remote; }

private:
    // Empty until Initialize is answered while the service is reachable. Another Initialize
    // replaces the whole map, so keys that are gone from the settings do not linger.
    RemoteValues m_Remote;
};

/// Tells the attribution once for each installation.
class LocalAttribution : public AttributionSdk, public LocalReporter {
public:
    LocalAttribution() : LocalReporter("attribution") {}

    void Start(Action onAttribution) override;
    std::string Attribution() const override;
    // Standard events share one category and differ by name, which keeps them apart from the
    // game's own names under "event".
    void SendAchievement() override { Record("standard", "Achievement"); }
    void SendLevelComplete() override { Record("standard", "LevelComplete"); }
    void SendEvent(const std::string& name, double price) override { Record("event", name, {{"price", price}}); }
};

}  // namespace lumi
