#pragma once

#include <string>

#include "frame/singleton/MonoSingleton.h"
#include "sdk/OfferwallSdk.h"

namespace lumi {

/// Drives the offerwall: connects, keeps the placement's content loaded, and pays out the balance that the player
/// earned with offers by spending it on the service and handing the same coins to the coin-reward dialog.
class TapjoyOfferwall : public MonoSingleton<TapjoyOfferwall> {
public:
    static constexpr char kPlacement[] = "offerwall_unit";
    static constexpr char kCurrency[] = "Coin";
    /// After the offerwall closes, the balance is asked for after this long.
    static constexpr float kBalanceDelay = 4;

    /// 3 when not connected or without a placement, 2 while the content is not ready, 0 when it is ready with content,
    /// 1 when it is ready without.
    int IsOfferwallReady() const;
    void ShowOfferwall();
    /// Asks for the balance, unless a dialog or panel is open: then the coins wait on the service for the next check.
    void UpdateRewardedBalance();

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    void OnConnected();
    void OnConnectFailed();
    void OnContentShown();
    void OnContentDismissed();
    void OnBalance(const OfferwallSdk::Balance& balance);

    std::string m_SdkKey;
    std::string m_Placement;
    /// Set once the placement has been made after a connect.
    bool m_OfferwallPlacement = false;
};

}  // namespace lumi
