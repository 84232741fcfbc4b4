#pragma once

#include <string>
#include <vector>

#include "sdk/AnalyticsSdk.h"

namespace lumi {

/// The social network: its login, its graph of profiles, and app events.
class SocialSdk : public EventSdk {
public:
    struct AppLink {
        std::string targetUrl;
        std::string url;
    };

    virtual std::string AppId() const = 0;
    /// `onDone` runs whether or not it worked. `onGameShown` is told when the network's own pages cover the game.
    virtual void Initialize(Action onDone, Callback<void(bool)> onGameShown) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
    /// The link that led the player to install the game; empty when there was none.
    virtual void FetchDeferredAppLink(Callback<void(const AppLink&)> onAnswer) = 0;
    virtual void LogPurchase(double amount, const std::string& currency, const ReportParameters& parameters) = 0;

    /// A login is kept between runs.
    virtual bool IsLoggedIn() const = 0;
    /// `onDone` also runs when the player cancels.
    virtual void LogIn(const std::vector<std::string>& readPermissions, Action onDone) = 0;
    virtual void LogOut() = 0;
    /// The answer is JSON text, or empty after a failure.
    virtual void QueryGraph(const std::string& query, Callback<void(const std::string&)> onAnswer) = 0;
};

}  // namespace lumi
