#pragma once

#include "sdk/OfferwallSdk.h"
#include "sdk/local/Ledger.h"
#include "sdk/local/LocalService.h"

namespace lumi {

/// A page with one offer, which pays once a day into a balance that survives restarts.
class LocalOfferwall : public OfferwallSdk, public LocalService {
public:
    static constexpr int kOfferCoins = 50;

    /// Spends are refused while the rest works.
    bool refusesSpends = false;

    LocalOfferwall();

    void Listen(Listener listener) override { m_Listener = std::move(listener); }
    void Connect(const std::string& /*key*/) override { Reconnect(); }
    void Reconnect() override;
    bool IsConnected() const override { return m_Connected; }

    bool CreatePlacement(const std::string&) override { return m_Connected; }
    void RequestContent(const std::string& placement) override;
    bool IsContentReady(const std::string&) const override { return m_ContentReady; }
    bool IsContentAvailable(const std::string&) const override;
    void ShowContent(const std::string& placement) override;

    void GetBalance(BalanceCallback onAnswer) override;
    void Spend(int amount, BalanceCallback onAnswer) override;

private:
    int Coins() const;
    std::string LastOfferDay() const;
    void CompleteOffer();

    Listener m_Listener;
    Ledger m_Ledger;
    bool m_Connected = false;
    bool m_ContentReady = false;
};

}  // namespace lumi
