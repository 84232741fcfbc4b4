#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace lumi {

/// The offerwall service, which pays the player for advertisers' offers into a balance that it keeps.
class OfferwallSdk {
public:
    struct Listener {
        Action connected;
        Action connectFailed;
        Action requestSucceeded;
        Callback<void(const std::string& error)> requestFailed;
        Action contentReady;
        Action contentShown;
        Action contentDismissed;
        /// An offer wants the game to sell or to hand out an item, and waits for `complete`.
        Callback<void(const std::string& item, const Action& complete)> actionRequested;
        /// A click, or the start, end or failure of a video.
        Callback<void(const std::string& what)> noticed;
    };

    /// The balance after a request, or why the request failed.
    struct Balance {
        std::string currency;
        int amount = 0;
        std::string error;
    };
    using BalanceCallback = Callback<void(const Balance&)>;

    virtual ~OfferwallSdk() = default;

    virtual void Listen(Listener listener) = 0;
    virtual void Connect(const std::string& key) = 0;
    /// With the key of the last attempt.
    virtual void Reconnect() = 0;
    virtual bool IsConnected() const = 0;

    /// False when the service does not know the placement.
    virtual bool CreatePlacement(const std::string& placement) = 0;
    virtual void RequestContent(const std::string& placement) = 0;
    virtual bool IsContentReady(const std::string& placement) const = 0;
    virtual bool IsContentAvailable(const std::string& placement) const = 0;
    virtual void ShowContent(const std::string& placement) = 0;

    virtual void GetBalance(BalanceCallback onAnswer) = 0;
    virtual void Spend(int amount, BalanceCallback onAnswer) = 0;
};

}  // namespace lumi
