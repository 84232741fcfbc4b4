/*
 * Keeps the coin label in step with the wallet and flies coins to its icon. The label shows the
 * balance less a held-back count that all counters share. The refresh event makes a counter read
 * that sum again: losses and small gains show at once, larger gains count up. For a coin event,
 * the counter enabled last flies the burst and raises the refresh, while the others behind it
 * refresh by themselves after the same delay.
 */
#include "crossword/widgets/MoneyButton.h"

#include <algorithm>

#include "crossword/widgets/CoinFlight.h"
#include "data/player/PlayerDataModule.h"
#include "economy/purchase/PurchaseManager.h"
#include "engine/core/Strings.h"
#include "engine/ui/Text.h"
#include "frame/audio/AudioModule.h"
#include "frame/bus/EventManager.h"
#include "frame/widgets/ButtonTouchEffect.h"

namespace lumi {
namespace {

constexpr int kMostShown = 99999;
/// A gain up to this shows at once.
constexpr int kSmallGain = 20;
constexpr float kCountUpTime = 1;

constexpr int kBurstCoins = 8;
constexpr float kBurstInterval = 0.05f;
// Counted from the last coin's start. Eight coins start between 0.05 and 0.4 s and fly for 0.7 s,
// so the refresh at 0.9 s falls between the first landing at 0.75 s and the last at 1.1 s.
constexpr float kBurstRefreshDelay = 0.5f;
constexpr int kScatterReach = 220;
constexpr float kScatterTime = 0.4f;
constexpr float kBurstFlyTime = 0.3f;

/// The counters that are shown, oldest first: that of a dialog comes after that of the scene under it.
std::vector<Ref<MoneyButton>>& ShownCounters() {
    return Run::Get<std::vector<Ref<MoneyButton>>>();
}

// Belongs to the run and not to a counter, so coins held back before a counter appears are left
// out there too.
struct HeldBackCoins {
    int count = 0;
};

/// What the counters show: the balance, less the coins that are still to land.
int ShownMoney() {
    return PlayerDataModule::Instance().Money() - Run::Get<HeldBackCoins>().count;
}

}  // namespace

std::string MoneyButton::GetMoneyStr(int money) {
    return std::to_string(std::min(money, kMostShown));
}

void MoneyButton::HoldBack(int coins) {
    // Changes the sum only; a label follows at its next refresh.
    Run::Get<HeldBackCoins>().count += coins;
}

void MoneyButton::Release(int coins) {
    int& held = Run::Get<HeldBackCoins>().count;
    // Releasing 50 with 30 held leaves 0, as a negative count would add coins to the shown
    // balance.
    held = std::max(0, held - coins);
}

void MoneyButton::OnEnable() {
    ShownCounters().emplace_back(this);
    ShowMoney();
}

void MoneyButton::Start() {
    Listen(EventName::UI_EVENT_REFRESH_MONEY_NUM, this, &MoneyButton::MoneyChange);
    Listen(EventName::UI_EVENT_COIN_ANIMATION, this, &MoneyButton::AddCoinAnimation);
    Listen(EventName::UI_EVENT_SALE_TIP, this, &MoneyButton::RefreshSaleSignal);
    ShowMoney();
    RefreshSaleSignal();
}

void MoneyButton::OnDisable() {
    // A counter left in the list could be taken for the one in front, and no other would then fly
    // the coins.
    std::erase(ShownCounters(), this);
}

void MoneyButton::AddListener(Action shoppingCartButtonClick) {
    ShoppingButton->AddListener(std::move(shoppingCartButtonClick));
}

void MoneyButton::ControllerBtnEnable(bool state) {
    ShoppingButton->ControllerBtnEnable(state);
}

void MoneyButton::RefreshSaleSignal() {
    SaleImage->SetActive(!PurchaseManager::Instance().GetShowSaleDataList().empty());
}

void MoneyButton::ShowMoney() {
    // A count-up still running would overwrite the label on its next step.
    tweener.Kill();
    CoinText->SetText(GetMoneyStr(ShownMoney()));
}

void MoneyButton::MoneyChange() {
    // The label itself records what is shown, so a refresh in the middle of a count-up goes on
    // from the number reached. Text that is no number counts as the cap and is replaced at once.
    const int shown = ParseInt(CoinText->GetText()).value_or(kMostShown);
    // With 100 shown, 120 appears at once and 121 counts up.
    if (shown == kMostShown || ShownMoney() <= shown + kSmallGain) return ShowMoney();

    tweener.Kill();
    const auto show = [this](float value) {
        // Capped before the cast, because converting a float beyond the range of int is undefined.
        CoinText->SetText(GetMoneyStr(static_cast<int>(std::min<float>(value, kMostShown))));
    };
    // Ends on a fresh reading of the balance, not on the target taken a second earlier.
    tweener = TweenValue(shown, ShownMoney(), kCountUpTime, {this, show}).OnComplete({this, &MoneyButton::ShowMoney});
}

void MoneyButton::AddCoinAnimation(const EventInfo& info) {
    const auto* coins = info.Value.TryAs<AddCoinInfo>();
    if (!coins) return;
    // The active test must come first: with no counter enabled the list is empty, and `back()`
    // would be undefined.
    if (!IsActiveAndEnabled() || ShownCounters().back() == this) {
        StartCoinAnimationUpDialog(coins->vector3, kBurstCoins, kBurstRefreshDelay);
    } else {
        // The counter in front flies the coins, and may be closed before it has them shown.
        DelayedCall(kBurstCoins * kBurstInterval + kBurstRefreshDelay, {this, &MoneyButton::MoneyChange});
    }
}

void MoneyButton::StartCoinAnimationUpDialog(Vector2 startPosition, int number, float callbackDelayTime,
                                             Action completeCallback) {
    if (!GetNode().ActiveInHierarchy()) return ShowMoney();
    PlaySound("coin_collect_start");
    StartRoutine(Burst(startPosition, number, callbackDelayTime, std::move(completeCallback)));
}

Routine MoneyButton::Burst(Vector2 startPosition, int number, float callbackDelayTime, Action completeCallback) {
    for (int started = 0; started < number; ++started) {
        co_await Seconds(kBurstInterval);
        Node& coin = NewFlyer(m_CoinObj, m_CoinCollectParent, startPosition, 1.3f);
        // The flyer is placed in world space, but the rest runs in the parent's space, where (0,
        // 0) is the icon. The coins therefore follow a counter that moves.
        const Vector2 scattered = coin.LocalPosition() + RandomScatter(kScatterReach);
        Sequence(coin)
            .Append(MoveTo(coin, Space::Local, scattered, kScatterTime))
            .Append(FlyOnArc(coin, Space::Local, scattered, {0, 0}, kBurstFlyTime))
            .Join(ScaleTo(coin, 1, kBurstFlyTime))
            .OnComplete({&coin, [this, &coin] { CatchCoin(coin); }});
    }
    co_await Seconds(callbackDelayTime);
    Raise(EventName::UI_EVENT_REFRESH_MONEY_NUM);
    // With a delay of 0.5 the callback comes 0.8 s after the last coin's start, when its flight of
    // 0.7 s is over. A delay below 0.4 would call back with coins still in the air.
    co_await Seconds(kBurstFlyTime);
    completeCallback();
}

void MoneyButton::StartCoinAnimation(Vector2 startPosition, Action completeCallback, float coinSize, float flyTime) {
    Node& coin = NewFlyer(m_CoinObj, m_CoinCollectParent, startPosition, 0.5f * coinSize);
    auto arrive = [this, &coin, completeCallback = std::move(completeCallback)] {
        Raise(EventName::UI_EVENT_REFRESH_MONEY_NUM);
        // Destroys the coin, so nothing after this may use it.
        CatchCoin(coin);
        completeCallback();
    };
    // Takes 0.4 s longer than `flyTime`, for the swell and the pause. The icon's position is read
    // now, so this coin does not follow a counter that moves later.
    Sequence(coin)
        .Append(ScaleTo(coin, 2.3f * coinSize, 0.2f))
        .AppendInterval(0.2f)
        .AppendCallback({this, [] { PlaySound("coin_collect_start"); }})
        .Append(FlyOnArc(coin, Space::World, startPosition, CoinIconTrf->Position(), flyTime).SetEase(Ease::Linear))
        .Join(ScaleTo(coin, coinSize, flyTime))
        .OnComplete({&coin, std::move(arrive)});
}

void MoneyButton::CatchCoin(Node& coin) {
    LandFlyer(coin);
    // Coins of a burst land 0.05 s apart but a bounce lasts 0.15 s, so the older bounce is stopped
    // before the icon jumps back to 1.2.
    KillTweens(CoinIconTrf);
    CoinIconTrf->SetLocalScale(1.2f);
    ScaleTo(CoinIconTrf, 1, 0.15f);
}

}  // namespace lumi
