#pragma once

#include "sdk/SocialSdk.h"
#include "sdk/local/Ledger.h"
#include "sdk/local/LocalReporter.h"

namespace lumi {

/// A social network of one test account for each player, with four friends. The deferred link comes from the
/// settings.
class LocalSocial : public LocalEventReporter<SocialSdk> {
public:
    /// The answer to every query of the graph; when empty, the test account's profile under this player's account id.
    std::string profile;

    LocalSocial();

    /// This player's own account on the network, the same for every login from this save.
    std::string AccountId();

    std::string AppId() const override;
    void Initialize(Action onDone, Callback<void(bool)> onGameShown) override;
    bool IsInitialized() const override { return m_Initialized; }
    void ActivateApp() override { Record("setup", "activated"); }
    void FetchDeferredAppLink(Callback<void(const AppLink&)> onAnswer) override;
    void LogPurchase(double amount, const std::string& currency, const ReportParameters& parameters) override;

    bool IsLoggedIn() const override { return !m_Logins.All().empty(); }
    void LogIn(const std::vector<std::string>& readPermissions, Action onDone) override;
    void LogOut() override { m_Logins.Replace({}); }
    void QueryGraph(const std::string& query, Callback<void(const std::string&)> onAnswer) override;

private:
    Ledger m_Logins;
    Ledger m_Account;
    /// Until it is kept.
    std::string m_NewAccountId;
    Callback<void(bool)> m_OnGameShown;
    bool m_Initialized = false;
};

}  // namespace lumi
