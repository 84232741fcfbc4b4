#include "services/offerwall/TapjoyOfferwall.h"

#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "frame/bus/EventManager.h"
#include "frame/dialogs/UIManager.h"
#include "frame/prefs/PlayerPrefsUtil.h"
#include "frame/timer/Timer.h"
#include "sdk/Settings.h"

namespace lumi {
namespace {

OfferwallSdk& Sdk() {
    return Run::Get<OfferwallSdk>();
}

/// The coins of a spend that the service has been asked for and has not answered yet.
constexpr char kSpendingKey[] = "OfferCoinsSpending";

void LogNotice(std::string_view what) {
    Log("TapjoyOfferwall {}", what);
}

void PayOffer(int coins) {
    UIManager::Instance().ShowUI("Prefabs/CoinsRewardPanel", {coins, std::string("OFFERS REWARD")});
}

}  // namespace

void TapjoyOfferwall::OnInit() {
    m_SdkKey = Run::Get<Settings>().offerwallKey;
    m_Placement = kPlacement;
    Sdk().Listen({
        .connected = {this, &TapjoyOfferwall::OnConnected},
        .connectFailed = {this, &TapjoyOfferwall::OnConnectFailed},
        .requestSucceeded = {this,
                             [this] {
                                 LogNotice(fmt::format("request succeeded, content available: {}",
                                                       Sdk().IsContentAvailable(m_Placement)));
                             }},
        .requestFailed = {this,
                          [this](const std::string& error) {
                              LogNotice(fmt::format("request for {} failed: {}", m_Placement, error));
                          }},
        .contentReady = {this,
                         [this] {
                             LogNotice(
                                 fmt::format("content ready, available: {}", Sdk().IsContentAvailable(m_Placement)));
                         }},
        .contentShown = {this, &TapjoyOfferwall::OnContentShown},
        .contentDismissed = {this, &TapjoyOfferwall::OnContentDismissed},
        .actionRequested = {this,
                            [](const std::string& item, const Action& complete) {
                                LogNotice("action request " + item);
                                complete();
                            }},
        .noticed = {this, [](const std::string& what) { LogNotice(what); }},
    });
    Sdk().Connect(m_SdkKey);
}

void TapjoyOfferwall::OnDestroy() {
    // The service keeps no handler of a driver that has gone.
    if (Run::Find<OfferwallSdk>()) Sdk().Listen({});
}

int TapjoyOfferwall::IsOfferwallReady() const {
    if (!Sdk().IsConnected() || !m_OfferwallPlacement) return 3;
    if (!Sdk().IsContentReady(m_Placement)) return 2;
    return Sdk().IsContentAvailable(m_Placement) ? 0 : 1;
}

void TapjoyOfferwall::ShowOfferwall() {
    if (IsOfferwallReady() < 2) Sdk().ShowContent(m_Placement);
}

void TapjoyOfferwall::UpdateRewardedBalance() {
    if (UIManager::Instance().IsOpenDailogOrPanel() || !Sdk().IsConnected()) return;
    Sdk().GetBalance({this, &TapjoyOfferwall::OnBalance});
}

void TapjoyOfferwall::OnConnected() {
    LogNotice("connected");
    m_OfferwallPlacement = Sdk().CreatePlacement(m_Placement);
    if (m_OfferwallPlacement) Sdk().RequestContent(m_Placement);
}

void TapjoyOfferwall::OnConnectFailed() {
    LogNotice("connect failed");
    if (ThisDevice().reachable) Sdk().Reconnect();
}

void TapjoyOfferwall::OnContentShown() {
    LogNotice("content shown");
    Raise(EventName::ADS_REWARD_OPEN);
    Sdk().RequestContent(m_Placement);
}

void TapjoyOfferwall::OnContentDismissed() {
    LogNotice("content dismissed");
    Raise(EventName::ADS_REWARD_CLOSE);
    StartRoutine(DelayToInvoke::DelayToInvokeDo({this, &TapjoyOfferwall::UpdateRewardedBalance}, kBalanceDelay));
}

void TapjoyOfferwall::OnBalance(const OfferwallSdk::Balance& balance) {
    if (!balance.error.empty()) return LogNotice("balance failed: " + balance.error);
    LogNotice(fmt::format("balance {} {}", balance.currency, balance.amount));
    if (balance.currency != kCurrency) return;
    // A spend that the game did not live to hear the end of went through if its coins have left the balance.
    if (const int spending = PlayerPrefsUtil::GetInt(kSpendingKey); spending > 0) {
        PlayerPrefsUtil::DeleteKey(kSpendingKey);
        if (balance.amount < spending) return PayOffer(spending);
    }
    if (balance.amount <= 0) return;
    // Paid only once the service has taken the coins from its balance: a spend that fails leaves them there, and
    // the next check offers them again rather than paying them twice. The spend is on the disk before the service
    // hears of it, so that its coins are owed even to a game that ends before the answer; a spend that cannot be
    // saved is not asked for, and the next check offers the balance again.
    const int amount = balance.amount;
    PlayerPrefsUtil::SetInt(kSpendingKey, amount);
    if (!Prefs().CommitToDisk()) return;
    Sdk().Spend(amount, {this, [amount](const OfferwallSdk::Balance& answer) {
                             PlayerPrefsUtil::DeleteKey(kSpendingKey);
                             if (!answer.error.empty()) return LogNotice("spend failed: " + answer.error);
                             LogNotice("spent");
                             PayOffer(amount);
                         }});
}

}  // namespace lumi
